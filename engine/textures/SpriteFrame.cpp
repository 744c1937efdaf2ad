/*
 * Creates autoreleased frames that pair a retained texture with a rectangle; a caller must retain
 * the frame to keep it beyond the autorelease.
 */
#include "engine/textures/SpriteFrame.h"

#include "engine/render/Texture2D.h"

namespace engine
{

SpriteFrame* SpriteFrame::create(Texture2D* texture, const Rect& rect)
{
    if (!texture)
        return nullptr;
    auto* frame = new SpriteFrame();
    frame->m_texture = texture;
    frame->m_rect = rect;
    return autoreleased(frame);
}

SpriteFrame* SpriteFrame::create(Texture2D* texture)
{
    if (!texture)
        return nullptr;
    Size size = texture->getContentSize();
    return create(texture, Rect(0, 0, size.width, size.height));
}

} // namespace engine
