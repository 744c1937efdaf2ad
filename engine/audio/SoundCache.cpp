#include "engine/audio/SoundCache.h"

#include "engine/backend/SoundDecoder.h"
#include "engine/core/Log.h"
#include "engine/resources/FileUtils.h"
#include "engine/resources/SceneResources.h"

namespace engine
{

PcmData SoundCache::load(const std::string& file)
{
    SceneResources::shared().note(file);
    auto found = m_sounds.find(file);
    if (found != m_sounds.end())
        return found->second;
    PcmData data = decode(file);
    m_sounds.emplace(file, data);
    return data;
}

PcmData SoundCache::decode(const std::string& file) const
{
    auto samples = std::make_shared<std::vector<float>>();
    const std::string path = FileUtils::getInstance().fullPathForFilename(file);
    if (path.empty())
    {
        logError("Audio: sound file not found: \"%s\"", file.c_str());
        return samples;
    }
    if (!m_decoder)
    {
        logError("Audio: no sound decoder installed for \"%s\"", file.c_str());
        return samples;
    }
    std::string error;
    if (!m_decoder->decode(path, *samples, error))
    {
        logError("Audio: cannot decode sound file \"%s\": %s", file.c_str(), error.c_str());
        samples->clear();
    }
    return samples;
}

} // namespace engine
