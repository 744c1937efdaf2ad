#pragma once

#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace engine
{

/// Which resource files each scene reads (scenes named as in traces, by the class of their
/// layer), so that a scene about to come can have its files ready before it is built: decoded
/// ahead on the desktop, downloaded ahead in a browser.
///
/// The game ships the list as "scene_resources.txt": `#` comments, a `[SceneName]` line opening
/// each scene, then one file name per line as the game asks for it (spaces allowed). A file
/// used by several scenes is listed under each. On top of it, the list goes on learning what the
/// scenes read at run time.
class SceneResources
{
public:
    static SceneResources& shared();

    /// Replaces the shipped list by `text` (what "scene_resources.txt" holds). Lines before the
    /// first section are ignored with a logged line; the learnt files stay.
    void parse(const std::string& text);
    /// Reads "scene_resources.txt" from the resource folder now, instead of on first use; false
    /// (and an empty shipped list) when there is none.
    bool loadShipped();

    /// Every file `scene` is known to read: the shipped ones in their order, then the learnt
    /// ones that list lacks. Empty for a scene known to neither.
    std::vector<std::string> filesOf(const std::string& scene);
    std::vector<std::string> picturesOf(const std::string& scene);
    std::vector<std::string> soundsOf(const std::string& scene);
    /// The shipped list's scenes, in its order.
    std::vector<std::string> scenes();
    /// Whether every file `scene` is known to read can be found now (true for an unknown scene).
    bool isReady(const std::string& scene);

    /// Notes that a resource was asked for by name. Names that are no resource (a missing file,
    /// a path outside the resource folder) are not noted. Any thread.
    void note(const std::string& name);
    /// Gives the files noted since the last call to `scene`: the director calls it when a scene
    /// has been built (with that scene) and at the end of every frame (with the scene shown).
    void settle(const std::string& scene);

    /// What was learnt at run time, by scene, in the order first read (shipped or not).
    const std::map<std::string, std::vector<std::string>>& learnt() const { return m_learnt; }
    /// The same in the shipped list's form.
    std::string learntText() const;
    /// Forgets what was learnt and what is pending; the shipped list stays.
    void clearLearnt();
    /// Forgets the shipped list too (and which names were resources); it is read again on next use.
    void clearAll();

private:
    void loadOnFirstUse();

    std::map<std::string, std::vector<std::string>> m_shipped;
    std::vector<std::string> m_shippedOrder;
    std::map<std::string, std::vector<std::string>> m_learnt;
    std::map<std::string, std::set<std::string>> m_learntSets;
    bool m_shippedLoaded = false;

    std::mutex m_pendingMutex;                     // notes may come from decoding threads
    std::vector<std::string> m_pending;            // noted since the last settle, unique
    std::map<std::string, std::string> m_resolved; // name asked for -> resource name
};

} // namespace engine
