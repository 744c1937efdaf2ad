#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/render/RenderTypes.h"

#include <vector>

namespace engine
{

class Node;
class Renderer;
class RenderTarget;
class Texture2D;

/// A window-sized picture of a scene, drawn anew each frame, for transitions that fade, clip or
/// turn a whole scene at once; and the ways such a picture is drawn back. Positions are design
/// points of the window; the picture's texels lie where the scene drew them.
class SceneTexture
{
public:
    SceneTexture();
    ~SceneTexture();
    SceneTexture(const SceneTexture&) = delete;
    SceneTexture& operator=(const SceneTexture&) = delete;

    /// Draws `scene` into the picture over opaque black, what the window shows behind a scene.
    /// Null when no render target can be made; the caller then draws the scene directly.
    Texture2D* capture(Renderer& renderer, Node* scene);

    /// Draws the part `area` of the picture where it belongs, at `opacity`.
    static void drawPart(Renderer& renderer, Texture2D* texture, const Rect& area, std::uint8_t opacity = 255);
    /// Draws the picture inside a fan of triangles around `fan[0]` through fan[1], fan[2], ...
    static void drawFan(Renderer& renderer, Texture2D* texture, const std::vector<Vec2>& fan);
    /// Draws the whole picture moved by `model` in 3-D, through the perspective camera.
    static void drawTurned(Renderer& renderer, Texture2D* texture, const Mat4& model);
    /// A flat colour over `area` (straight colour; drawn premultiplied).
    static void drawColor(Renderer& renderer, const Rect& area, Color4B color);

private:
    Ref<RenderTarget> m_target;
    bool m_failed = false;
};

} // namespace engine
