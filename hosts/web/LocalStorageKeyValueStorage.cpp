#include "hosts/web/LocalStorageKeyValueStorage.h"

#include <emscripten/emscripten.h>

#include <cstdlib>

namespace
{

// The stored text travels as bytes with their length (see QuillonWeb.storageRead and storageWrite).

// A malloc'd copy of the stored bytes with their length in `*size`, or null when there are none.
// JavaScript, kept as written.
// clang-format off
EM_JS(char*, quillon_storage_read, (const char* key, int* size), {
    var bytes = QuillonWeb.storageRead(UTF8ToString(key));
    if (bytes == null)
        return 0;
    var copy = _malloc(bytes.length + 1);
    HEAPU8.set(bytes, copy);
    HEAP32[size >> 2] = bytes.length;
    return copy;
});

EM_JS(bool, quillon_storage_write, (const char* key, const char* data, int size),
      { return QuillonWeb.storageWrite(UTF8ToString(key), HEAPU8.slice(data, data + size)); });
// clang-format on

} // namespace

namespace host
{

LocalStorageKeyValueStorage::LocalStorageKeyValueStorage(std::string key) : m_key(std::move(key)) {}

bool LocalStorageKeyValueStorage::read(std::string& contents)
{
    int size = 0;
    char* value = quillon_storage_read(m_key.c_str(), &size);
    if (!value)
        return false;
    contents.assign(value, static_cast<std::size_t>(size));
    std::free(value);
    return true;
}

bool LocalStorageKeyValueStorage::write(const std::string& contents)
{
    return quillon_storage_write(m_key.c_str(), contents.data(), static_cast<int>(contents.size()));
}

std::string LocalStorageKeyValueStorage::describe() const
{
    return "browser local storage \"" + m_key + "\"";
}

std::string LocalStorageKeyValueStorage::keepDamaged(const std::string& contents)
{
    std::string key = m_key + ".damaged";
    if (!quillon_storage_write(key.c_str(), contents.data(), static_cast<int>(contents.size())))
        return {};
    return "browser local storage \"" + key + "\"";
}

} // namespace host
