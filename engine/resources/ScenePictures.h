#pragma once

#include <map>
#include <string>
#include <vector>

namespace engine
{

/// Which picture files each scene asked for while it was being built, learnt as scenes are
/// entered (scenes named as in traces, by the class of their layer). It lets the pictures of a
/// scene about to come be decoded before it is built.
class ScenePictures
{
public:
    static ScenePictures& shared();

    /// Adds `files` to what `scene` is known to use (kept in first-asked order, no repeats).
    void record(const std::string& scene, const std::vector<std::string>& files);
    /// The files `scene` asked for on its earlier builds; empty for a scene not yet built.
    const std::vector<std::string>& picturesOf(const std::string& scene) const;
    void clear() { m_pictures.clear(); }

private:
    std::map<std::string, std::vector<std::string>> m_pictures;
};

} // namespace engine
