#include "engine/resources/SceneResources.h"

#include "engine/core/Log.h"
#include "engine/resources/FileUtils.h"

#include <algorithm>
#include <sstream>

namespace engine
{

namespace
{
const char* const kListFile = "scene_resources.txt";

bool hasExtension(const std::string& file, std::initializer_list<const char*> extensions)
{
    std::size_t dot = file.find_last_of('.');
    if (dot == std::string::npos)
        return false;
    std::string extension = file.substr(dot + 1);
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return std::any_of(extensions.begin(), extensions.end(), [&](const char* e) { return extension == e; });
}

std::vector<std::string> filtered(const std::vector<std::string>& files, std::initializer_list<const char*> extensions)
{
    std::vector<std::string> out;
    for (const std::string& file : files)
        if (hasExtension(file, extensions))
            out.push_back(file);
    return out;
}

/// The name of a resource relative to the resource folder, or empty when it is none.
std::string resourceName(const std::string& name)
{
    if (name.empty())
        return {};
    FileUtils& files = FileUtils::getInstance();
    std::string root = files.getResourceRoot();
    if (!root.empty() && root.back() != '/')
        root += '/';
    if (name[0] == '/' || name.compare(0, root.size(), root) == 0)
    {
        if (root.empty() || name.compare(0, root.size(), root) != 0 || !files.isFileExist(name))
            return {};
        return name.substr(root.size());
    }
    return files.fullPathForFilename(name).empty() ? std::string() : name;
}
} // namespace

SceneResources& SceneResources::shared()
{
    static SceneResources instance;
    return instance;
}

void SceneResources::parse(const std::string& text)
{
    m_shipped.clear();
    m_shippedOrder.clear();
    m_shippedLoaded = true;
    std::istringstream lines(text);
    std::string line;
    std::vector<std::string>* section = nullptr;
    int stray = 0;
    while (std::getline(lines, line))
    {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty() || line[0] == '#')
            continue;
        if (line.front() == '[' && line.back() == ']' && line.size() > 2)
        {
            std::string scene = line.substr(1, line.size() - 2);
            if (!m_shipped.count(scene))
                m_shippedOrder.push_back(scene);
            section = &m_shipped[scene];
        }
        else if (!section)
            ++stray;
        else if (std::find(section->begin(), section->end(), line) == section->end())
            section->push_back(line);
    }
    if (stray > 0)
        log("%s: %d line(s) before the first scene ignored", kListFile, stray);
}

bool SceneResources::loadShipped()
{
    std::vector<std::uint8_t> bytes;
    FileUtils& files = FileUtils::getInstance();
    std::string path = files.fullPathForFilename(kListFile);
    if (path.empty() || !files.readFile(path, bytes))
    {
        parse(std::string());
        return false;
    }
    parse(std::string(bytes.begin(), bytes.end()));
    return true;
}

void SceneResources::loadOnFirstUse()
{
    if (!m_shippedLoaded)
        loadShipped();
}

std::vector<std::string> SceneResources::filesOf(const std::string& scene)
{
    loadOnFirstUse();
    std::vector<std::string> files;
    auto shipped = m_shipped.find(scene);
    if (shipped != m_shipped.end())
        files = shipped->second;
    auto learnt = m_learnt.find(scene);
    if (learnt != m_learnt.end())
        for (const std::string& file : learnt->second)
            if (std::find(files.begin(), files.end(), file) == files.end())
                files.push_back(file);
    return files;
}

std::vector<std::string> SceneResources::picturesOf(const std::string& scene)
{
    return filtered(filesOf(scene), {"png", "jpg", "jpeg"});
}

std::vector<std::string> SceneResources::soundsOf(const std::string& scene)
{
    return filtered(filesOf(scene), {"m4a", "mp3", "wav", "ogg", "caf", "aac"});
}

std::vector<std::string> SceneResources::scenes()
{
    loadOnFirstUse();
    return m_shippedOrder;
}

bool SceneResources::isReady(const std::string& scene)
{
    FileUtils& files = FileUtils::getInstance();
    for (const std::string& file : filesOf(scene))
        if (files.fullPathForFilename(file).empty())
            return false;
    return true;
}

void SceneResources::note(const std::string& name)
{
    std::string resource;
    {
        std::lock_guard<std::mutex> lock(m_pendingMutex);
        auto known = m_resolved.find(name);
        if (known != m_resolved.end())
            resource = known->second;
    }
    if (resource.empty())
    {
        // Resolved outside the lock, as it looks at the disk; only names found are kept, since
        // a file still downloading is found later.
        resource = resourceName(name);
        if (resource.empty())
            return;
    }
    std::lock_guard<std::mutex> lock(m_pendingMutex);
    m_resolved.emplace(name, resource);
    if (std::find(m_pending.begin(), m_pending.end(), resource) == m_pending.end())
        m_pending.push_back(resource);
}

void SceneResources::settle(const std::string& scene)
{
    std::vector<std::string> pending;
    {
        std::lock_guard<std::mutex> lock(m_pendingMutex);
        pending.swap(m_pending);
    }
    if (scene.empty() || pending.empty())
        return;
    std::vector<std::string>& known = m_learnt[scene];
    std::set<std::string>& seen = m_learntSets[scene];
    for (std::string& file : pending)
        if (seen.insert(file).second)
            known.push_back(std::move(file));
}

std::string SceneResources::learntText() const
{
    std::string text;
    for (const auto& [scene, files] : m_learnt)
    {
        text += "[" + scene + "]\n";
        for (const std::string& file : files)
            text += file + "\n";
    }
    return text;
}

void SceneResources::clearLearnt()
{
    m_learnt.clear();
    m_learntSets.clear();
    std::lock_guard<std::mutex> lock(m_pendingMutex);
    m_pending.clear();
}

void SceneResources::clearAll()
{
    clearLearnt();
    {
        std::lock_guard<std::mutex> lock(m_pendingMutex);
        m_resolved.clear();
    }
    m_shipped.clear();
    m_shippedOrder.clear();
    m_shippedLoaded = false;
}

} // namespace engine
