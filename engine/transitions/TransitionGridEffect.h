#pragma once

#include "engine/core/Ref.h"
#include "engine/transitions/TransitionScene.h"

namespace engine
{

class GridAction;

/// The old scene is taken away by a grid effect (page turn, tiles, stripes, splits) while the
/// new one waits under it, already running. The effect is driven by the transition's progress,
/// optionally eased in and out, and its grid is taken off the old scene at the end.
class TransitionGridEffect : public TransitionScene
{
public:
    /// `effect` is a fresh grid action of any duration: it is driven, not run.
    static TransitionGridEffect* create(float durationSeconds, Scene* inScene, GridAction* effect, bool eased,
                                        const std::string& name);

protected:
    TransitionGridEffect() = default;
    void setEffect(GridAction* effect, bool eased);
    void startEffect() override;
    void updateEffect(float t) override;
    void restoreScenes() override;
    void drawScenes(Renderer& renderer) override;
    /// Half of the old scene's picture, which every frame of the effect deforms, is taken now;
    /// the first frame that shows the effect takes the rest, next to its own drawing.
    void drawAhead(Renderer& renderer) override;

private:
    Ref<GridAction> m_effect;
    bool m_eased = false;
    bool m_effectRunning = false;
};

} // namespace engine
