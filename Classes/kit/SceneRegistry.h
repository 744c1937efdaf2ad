#pragma once

#include <string>
#include <vector>

namespace engine
{
class Scene;
}

/// Scenes made by name. The launch, at the top of the game, installs the one table of the game's
/// scenes and of the chain they form; everything below it asks for a scene by its name (the class
/// of its layer) and so includes no other scene.
class SceneRegistry
{
public:
    using Factory = engine::Scene* (*)();

    struct Entry
    {
        const char* name;
        Factory make;
        /// The scene the next button leads to, and how (a QelTransition value); null: none.
        const char* next = nullptr;
        int nextTransition = 0;
    };

    SceneRegistry() = delete;

    /// Replaces the table.
    static void install(std::vector<Entry> entries);
    /// A new scene of that name, or null (with a log line) for a name the table lacks.
    static engine::Scene* make(const std::string& name);
    /// The entry of that name, or null.
    static const Entry* find(const std::string& name);
};
