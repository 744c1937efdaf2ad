#include "Classes/phases/phase5/MaskedSprite.h"

#include "engine/render/Texture2D.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Sprite.h"

namespace
{

// The mask replaces whatever the new target holds; the texture then takes the alpha the mask left.
constexpr engine::BlendFunc kMaskWrites{engine::blend::One, engine::blend::Zero};
constexpr engine::BlendFunc kTakesMaskAlpha{engine::blend::DstAlpha, engine::blend::Zero};

} // namespace

engine::RenderTexture* renderMaskedSprite(engine::Sprite* texture, engine::Sprite* mask, float dx, float dy)
{
    if (!texture || !mask)
        return nullptr;
    engine::Vec2 textureAt = texture->getPosition();
    engine::Vec2 maskAt = mask->getPosition();
    engine::Size textureSize = texture->getContentSize();
    engine::Size maskSize = mask->getContentSize();

    // Into the mask's own frame: the mask fills the target, and the texture moves with it.
    texture->setPosition(textureSize.width / 2 - maskAt.x + maskSize.width / 2 - dx,
                         textureSize.height / 2 - maskAt.y + maskSize.height / 2 + dy);
    mask->setPosition(maskSize.width / 2, maskSize.height / 2);

    auto* cut = engine::RenderTexture::create(static_cast<int>(maskSize.width), static_cast<int>(maskSize.height));
    mask->setBlendFunc(kMaskWrites);
    if (engine::Texture2D* maskTexture = mask->getTexture())
        maskTexture->setAliasTexParameters();
    texture->setBlendFunc(kTakesMaskAlpha);

    cut->beginWithoutClear();
    cut->visitNode(mask);
    cut->visitNode(texture);
    cut->end();

    texture->setPosition(textureAt);
    mask->setPosition(maskAt);
    return cut;
}
