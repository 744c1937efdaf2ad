/*
 * Reads and writes the store's text as the bytes of one file, leaving all file access to FileUtils
 * and building the path anew for each call.
 */
#include "engine/services/FileKeyValueStorage.h"

#include "engine/core/Trace.h"
#include "engine/resources/FileUtils.h"

#include <cstdint>
#include <vector>

namespace engine
{

FileKeyValueStorage::FileKeyValueStorage(std::string fileName) : m_fileName(std::move(fileName)) {}

std::string FileKeyValueStorage::getPath() const
{
    return FileUtils::getInstance().getWritablePath() + m_fileName;
}

bool FileKeyValueStorage::read(std::string& contents)
{
    std::vector<std::uint8_t> bytes;
    if (!FileUtils::getInstance().readFile(getPath(), bytes))
        return false;
    // Reached only after a successful read, so a failure leaves the caller's string as it was.
    contents.assign(bytes.begin(), bytes.end());
    return true;
}

bool FileKeyValueStorage::write(const std::string& contents)
{
    std::vector<std::uint8_t> bytes(contents.begin(), contents.end());
    if (!FileUtils::getInstance().writeFileAtomically(getPath(), bytes))
        return false;
    // Only a finished write is traced, under the bare file name.
    Trace::emit("file", {{"name", m_fileName}, {"bytes", static_cast<long long>(bytes.size())}});
    return true;
}

std::string FileKeyValueStorage::describe() const
{
    return getPath();
}

std::string FileKeyValueStorage::keepDamaged(const std::string& contents)
{
    // The name is fixed, so a later damaged copy replaces the earlier one. An empty result means
    // that no copy was written.
    std::string path = getPath() + ".damaged";
    std::vector<std::uint8_t> bytes(contents.begin(), contents.end());
    return FileUtils::getInstance().writeFileAtomically(path, bytes) ? path : std::string();
}

} // namespace engine
