#pragma once

#include "engine/core/Ref.h"
#include "engine/render/RenderTypes.h"
#include "engine/scene/Node.h"

#include <string>

namespace engine
{

class Image;
class RenderTarget;
class Sprite;
class Texture2D;

/// A node that nodes can be drawn into, and that shows what was drawn. It holds a 32-bit RGBA
/// render target and its own sprite of the target's texture (flipped, since targets are
/// bottom-up), centred on the node; the sprite's blend pair is the caller's to choose.
///
/// Drawing into it goes through the director's renderer and works at any time, inside a frame or
/// outside (from touch handlers):
///     texture->begin({0, 0, 0, 0});   // or beginWithoutClear()
///     texture->visitNode(brush);      // drawn at its own position, as if its parent were the origin
///     texture->end();
/// Colour write masks set on the renderer between begin and end apply to what is drawn into it.
/// Its picture survives a graphics context loss when the host preserved contents before it (see
/// GLResource) and nothing was drawn into it since; otherwise it comes back empty.
class RenderTexture : public Node
{
public:
    /// A transparent texture of `width` x `height` pixels (1 pixel per design point). Without a
    /// graphics context it logs one line and gives a node that draws and keeps nothing.
    static RenderTexture* create(int width, int height);
    /// The same with the window size (truncated to whole pixels).
    static RenderTexture* createWindowSized();
    RenderTexture();
    ~RenderTexture() override;

    /// Redirects drawing into the texture after clearing it to `clear` (straight colour, 0..1).
    void begin(Color4F clear);
    void beginWithClear(float r, float g, float b, float a) { begin(Color4F{r, g, b, a}); }
    /// Redirects drawing into the texture, drawing over what it holds.
    void beginWithoutClear();
    /// Draws `node` and its subtree into the texture at the node's own position (between begin
    /// and end; ignored otherwise).
    void visitNode(Node* node);
    /// Sends what was drawn and puts drawing back where it was before begin.
    void end();
    bool isDrawing() const { return m_drawing; }
    /// Clears the texture now, outside begin and end.
    void clear(Color4F color);

    /// The picture as it stands, rows top-down, straight alpha; empty without a target.
    Image newImage() const;
    /// Writes newImage() as a PNG with alpha named `name` in the writable folder, atomically (a
    /// temporary file renamed over it). A failure is logged and answered false; nothing is left
    /// half-written. A success is traced as a "file" event.
    bool saveToFile(const std::string& name) const;

    Sprite* getSprite() const { return m_sprite.get(); }
    RenderTarget* getTarget() const { return m_target.get(); }
    Texture2D* getTexture() const;
    int getPixelsWide() const;
    int getPixelsHigh() const;

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

private:
    bool init(int width, int height);
    Renderer* startDrawing();

    Ref<RenderTarget> m_target;
    Ref<Sprite> m_sprite;
    bool m_drawing = false;
};

} // namespace engine
