#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Node.h"

namespace engine
{
class RenderTexture;
class Sprite;
} // namespace engine

/// Shows an object node with the shape of a mask sprite cut out of it: wherever the mask is
/// opaque the object becomes transparent. The object and the mask are drawn once into a
/// window-sized render texture, the node's only child, which is what the node shows; later
/// changes of either show only after the next mask(). It holds a reference on the object, the
/// mask and the texture; they may also stand elsewhere in the scene.
class SpriteMask : public engine::Node
{
public:
    /// An autoreleased mask node, or null (after the toolkit's assertion) when `object` or `mask`
    /// is missing.
    static SpriteMask* createMaskForObject(engine::Node* object, engine::Sprite* mask);
    SpriteMask() = default;
    ~SpriteMask() override;

    /// Sets the node up; false (with "Invalid sprite for object" or "Invalid sprite for mask")
    /// when either is missing.
    bool initWithObject(engine::Node* object, engine::Sprite* mask);

    /// maskWithClear(0, 0, 0, 0).
    void mask();
    /// Draws the object with the mask cut out into the texture, first cleared to (r, g, b, a).
    void maskWithClear(float r, float g, float b, float a);
    /// The same over what the texture holds.
    void maskWithoutClear();
    /// Cuts the mask out of what the texture holds, without drawing the object again.
    void reDrawMask();

    void setObject(engine::Node* object);
    engine::Node* getObject() const { return m_object.get(); }
    /// Also gives the new mask the blend pair that cuts (zero, one minus source alpha).
    void setMask(engine::Sprite* mask);
    engine::Sprite* maskSprite() const { return m_mask.get(); }

    virtual engine::RenderTexture* getMasked() const;
    /// Replaces the texture the result goes to and is shown from (it becomes the only child).
    virtual void setMasked(engine::RenderTexture* texture);

private:
    void drawObject();
    void cutMask();

    engine::Ref<engine::Sprite> m_mask;
    engine::Ref<engine::Node> m_object;
    engine::Ref<engine::RenderTexture> m_masked;
};
