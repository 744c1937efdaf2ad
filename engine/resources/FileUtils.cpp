/*
 * Finds resource files, reads them whole, and writes files so that a reader sees either the old
 * content or the new. `writeFileAtomically` fills a temporary file named after the target and its
 * own process, then renames it over the target. The process number in that name lets
 * `removeStaleTemporariesIn` tell an abandoned temporary from one that another running process is
 * still writing. Paths are joined by plain concatenation, which is why folders pass through
 * `withSlash` first.
 */
#include "engine/resources/FileUtils.h"

#include "engine/core/Log.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine
{

namespace
{

bool isRegularFile(const std::string& path)
{
    struct stat info
    {
    };
    return !path.empty() && ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// An empty folder stays empty; a slash there would turn a relative path into one from the file
// system's root.
std::string withSlash(std::string folder)
{
    if (!folder.empty() && folder.back() != '/')
        folder += '/';
    return folder;
}

void makeFolders(const std::string& folder)
{
    // Makes each parent before its child: "/a/b" gives "/a", then "/a/b". Starting at 1 skips the
    // empty name before a leading slash. Results are ignored, since a folder that already exists
    // also makes `mkdir` fail.
    for (size_t i = 1; i <= folder.size(); ++i)
        if (i == folder.size() || folder[i] == '/')
            ::mkdir(folder.substr(0, i).c_str(), 0755);
}

const char* const kTemporaryMark = ".tmp";

/// The process that wrote the temporary `name` ("<file>.tmp<pid>"), or 0 when it is not one.
long writerOf(const std::string& name)
{
    // The last mark counts: "save.tmp123" gives 123, while ".tmp123", with no file name before the
    // mark, gives 0.
    std::size_t mark = name.rfind(kTemporaryMark);
    if (mark == std::string::npos || mark == 0)
        return 0;
    std::string digits = name.substr(mark + std::char_traits<char>::length(kTemporaryMark));
    // Nine digits at most keep the number within a 32-bit process id.
    if (digits.empty() || digits.size() > 9 || digits.find_first_not_of("0123456789") != std::string::npos)
        return 0;
    return std::strtol(digits.c_str(), nullptr, 10);
}

/// Another game still running may be writing its temporary now.
bool isAnotherLiveProcess(long pid)
{
    // Signal 0 delivers nothing and only tests whether the process exists; EPERM means that it
    // does but belongs to another user.
    return pid != static_cast<long>(::getpid()) && (::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM);
}

std::string defaultWritablePath()
{
    // A variable that is set but empty counts as unset.
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && *dataHome)
        return withSlash(dataHome) + "quillon/";
    const char* home = std::getenv("HOME");
    return withSlash(home && *home ? home : "/tmp") + ".local/share/quillon/";
}

} // namespace

void FileUtils::setResourceRoot(const std::string& folder)
{
    m_resourceRoot = folder;
}

void FileUtils::setWritablePath(const std::string& folder)
{
    m_writablePath = withSlash(folder);
}

std::string FileUtils::getWritablePath() const
{
    std::string path = m_writablePath.empty() ? defaultWritablePath() : m_writablePath;
    // Runs on each call, so a folder deleted in the meantime is made again.
    makeFolders(path);
    return path;
}

std::string FileUtils::fullPathForFilename(const std::string& name) const
{
    if (name.empty())
        return {};
    if (name[0] == '/')
        return isRegularFile(name) ? name : std::string();
    // The root is tried before the name as given, so a resource wins over a file of the same name
    // in the working directory.
    std::string inRoot = withSlash(m_resourceRoot) + name;
    if (isRegularFile(inRoot))
        return inRoot;
    return isRegularFile(name) ? name : std::string();
}

bool FileUtils::isFileExist(const std::string& path) const
{
    return isRegularFile(path) || !fullPathForFilename(path).empty();
}

bool FileUtils::readFile(const std::string& path, std::vector<std::uint8_t>& out) const
{
    out.clear();
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file)
        return false;
    std::uint8_t buffer[65536];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0)
        out.insert(out.end(), buffer, buffer + n);
    // `fread` returns 0 both at the end and on an error, and only this tells them apart. After an
    // error `out` still holds the bytes read so far.
    bool ok = !std::ferror(file);
    std::fclose(file);
    return ok;
}

bool FileUtils::writeFileAtomically(const std::string& path, const std::vector<std::uint8_t>& data) const
{
    // Being in the target's folder keeps the temporary on the same file system, which `rename`
    // needs.
    std::string temporary = path + kTemporaryMark + std::to_string(::getpid());
    std::FILE* file = std::fopen(temporary.c_str(), "wb");
    if (!file)
    {
        logError("Cannot write %s", path.c_str());
        return false;
    }
    bool ok = data.empty() || std::fwrite(data.data(), 1, data.size(), file) == data.size();
    // The data must reach the disk before the rename, or a power cut could leave the new name on a
    // file without its content. `ok` comes last in each line so that every step still runs after a
    // failure, the close above all.
    ok = (std::fflush(file) == 0) && ok;
    ok = (::fsync(::fileno(file)) == 0) && ok;
    ok = (std::fclose(file) == 0) && ok;
    if (!ok || std::rename(temporary.c_str(), path.c_str()) != 0)
    {
        std::remove(temporary.c_str());
        logError("Cannot write %s", path.c_str());
        return false;
    }
    return true;
}

void FileUtils::removeStaleTemporaries() const
{
    removeStaleTemporariesIn(getWritablePath());
}

void FileUtils::removeStaleTemporariesIn(const std::string& folder) const
{
    DIR* dir = ::opendir(folder.c_str());
    if (!dir)
        return;
    // Names are collected first and removed after the listing, because changing a folder while
    // reading it can affect which entries are returned.
    std::vector<std::string> stale;
    while (dirent* entry = ::readdir(dir))
    {
        std::string name = entry->d_name;
        long writer = writerOf(name);
        // `writer > 0` also keeps 0 away from `kill`, where it would mean the whole process group.
        if (writer > 0 && !isAnotherLiveProcess(writer) && isRegularFile(folder + name))
            stale.push_back(name);
    }
    ::closedir(dir);
    for (const std::string& name : stale)
        if (std::remove((folder + name).c_str()) == 0)
            log("Removed %s, left by a save that was cut short", name.c_str());
}

} // namespace engine
