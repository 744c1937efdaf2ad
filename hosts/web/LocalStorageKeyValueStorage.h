#pragma once

#include "engine/backend/KeyValueStorage.h"

namespace host
{

/// Keeps the key-value store's text in the browser's local storage under one key. Each write
/// replaces the whole value at once, so nothing half-written is ever read back. Private browsing
/// or a full quota makes a write fail (logged by the store).
class LocalStorageKeyValueStorage final : public engine::KeyValueStorage
{
public:
    explicit LocalStorageKeyValueStorage(std::string key);

    bool read(std::string& contents) override;
    bool write(const std::string& contents) override;
    std::string describe() const override;
    /// Keeps the copy under the key "<key>.damaged".
    std::string keepDamaged(const std::string& contents) override;

private:
    std::string m_key;
};

} // namespace host
