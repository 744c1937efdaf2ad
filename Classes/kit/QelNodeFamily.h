#pragma once

#include "engine/core/Geometry.h"
#include "engine/scene/Action.h"
#include "engine/scene/Node.h"

#include <cstdint>

/// A float colour or opacity as a byte: truncated towards zero, and held to 0..255 so that an
/// out-of-range value cannot wrap around.
inline std::uint8_t QelTruncateToByte(float value)
{
    if (!(value > 0))
        return 0;
    if (value >= 255)
        return 255;
    return static_cast<std::uint8_t>(value);
}

/// The accessors that every node wrapper of the toolkit offers, as one-line forwardings to the
/// engine node it derives from. The wrappers add no state: this is vocabulary only.
template <typename Base> class QelNodeFamily : public Base
{
public:
    void applyPosition(float x, float y) { this->setPosition(x, y); }
    void applyPositionX(float x) { this->setPositionX(x); }
    void applyPositionY(float y) { this->setPositionY(y); }
    engine::Vec2 fetchPosition() const { return this->getPosition(); }
    float fetchPositionX() const { return this->getPosition().x; }
    float fetchPositionY() const { return this->getPosition().y; }

    void applyScale(float scale) { this->setScale(scale); }
    void applyScaleX(float scale) { this->setScaleX(scale); }
    void applyScaleY(float scale) { this->setScaleY(scale); }
    float fetchScale() const { return this->getScale(); }
    float fetchScaleX() const { return this->getScaleX(); }
    float fetchScaleY() const { return this->getScaleY(); }

    /// true hides the node, false shows it.
    void applyHidden(bool hidden) { this->setVisible(!hidden); }

    void applyTag(int tag) { this->setTag(tag); }
    int fetchTag() const { return this->getTag(); }
    void applyAction(engine::Action* action) { this->runAction(action); }
    /// The number of actions running on the node.
    unsigned int fetchRunAction() const { return static_cast<unsigned int>(this->numberOfRunningActions()); }
    void applyAnchorPoint(float x, float y) { this->setAnchorPoint(engine::Vec2(x, y)); }
    /// Changes the z-order of `child`, a child of this node.
    void applyReorder(engine::Node* child, int zOrder) { this->reorderChild(child, zOrder); }
};

/// The further accessors of pictures, image buttons and menus. Two of them read the opposite of
/// what their names suggest, and callers rely on that: fetchHidden() answers whether the node is
/// shown, and applyIgnoreAnchorePoint(true) makes the node honour its anchor point.
template <typename Base> class QelPictureFamily : public QelNodeFamily<Base>
{
public:
    /// true while the node is shown.
    bool fetchHidden() const { return this->isVisible(); }
    /// Opacity 0 to 255; the fraction is dropped.
    void applyAlpha(float alpha) { this->setOpacity(QelTruncateToByte(alpha)); }
    float fetchAlpha() const { return static_cast<float>(this->getOpacity()); }
    /// true: the anchor point sits at the position; false: the bottom-left corner does.
    void applyIgnoreAnchorePoint(bool flag) { this->setIgnoreAnchorPointForPosition(!flag); }
    /// The engine's ignore-anchor flag itself (not inverted).
    bool fetchIgnoreAnchorePoint() const { return this->isIgnoreAnchorPointForPosition(); }
    void addObject(engine::Node* node) { this->addChild(node); }
    /// Content size, unscaled.
    float fetchWidth() const { return this->getContentSize().width; }
    float fetchHeight() const { return this->getContentSize().height; }
};
