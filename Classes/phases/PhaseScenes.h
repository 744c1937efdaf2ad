#pragma once

namespace engine
{
class Scene;
}

/// The treatment scene of phase 1 to 5, newly built, or null for a phase the game does not have.
engine::Scene* createPhaseScene(int phase);
