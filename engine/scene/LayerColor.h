#pragma once

#include "engine/render/RenderTypes.h"
#include "engine/scene/Layer.h"

namespace engine
{

/// A layer filled with one colour and opacity (straight colour; drawn premultiplied).
class LayerColor : public Layer
{
public:
    /// Window-sized.
    static LayerColor* create(Color4B color);
    static LayerColor* create(Color4B color, float width, float height);

    void setBlendFunc(BlendFunc blend) { m_blend = blend; }
    BlendFunc getBlendFunc() const { return m_blend; }
    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

private:
    BlendFunc m_blend;
};

} // namespace engine
