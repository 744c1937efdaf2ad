/*
 * Draws two fades from the transition's progress: one lays a picture of the incoming scene over
 * the outgoing one, the other hides the change of scenes behind a flat colour.
 */
#include "engine/transitions/TransitionFades.h"

#include "engine/scene/Director.h"

#include <algorithm>
#include <cmath>

namespace engine
{

namespace
{
std::uint8_t toByte(float share)
{
    // Rounded to nearest after clamping: 0.5 gives 127.5 and so 128, and 1.2 gives 255.
    return static_cast<std::uint8_t>(std::lround(std::clamp(share, 0.0f, 1.0f) * 255.0f));
}

Rect windowRect()
{
    Size win = Director::getInstance().getWinSize();
    return Rect(0, 0, win.width, win.height);
}
} // namespace

TransitionCrossFade* TransitionCrossFade::create(float durationSeconds, Scene* inScene, const std::string& name)
{
    return created(new TransitionCrossFade(), durationSeconds, inScene, name);
}

void TransitionCrossFade::drawScenes(Renderer& renderer)
{
    drawScene(renderer, getOutScene());
    if (Texture2D* picture = m_inPicture.capture(renderer, getInScene()))
        SceneTexture::drawPart(renderer, picture, windowRect(), toByte(getProgress()));
    else if (getProgress() >= 0.5f)
        drawScene(renderer, getInScene());
}

TransitionFadeColor* TransitionFadeColor::create(float durationSeconds, Scene* inScene, Color3B color,
                                                 const std::string& name)
{
    TransitionFadeColor* transition = created(new TransitionFadeColor(), durationSeconds, inScene, name);
    if (transition)
        transition->m_color = color;
    return transition;
}

void TransitionFadeColor::drawScenes(Renderer& renderer)
{
    const float t = getProgress();
    Scene* shown = t < 0.5f ? getOutScene() : getInScene();
    drawScene(renderer, shown);
    // The cover is complete at the midpoint, just where the scenes are swapped: t = 0.25 gives
    // 0.5, t = 0.5 gives 1, t = 0.75 gives 0.5 again.
    float cover = t < 0.5f ? t * 2 : (1 - t) * 2;
    SceneTexture::drawColor(renderer, windowRect(), Color4B{m_color.r, m_color.g, m_color.b, toByte(cover)});
}

} // namespace engine
