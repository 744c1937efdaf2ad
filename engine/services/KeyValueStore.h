#pragma once

#include "engine/backend/KeyValueStorage.h"

#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace engine
{

/// Small persistent settings: typed values by key, loaded on first use and written as a whole by
/// `flush`. A missing or corrupt stored text reads as an empty store (one log line); nothing here
/// can crash the game. Safe to use from any thread, though the game uses it on the drawing thread.
class KeyValueStore
{
public:
    static KeyValueStore& getInstance();

    KeyValueStore();

    /// Replaces where the store is kept (default: "settings.txt" in the writable folder) and
    /// forgets what was loaded; the next access reads from the new place.
    void setStorage(std::unique_ptr<KeyValueStorage> storage);
    /// Forgets unsaved changes; the next access reads the stored text again.
    void reload();

    void setBool(const std::string& key, bool value);
    void setInteger(const std::string& key, int value);
    void setFloat(const std::string& key, float value);
    void setDouble(const std::string& key, double value);
    void setString(const std::string& key, const std::string& value);

    /// Each getter returns `fallback` when the key is absent or holds something of another kind.
    bool getBool(const std::string& key, bool fallback = false);
    int getInteger(const std::string& key, int fallback = 0);
    float getFloat(const std::string& key, float fallback = 0.0f);
    double getDouble(const std::string& key, double fallback = 0.0);
    std::string getString(const std::string& key, const std::string& fallback = {});

    bool hasKey(const std::string& key);
    void removeKey(const std::string& key);

    /// Writes every value to the storage, replacing the old text atomically. False (and one log
    /// line) on failure; the values stay in memory.
    bool flush();

    /// One stored value: its kind ('b', 'i', 'f', 'd', 's') and its text.
    struct Entry
    {
        char kind = 's';
        std::string text;
    };

private:
    void ensureLoaded();
    void set(const std::string& key, char kind, std::string text);
    const Entry* find(const std::string& key, char kind);

    std::mutex m_mutex;
    std::unique_ptr<KeyValueStorage> m_storage;
    std::map<std::string, Entry> m_entries;
    bool m_loaded = false;
};

} // namespace engine
