/*
 * Builds autoreleased layers, plain or coloured, and paints only the coloured ones. Both kinds
 * share one class and are told apart by m_coloured, which the sized factory sets and draw() tests.
 * The window-sized form only looks up a size and hands on to the sized one.
 */
#include "Classes/kit/QelLayer.h"

#include "engine/scene/Director.h"

QelLayer* QelLayer::layerAdd(engine::Node* parent)
{
    auto* layer = engine::autoreleased(new QelLayer());
    if (parent) // a null parent gives a node that is simply not added
        parent->addChild(layer);
    return layer;
}

QelLayer* QelLayer::layerAdd(engine::Node* parent, std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a)
{
    // The window size is read once, here; the layer is not resized if it changes later.
    engine::Size win = engine::Director::getInstance().getWinSize();
    return layerAdd(parent, r, g, b, a, win.width, win.height);
}

QelLayer* QelLayer::layerAdd(engine::Node* parent, std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a,
                             float width, float height)
{
    auto* layer = engine::autoreleased(new QelLayer());
    layer->m_coloured = true;
    layer->setColor(engine::Color3B{r, g, b});
    layer->setOpacity(a);
    layer->setContentSize(engine::Size(width, height));
    if (parent)
        parent->addChild(layer);
    return layer;
}

void QelLayer::draw(engine::Renderer& renderer, const engine::AffineTransform& nodeToWorld)
{
    if (m_coloured)
        engine::LayerColor::draw(renderer, nodeToWorld);
}
