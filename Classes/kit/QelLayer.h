#pragma once

#include "Classes/kit/QelNodeFamily.h"
#include "engine/scene/LayerColor.h"

#include <cstdint>

/// A layer or a colour layer with the toolkit's vocabulary. Both kinds are one class so that a
/// caller holds either as a QelLayer; the only state it adds is which kind it is, because a plain
/// layer must draw nothing.
class QelLayer : public QelNodeFamily<engine::LayerColor>
{
public:
    /// A plain layer, added to `parent`.
    static QelLayer* layerAdd(engine::Node* parent);
    /// A window-sized colour layer of colour (r, g, b) and opacity a, added to `parent`.
    static QelLayer* layerAdd(engine::Node* parent, std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a);
    /// The same with content size (width, height).
    static QelLayer* layerAdd(engine::Node* parent, std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a,
                              float width, float height);

    void applyRotation(float degreesClockwise) { setRotation(degreesClockwise); }
    float fetchRotation() const { return getRotation(); }
    /// true while the layer is shown.
    bool checkHidden() const { return isVisible(); }
    void applyContentSize(float width, float height) { setContentSize(engine::Size(width, height)); }
    /// Whether the layer receives touches.
    bool checkTouchEnabled() const { return isTouchEnabled(); }
    /// `point` mapped by the layer's world-to-node transform.
    engine::Vec2 QelconvertToNodeSpace(engine::Vec2 point) const { return convertToNodeSpace(point); }

    void draw(engine::Renderer& renderer, const engine::AffineTransform& nodeToWorld) override;

private:
    bool m_coloured = false;
};
