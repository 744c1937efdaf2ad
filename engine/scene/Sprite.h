#pragma once

#include "engine/core/Ref.h"
#include "engine/render/RenderTypes.h"
#include "engine/scene/Node.h"

#include <string>

namespace engine
{

class Texture2D;

/// A picture: a rectangle of a texture. Anchored at its centre by default.
class Sprite : public Node
{
public:
    /// The picture of `file` through the texture cache (its placeholder when the file is missing).
    static Sprite* create(const std::string& file);
    static Sprite* createWithTexture(Texture2D* texture);
    static Sprite* createWithTexture(Texture2D* texture, const Rect& rectInPixels);
    static Sprite* create();
    Sprite();
    ~Sprite() override;

    /// Replaces the texture and keeps the texture rectangle, so a swapped picture is drawn in the
    /// old rectangle. A sprite without a rectangle yet takes the whole texture.
    void setTexture(Texture2D* texture);
    Texture2D* getTexture() const { return m_texture.get(); }
    /// The part of the texture shown (pixels, origin top-left); also sets the content size.
    void setTextureRect(const Rect& rectInPixels);
    Rect getTextureRect() const { return m_rect; }

    void setFlipX(bool flip) { m_flipX = flip; }
    void setFlipY(bool flip) { m_flipY = flip; }
    bool isFlipX() const { return m_flipX; }
    bool isFlipY() const { return m_flipY; }
    void setBlendFunc(BlendFunc blend) { m_blend = blend; }
    BlendFunc getBlendFunc() const { return m_blend; }

    /// The file the sprite was made from (or last given with setFile), for diagnostics.
    void setFile(const std::string& file) { m_file = file; }
    std::string getDescriptionFile() const override { return m_file; }

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

    /// The quad of this sprite in world space with the given transform (used by draw and batching).
    Quad makeQuad(const AffineTransform& nodeToWorld) const;

private:
    Ref<Texture2D> m_texture;
    Rect m_rect;
    bool m_hasRect = false;
    bool m_flipX = false;
    bool m_flipY = false;
    BlendFunc m_blend;
    std::string m_file;
};

} // namespace engine
