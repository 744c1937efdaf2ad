#pragma once

#include "Classes/kit/QelNodeFamily.h"
#include "engine/scene/Sprite.h"

#include <string>

namespace engine
{
class SpriteFrame;
}

/// A picture: an engine sprite with the toolkit's vocabulary. It has no fields of its own.
/// Factories return autoreleased pictures; a picture added to a parent lives as long as the parent
/// holds it.
class QelImage : public QelPictureFamily<engine::Sprite>
{
public:
    /// The picture of `file` at (x, y), added to `parent` with the default z-order and tag.
    static QelImage* imageAdd(engine::Node* parent, const std::string& file, float x, float y);
    /// The picture of `file` at (0, 0), added to `parent`.
    static QelImage* imageAdd(engine::Node* parent, const std::string& file);
    /// The picture of `file`, not added anywhere.
    static QelImage* imageAdd(const std::string& file);
    /// A picture showing `frame`, not added; null when `frame` is null or holds no texture.
    static QelImage* imageAddWithSpriteFrame(engine::SpriteFrame* frame);
    /// As above with the frame the shared sprite-frame cache holds under `name`; an unknown name
    /// fails the assertion "Invalid spriteFrameName: <name>" and gives null.
    static QelImage* imageAddWithSpriteFrameName(const std::string& name);

    /// Shows the texture of `file` in the picture's current rectangle: pictures swapped this way
    /// (animation frames, face parts) are as large as the one they replace.
    void imageChange(const std::string& file);

    void applyRotation(float degreesClockwise) { setRotation(degreesClockwise); }
    float fetchRotation() const { return getRotation(); }
    /// Tint; each int is taken as a byte (modulo 256).
    void applyColor(int r, int g, int b);
    void applyFlipX(bool flip) { setFlipX(flip); }
    void applyFlipY(bool flip) { setFlipY(flip); }
};
