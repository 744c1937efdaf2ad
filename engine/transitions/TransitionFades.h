#pragma once

#include "engine/transitions/SceneTexture.h"
#include "engine/transitions/TransitionScene.h"

namespace engine
{

/// The new scene fades in over the old one, which fades out under it: the screen is the old
/// scene blended into the new one. The new scene is drawn into a picture so that it fades as a
/// whole (node opacity does not carry to children).
class TransitionCrossFade : public TransitionScene
{
public:
    static TransitionCrossFade* create(float durationSeconds, Scene* inScene, const std::string& name);

protected:
    TransitionCrossFade() = default;
    void updateEffect(float) override {}
    void drawScenes(Renderer& renderer) override;

private:
    SceneTexture m_inPicture;
};

/// The old scene fades to a colour in the first half, the new one fades in from it in the second.
class TransitionFadeColor : public TransitionScene
{
public:
    static TransitionFadeColor* create(float durationSeconds, Scene* inScene, Color3B color, const std::string& name);

protected:
    TransitionFadeColor() = default;
    void updateEffect(float) override {}
    void drawScenes(Renderer& renderer) override;

private:
    Color3B m_color;
};

} // namespace engine
