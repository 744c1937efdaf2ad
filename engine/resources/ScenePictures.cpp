/*
 * Remembers, per scene, the picture files it asked for, merging each new build into the earlier
 * list.
 */
#include "engine/resources/ScenePictures.h"

#include <algorithm>

namespace engine
{

ScenePictures& ScenePictures::shared()
{
    static ScenePictures instance;
    return instance;
}

void ScenePictures::record(const std::string& scene, const std::vector<std::string>& files)
{
    if (scene.empty() || files.empty())
        return;
    std::vector<std::string>& known = m_pictures[scene];
    for (const std::string& file : files)
        if (std::find(known.begin(), known.end(), file) == known.end())
            known.push_back(file);
}

// The reference points into the map and ends with clear(); the static empty list lets unknown
// scenes return a reference too.
const std::vector<std::string>& ScenePictures::picturesOf(const std::string& scene) const
{
    static const std::vector<std::string> none;
    auto found = m_pictures.find(scene);
    return found == m_pictures.end() ? none : found->second;
}

} // namespace engine
