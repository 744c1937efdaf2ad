#pragma once

#include "engine/backend/KeyValueStorage.h"

#include <string>

namespace engine
{

/// Keeps the key-value store's text in one file of the writable folder, replaced atomically.
class FileKeyValueStorage : public KeyValueStorage
{
public:
    explicit FileKeyValueStorage(std::string fileName = "settings.txt");

    bool read(std::string& contents) override;
    bool write(const std::string& contents) override;
    std::string describe() const override;
    /// Writes the copy as "<file name>.damaged" in the same folder.
    std::string keepDamaged(const std::string& contents) override;

    /// Full path, resolved against the writable folder at each use (hosts may set it late).
    std::string getPath() const;

private:
    std::string m_fileName;
};

} // namespace engine
