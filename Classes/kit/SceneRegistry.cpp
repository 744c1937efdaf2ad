/*
 * Holds the one scene table that install fills and find searches; make builds on find, so before
 * install every name gives null.
 */
#include "Classes/kit/SceneRegistry.h"

#include "engine/core/Log.h"

namespace
{

std::vector<SceneRegistry::Entry>& table()
{
    static std::vector<SceneRegistry::Entry> entries;
    return entries;
}

} // namespace

// Pointers obtained earlier from find dangle after this.
void SceneRegistry::install(std::vector<Entry> entries)
{
    table() = std::move(entries);
}

const SceneRegistry::Entry* SceneRegistry::find(const std::string& name)
{
    // Names compare by text, and the first of duplicates wins.
    for (const Entry& entry : table())
        if (name == entry.name)
            return &entry;
    return nullptr;
}

engine::Scene* SceneRegistry::make(const std::string& name)
{
    if (const Entry* entry = find(name))
        return entry->make();
    engine::log("SceneRegistry: no scene named %s", name.c_str());
    return nullptr;
}
