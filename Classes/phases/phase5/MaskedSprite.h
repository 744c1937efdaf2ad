#pragma once

namespace engine
{
class RenderTexture;
class Sprite;
} // namespace engine

/// Draws `texture` through the alpha of `mask` into a new render texture of the mask's size: the
/// texture's colours where the mask is opaque, nothing where it is transparent. The part of the
/// texture that lies under the mask on screen is what is kept; (dx, dy) shifts the texture by that
/// many points against the mask (left for dx, up for dy). Both sprites stand where they stood
/// afterwards; the mask's texture is left with nearest-neighbour sampling, so that its edge cuts
/// exactly. Autoreleased; without a graphics context it holds nothing.
engine::RenderTexture* renderMaskedSprite(engine::Sprite* texture, engine::Sprite* mask, float dx, float dy);
