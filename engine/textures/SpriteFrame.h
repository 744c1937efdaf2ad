#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine
{

class Texture2D;

/// A rectangle of a texture that a sprite can show. The rectangle is in texture pixels with its
/// origin at the top-left corner of the picture, y down, as pictures are stored.
class SpriteFrame : public Object
{
public:
    /// Autoreleased; retains `texture`. Null when `texture` is null.
    static SpriteFrame* create(Texture2D* texture, const Rect& rect);
    /// The whole texture as one frame.
    static SpriteFrame* create(Texture2D* texture);

    Texture2D* getTexture() const { return m_texture.get(); }
    const Rect& getRect() const { return m_rect; }

private:
    SpriteFrame() = default;

    Ref<Texture2D> m_texture;
    Rect m_rect;
};

} // namespace engine
