/*
 * Draws a two-sided card turn by showing just one scene a frame: the old one until the eased
 * progress reaches one half, then the new one. The chosen scene is captured into the shared
 * picture, which is drawn through a matrix built from the current angle and scale. Nothing is
 * moved on the scenes themselves, so each frame depends on the progress alone.
 */
#include "engine/transitions/TransitionFlip.h"

#include "engine/actions/Easing.h"
#include "engine/scene/Director.h"

#include <cmath>

namespace engine
{

namespace
{
constexpr float Pi = 3.14159265358979f;

/// Rotation by `radians` about the unit axis (x, y, z), column-major.
Mat4 rotation(float radians, float x, float y, float z)
{
    const float c = std::cos(radians), s = std::sin(radians), k = 1 - c;
    Mat4 r;
    r.m[0] = c + x * x * k;
    r.m[1] = y * x * k + z * s;
    r.m[2] = z * x * k - y * s;
    r.m[4] = x * y * k - z * s;
    r.m[5] = c + y * y * k;
    r.m[6] = z * y * k + x * s;
    r.m[8] = x * z * k + y * s;
    r.m[9] = y * z * k - x * s;
    r.m[10] = c + z * z * k;
    return r;
}

// Sets just the diagonal, so the remaining entries must already be those of an identity matrix.
Mat4 scaling(float s)
{
    Mat4 m;
    m.m[0] = s;
    m.m[5] = s;
    m.m[10] = s;
    return m;
}
} // namespace

TransitionFlip* TransitionFlip::create(float durationSeconds, Scene* inScene, FlipAxis axis, bool zoom,
                                       const std::string& name)
{
    TransitionFlip* transition = created(new TransitionFlip(), durationSeconds, inScene, name);
    if (transition)
    {
        transition->m_axis = axis;
        transition->m_zoom = zoom;
    }
    return transition;
}

Mat4 TransitionFlip::cardTransform(float degrees, float scale) const
{
    Size win = Director::getInstance().getWinSize();
    float ax = 0, ay = 1; // FlipAxis::Vertical
    if (m_axis == FlipAxis::Horizontal)
        ax = 1, ay = 0;
    else if (m_axis == FlipAxis::Diagonal)
    {
        // Dividing by the diagonal keeps the axis at unit length, which rotation() needs; a 1200 x
        // 900 window gives (0.8, 0.6).
        float length = std::sqrt(win.width * win.width + win.height * win.height);
        ax = win.width / length;
        ay = win.height / length;
    }
    const float cx = win.width * 0.5f, cy = win.height * 0.5f;
    // Applied right to left: the window's centre goes to the origin, the card is scaled and turned
    // there, then moved back, so the centre stays put.
    return Mat4::translation(cx, cy, 0) * rotation(degrees * Pi / 180, ax, ay, 0) * scaling(scale) *
           Mat4::translation(-cx, -cy, 0);
}

void TransitionFlip::drawScenes(Renderer& renderer)
{
    // Eased as a whole, so the card starts and ends slowly and turns fastest when edge-on.
    const auto t = static_cast<float>(easing::rateInOut(getProgress(), 2));
    const bool firstHalf = t < 0.5f;
    Scene* shown = firstHalf ? getOutScene() : getInScene();
    // The second half starts at -90 because continuing from 90 to 180 would end with the new scene
    // mirrored.
    const float degrees = firstHalf ? t * 180 : (t - 1) * 180; // 0..90, then -90..0
    const float scale = m_zoom ? 1 - 0.5f * std::sin(t * Pi) : 1;
    if (Texture2D* picture = m_picture.capture(renderer, shown))
        SceneTexture::drawTurned(renderer, picture, cardTransform(degrees, scale));
    else
        drawScene(renderer, shown);
}

} // namespace engine
