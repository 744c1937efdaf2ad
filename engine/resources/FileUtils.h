#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine
{

/// Finds resources by file name (spaces included) in the game's resource folder and knows the
/// per-user writable folder. Hosts set both folders at start.
class FileUtils
{
public:
    static FileUtils& getInstance();

    void setResourceRoot(const std::string& folder);
    const std::string& getResourceRoot() const { return m_resourceRoot; }
    void setWritablePath(const std::string& folder);
    /// The writable folder, ending in '/'; created on first use.
    std::string getWritablePath() const;

    /// Full path of a resource, or an empty string when no such file exists. Absolute paths and
    /// paths already under the root are returned as they are when the file exists.
    std::string fullPathForFilename(const std::string& name) const;
    bool isFileExist(const std::string& path) const;
    /// Reads a whole file; false when it cannot be read.
    bool readFile(const std::string& path, std::vector<std::uint8_t>& out) const;
    /// Writes to a temporary name, then renames over `path`. Logs and returns false on failure.
    bool writeFileAtomically(const std::string& path, const std::vector<std::uint8_t>& data) const;
    /// Removes what writes cut short left in the writable folder (a temporary name of
    /// `writeFileAtomically` whose writer is gone: the game was killed while saving), logging each.
    /// For the start, before anything is written: a temporary of this process is stale too.
    void removeStaleTemporaries() const;
    /// The same for another folder the game writes in (a path ending in '/').
    void removeStaleTemporariesIn(const std::string& folder) const;

private:
    std::string m_resourceRoot = "Resources";
    std::string m_writablePath;
};

} // namespace engine
