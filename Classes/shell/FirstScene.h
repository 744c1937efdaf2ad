#pragma once

namespace engine
{
class Scene;
}

/// The scene the game opens with.
engine::Scene* createFirstScene();
