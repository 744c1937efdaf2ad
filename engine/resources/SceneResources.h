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
/// scenes read at run time. In the written form of what was learnt, a file that a scene read only
/// while it came in, with another scene still leaving (whose animations go on meanwhile, and may
/// be what read it), carries a tab and the names of the scenes that were leaving.
class SceneResources
{
public:
    /// The engine root's list (Engine owns it and clears it in its reset).
    static SceneResources& shared();

    /// Replaces the shipped list by `text` (what "scene_resources.txt" holds). Lines before the
    /// first section are ignored with a logged line; the learnt files stay.
    void parse(const std::string& text);
    /// Reads "scene_resources.txt" from the resource folder now, instead of on first use; false
    /// (and an empty shipped list) when there is none. An empty or damaged list is logged.
    bool loadShipped();

    /// Every file `scene` is known to read: the shipped ones in their order, then the learnt
    /// ones that list lacks. Empty for a scene known to neither.
    std::vector<std::string> filesOf(const std::string& scene);
    std::vector<std::string> picturesOf(const std::string& scene);
    std::vector<std::string> soundsOf(const std::string& scene);
    /// The shipped list's scenes, in its order.
    std::vector<std::string> scenes();
    /// Whether every file `scene` is known to read can be found now (true for an unknown scene),
    /// leaving out the files that may arrive late.
    bool isReady(const std::string& scene);
    /// `file` may come after the scenes that read it (the music, which starts when it arrives),
    /// so no scene waits for it.
    void letArriveLate(const std::string& file) { m_late.insert(file); }

    /// Notes that a resource was asked for by name. Names that are no resource (a missing file,
    /// a path outside the resource folder) are not noted. Any thread.
    void note(const std::string& name);
    /// A scene is being made: what was read so far belongs to the scene on screen, and what is
    /// read from here on to the one being made (`Scene::create` says so)...
    void beginBuild();
    /// ...until it is handed to the director, after which the scene on screen reads again.
    void endBuild();
    /// The scene made last is dropped unseen (its change was cancelled): what it read is no one's.
    void dropMade() { m_made.clear(); }
    /// The director's scene change: `shown` is now on screen (or coming in), and is given what
    /// was read while it was made; while a transition runs, `leaving` is the scene leaving, whose
    /// animations go on, so what is read meanwhile is marked with its name.
    void enterScene(const std::string& shown, const std::string& leaving);
    /// What was read since `enterScene` was read by `scene` as it exited (without a transition).
    void exited(const std::string& scene) { give(scene, std::string(), takePending()); }
    /// The transition is over: after this frame nothing is marked as read while leaving.
    void endLeaving() { m_leavingEnds = true; }
    /// The director's frame end: what was read in the frame goes to the scene on screen.
    void endFrame();

    /// The files learnt for `scene` at run time, in the order first read.
    std::vector<std::string> learntOf(const std::string& scene) const;
    /// All that was learnt, in the written form (the shipped list's, with the leaving scenes).
    std::string learntText() const;
    /// Forgets what was learnt and what is pending; the shipped list stays.
    void clearLearnt();
    /// Forgets the shipped list too (and which names were resources); it is read again on next use.
    void clearAll();

    /// One line for every file that `readText` (learnt text) has a scene of `listText` read and
    /// that the list lacks under it; a file read only while scenes were leaving is also covered
    /// when the list has it under one of them.
    static std::vector<std::string> unlistedReads(const std::string& listText, const std::string& readText);

private:
    /// A file a scene reads, and the scenes that were leaving each time it was read while the
    /// scene came in; none once it was read with the scene alone on screen.
    struct Read
    {
        std::string file;
        std::set<std::string> leaving;
    };
    using Reads = std::map<std::string, std::vector<Read>>;

    void loadOnFirstUse();
    /// One error line when the shipped list is empty or damaged; the game plays on without it.
    void reportDamage(const std::string& text) const;
    std::vector<std::string> takePending();
    /// Gives `files` to `scene`, marked as read while `leaving` left if that is not empty.
    void give(const std::string& scene, const std::string& leaving, std::vector<std::string> files);
    static void parseInto(const std::string& text, Reads& reads, std::vector<std::string>& order);
    static std::vector<std::string> namesOf(const Reads& reads, const std::string& scene);

    Reads m_shipped;
    std::vector<std::string> m_shippedOrder;
    std::set<std::string> m_late;
    Reads m_learnt;
    std::vector<std::string> m_learntOrder;
    bool m_shippedLoaded = false;
    std::string m_shown, m_leaving;
    bool m_leavingEnds = false;
    bool m_building = false;         // a scene is being made
    std::vector<std::string> m_made; // read while the scene to come was made

    std::mutex m_pendingMutex;                     // notes may come from decoding threads
    std::vector<std::string> m_pending;            // noted and not yet given to a scene, unique
    std::map<std::string, std::string> m_resolved; // name asked for -> resource name
};

} // namespace engine
