/*
 * Keeps, for each scene, an ordered list of the files it reads, merged from a shipped text list
 * and from reads seen at run time. Names enter through note, on whichever thread asks, and wait in
 * one pending list. At each scene change, build boundary and frame end that list is taken whole
 * and given to the scene then responsible, so the calls must follow the director's real order. The
 * mutex guards only the pending names and the resolved-name cache; the remaining state has no
 * lock. Queries put shipped files first, then learnt ones.
 */
#include "engine/resources/SceneResources.h"

#include "engine/core/Log.h"
#include "engine/core/TextLines.h"
#include "engine/core/Utf8.h"
#include "engine/resources/FileUtils.h"

#include <algorithm>
#include <utility>

namespace engine
{

namespace
{
const char* const kListFile = "scene_resources.txt";

// Case is ignored on the file's side only: "Bg.PNG" gives "png", so the extensions passed in must
// be lower case. A name without a dot matches none.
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
    // The closing slash keeps sibling folders out: with root "/data/res", the name
    // "/data/res2/a.png" must not pass as lying inside it, while "/data/res/ui/a.png" becomes
    // "ui/a.png".
    if (!root.empty() && root.back() != '/')
        root += '/';
    if (name[0] == '/' || name.compare(0, root.size(), root) == 0)
    {
        if (root.empty() || name.compare(0, root.size(), root) != 0 || !files.isFileExist(name))
            return {};
        return name.substr(root.size());
    }
    // A relative name is returned as it was asked for, not as the full path it resolved to,
    // because the lists hold names in that form.
    return files.fullPathForFilename(name).empty() ? std::string() : name;
}

bool contains(const std::vector<std::string>& names, const std::string& name)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}
} // namespace

// Adds to `reads` and `order` without clearing them. `order` is needed because the map sorts
// scenes by name and would lose the order of the text.
void SceneResources::parseInto(const std::string& text, Reads& reads, std::vector<std::string>& order)
{
    LineReader lines(text);
    std::string line;
    std::vector<Read>* section = nullptr;
    int stray = 0;
    while (lines.next(line))
    {
        // Text with Windows line ends would otherwise leave a '\r' on each name, and no heading
        // would end in ']'.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty() || line[0] == '#')
            continue;
        // "[]" is too short to name a scene, so it is taken as an ordinary line.
        if (line.front() == '[' && line.back() == ']' && line.size() > 2)
        {
            std::string scene = line.substr(1, line.size() - 2);
            if (!reads.count(scene))
                order.push_back(scene);
            // A heading seen again reopens its earlier section. The pointer stays good while more
            // scenes are added, since inserting into a std::map does not move its elements.
            section = &reads[scene];
            continue;
        }
        if (!section)
        {
            ++stray;
            continue;
        }
        Read read;
        std::size_t tab = line.find('\t');
        // Without a tab, `tab` is npos and the whole line is the name, spaces included.
        read.file = line.substr(0, tab);
        if (tab != std::string::npos)
        {
            for (std::string& name : splitWords(std::string_view(line).substr(tab + 1)))
                read.leaving.insert(std::move(name));
        }
        // The first line for a file wins; a repeat in the same section is dropped along with its
        // leaving scenes.
        auto same = [&](const Read& r) { return r.file == read.file; };
        if (std::none_of(section->begin(), section->end(), same))
            section->push_back(std::move(read));
    }
    if (stray > 0)
        log("%s: %d line(s) before the first scene ignored", kListFile, stray);
}

std::vector<std::string> SceneResources::namesOf(const Reads& reads, const std::string& scene)
{
    std::vector<std::string> names;
    auto found = reads.find(scene);
    if (found != reads.end())
        for (const Read& read : found->second)
            names.push_back(read.file);
    return names;
}

void SceneResources::parse(const std::string& text)
{
    m_shipped.clear();
    m_shippedOrder.clear();
    // Set even for empty text, so that a later query does not load the file over what was given
    // here.
    m_shippedLoaded = true;
    parseInto(text, m_shipped, m_shippedOrder);
}

bool SceneResources::loadShipped()
{
    std::vector<std::uint8_t> bytes;
    FileUtils& files = FileUtils::getInstance();
    std::string path = files.fullPathForFilename(kListFile);
    if (path.empty() || !files.readFile(path, bytes))
    {
        // Parsing nothing empties the old list and marks it loaded, so a missing file is not
        // searched for again on every query.
        parse(std::string());
        return false;
    }
    std::string text(bytes.begin(), bytes.end());
    parse(text);
    // Must follow parse, as the report counts the scenes that parse has just stored.
    reportDamage(text);
    return true;
}

void SceneResources::reportDamage(const std::string& text) const
{
    // Without the list nothing breaks, scenes are made without their files ahead; but a broken
    // list otherwise goes unnoticed until a browser shows a scene missing pictures.
    bool binary = text.find('\0') != std::string::npos || validUtf8(text) != text;
    if (text.find_first_not_of(" \t\r\n") == std::string::npos)
        logError("%s is empty: no scene's files are known ahead", kListFile);
    else if (m_shippedOrder.empty() || binary)
        logError("%s is damaged (%s): %zu scene(s) read from it", kListFile,
                 binary ? "it is not text" : "it names no scene", m_shippedOrder.size());
}

void SceneResources::loadOnFirstUse()
{
    if (!m_shippedLoaded)
        loadShipped();
}

std::vector<std::string> SceneResources::filesOf(const std::string& scene)
{
    loadOnFirstUse();
    std::vector<std::string> files = namesOf(m_shipped, scene);
    for (const std::string& file : namesOf(m_learnt, scene))
        if (!contains(files, file))
            files.push_back(file);
    return files;
}

std::vector<std::string> SceneResources::picturesOf(const std::string& scene)
{
    return filtered(filesOf(scene), {"png"});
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
        if (m_late.count(file) == 0 && files.fullPathForFilename(file).empty())
            return false;
    return true;
}

void SceneResources::note(const std::string& name)
{
    std::string resource;
    {
        // The lock is released before the disk is touched, so other threads can go on noting names
        // meanwhile.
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
    // Another thread may have resolved the same name between the two locks; emplace then keeps the
    // existing entry, and the check below keeps the pending list free of repeats.
    m_resolved.emplace(name, resource);
    if (!contains(m_pending, resource))
        m_pending.push_back(resource);
}

void SceneResources::beginBuild()
{
    // Flushes before the build starts, otherwise reads of the scene on screen would be counted as
    // the new scene's.
    give(m_shown, m_leaving, takePending());
    m_building = true;
}

void SceneResources::endBuild()
{
    // With no build open, the pending names are left for the scene on screen.
    if (!m_building)
        return;
    m_building = false;
    // Two scenes made in one frame (a button pressed twice): the one shown has both.
    std::vector<std::string> made = takePending();
    m_made.insert(m_made.end(), made.begin(), made.end());
}

void SceneResources::enterScene(const std::string& shown, const std::string& leaving)
{
    give(m_shown, m_leaving, takePending()); // read by the old scene after the new one was made
    m_shown = shown;
    give(m_shown, std::string(), std::move(m_made));
    // A moved-from vector has no promised content, so it is emptied explicitly before the next
    // build appends to it.
    m_made.clear();
    m_leaving = leaving;
    // An end requested for the previous transition must not cut short the one starting now.
    m_leavingEnds = false;
}

void SceneResources::endFrame()
{
    give(m_shown, m_leaving, takePending());
    // Cleared only after the frame's reads were given out, so those of the transition's last frame
    // still carry the leaving scene's name.
    if (m_leavingEnds)
        m_leaving.clear();
    m_leavingEnds = false;
}

std::vector<std::string> SceneResources::takePending()
{
    std::vector<std::string> pending;
    std::lock_guard<std::mutex> lock(m_pendingMutex);
    pending.swap(m_pending);
    return pending;
}

// Merges reads into what is learnt. An empty `leaving` set means the file is surely the scene's
// own, and that is final. A file read while Menu leaves gets {Menu}; read again while Shop leaves,
// {Menu, Shop}; read with the scene alone, {}; a later read during a transition leaves it {}. With
// no scene shown yet, the names are dropped.
void SceneResources::give(const std::string& scene, const std::string& leaving, std::vector<std::string> pending)
{
    if (scene.empty() || pending.empty())
        return;
    // Has to come before the operator[] below, which creates the entry and would hide that the
    // scene is new.
    if (!m_learnt.count(scene))
        m_learntOrder.push_back(scene);
    std::vector<Read>& reads = m_learnt[scene];
    const bool alone = leaving.empty() || leaving == scene;
    for (std::string& file : pending)
    {
        auto read = std::find_if(reads.begin(), reads.end(), [&](const Read& r) { return r.file == file; });
        if (read == reads.end())
        {
            reads.push_back({std::move(file), alone ? std::set<std::string>{} : std::set<std::string>{leaving}});
            continue;
        }
        if (alone)
            read->leaving.clear(); // now certainly the scene's own
        else if (!read->leaving.empty())
            read->leaving.insert(leaving);
    }
}

std::vector<std::string> SceneResources::learntOf(const std::string& scene) const
{
    return namesOf(m_learnt, scene);
}

// Writes what parseInto reads back: a file read while Menu and Shop were leaving becomes its name,
// a tab, then "Menu Shop".
std::string SceneResources::learntText() const
{
    std::string text;
    for (const std::string& scene : m_learntOrder)
    {
        text += "[" + scene + "]\n";
        for (const Read& read : m_learnt.at(scene))
        {
            text += read.file;
            const char* separator = "\t";
            for (const std::string& leaving : read.leaving)
            {
                text += separator + leaving;
                separator = " ";
            }
            text += "\n";
        }
    }
    return text;
}

std::vector<std::string> SceneResources::unlistedReads(const std::string& listText, const std::string& readText)
{
    Reads list, reads;
    std::vector<std::string> listed, readScenes;
    parseInto(listText, list, listed);
    parseInto(readText, reads, readScenes);
    std::vector<std::string> unlisted;
    for (const std::string& scene : readScenes)
    {
        if (!contains(listed, scene))
            continue; // no scene of the game
        const std::vector<std::string> files = namesOf(list, scene);
        for (const Read& read : reads[scene])
        {
            // Say the text has Game reading "a.png" while Menu was leaving: if the list has it
            // under Menu, Menu's animations may explain the read and nothing is reported. With no
            // leaving scenes, none_of is true and the file must be listed under Game itself.
            auto listedUnder = [&](const std::string& other) { return contains(namesOf(list, other), read.file); };
            if (!contains(files, read.file) && std::none_of(read.leaving.begin(), read.leaving.end(), listedUnder))
                unlisted.push_back(scene + " read \"" + read.file + "\"");
        }
    }
    return unlisted;
}

void SceneResources::clearLearnt()
{
    m_learnt.clear();
    m_learntOrder.clear();
    m_made.clear();
    m_building = false;
    std::lock_guard<std::mutex> lock(m_pendingMutex);
    m_pending.clear();
}

void SceneResources::clearAll()
{
    // Called before the lock below is taken, since it locks the same mutex, which is not
    // recursive.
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
