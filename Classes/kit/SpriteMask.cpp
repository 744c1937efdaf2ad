/*
 * Cuts a mask's shape out of a node by drawing both into a render texture. The object goes in
 * first with its normal colours, then the mask is drawn over it, changing only the stored alpha.
 * Creation sets up the texture but draws nothing, so one of the mask calls has to follow before
 * there is a result to show.
 */
#include "Classes/kit/SpriteMask.h"

#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Sprite.h"

namespace
{

// Keeps the destination's alpha where the mask is transparent and removes it where it is opaque.
constexpr engine::BlendFunc CutBlend{engine::blend::Zero, engine::blend::OneMinusSrcAlpha};

} // namespace

SpriteMask* SpriteMask::createMaskForObject(engine::Node* object, engine::Sprite* mask)
{
    auto* node = new SpriteMask();
    if (!node->initWithObject(object, mask))
    {
        // The new node holds a single reference, so this release destroys it; autorelease is left
        // for nodes that were set up fully.
        node->release();
        return nullptr;
    }
    return engine::autoreleased(node);
}

SpriteMask::~SpriteMask() = default;

bool SpriteMask::initWithObject(engine::Node* object, engine::Sprite* mask)
{
    ENGINE_ASSERT(object, "Invalid sprite for object");
    ENGINE_ASSERT(mask, "Invalid sprite for mask");
    // Repeats the asserted conditions so that creation still fails cleanly where an assertion does
    // not halt the program.
    if (!object || !mask)
        return false;
    setObject(object);
    setMask(mask);
    engine::Size win = engine::Director::getInstance().getWinSize();
    engine::RenderTexture* texture = engine::RenderTexture::createWindowSized();
    // The cut leaves full colours under reduced alpha, i.e. straight alpha.
    if (engine::Sprite* shown = texture->getSprite())
        shown->setBlendFunc(engine::BlendFunc::straightAlpha());
    // Half the window each way, for example (240, 160) in a 480 by 320 window, centres the texture
    // when this node sits at the origin.
    texture->setPosition(win.width / 2, win.height / 2);
    setMasked(texture);
    return true;
}

void SpriteMask::mask()
{
    maskWithClear(0, 0, 0, 0);
}

void SpriteMask::maskWithClear(float r, float g, float b, float a)
{
    if (!m_masked)
        return;
    m_masked->begin(engine::Color4F{r, g, b, a});
    drawObject();
    cutMask();
    m_masked->end();
}

void SpriteMask::maskWithoutClear()
{
    if (!m_masked)
        return;
    m_masked->beginWithoutClear();
    drawObject();
    cutMask();
    m_masked->end();
}

// Cuts add up because the alpha is multiplied each time: a mask of alpha 0.5 leaves 0.5 of the
// object after mask() and 0.25 after a further call here.
void SpriteMask::reDrawMask()
{
    if (!m_masked)
        return;
    m_masked->beginWithoutClear();
    cutMask();
    m_masked->end();
}

void SpriteMask::drawObject()
{
    m_masked->visitNode(m_object.get());
}

void SpriteMask::cutMask()
{
    engine::Renderer* renderer = engine::Director::getInstance().getRenderer();
    if (!renderer || !m_masked->isDrawing())
        return;
    // With only alpha writable, a mask pixel of alpha 0.25 leaves 0.75 of the stored alpha and the
    // colours as they were. Without this the blend would scale the colours too, and showing them
    // as straight alpha would darken the edges.
    renderer->setColorMask(engine::ColorMask{false, false, false, true});
    m_masked->visitNode(m_mask.get());
    // The colour mask is renderer state, so it must be put back or later drawing would go on
    // writing alpha alone.
    renderer->setColorMask(engine::ColorMask{});
}

void SpriteMask::setObject(engine::Node* object)
{
    m_object = object;
}

void SpriteMask::setMask(engine::Sprite* mask)
{
    m_mask = mask;
    if (mask)
        mask->setBlendFunc(CutBlend);
}

engine::RenderTexture* SpriteMask::getMasked() const
{
    return m_masked.get();
}

void SpriteMask::setMasked(engine::RenderTexture* texture)
{
    if (texture == m_masked.get())
        return;
    // The old texture has to leave the children before m_masked is reassigned, as that member is
    // the only handle to it here.
    if (m_masked)
        removeChild(m_masked.get());
    m_masked = texture;
    if (texture)
        addChild(texture);
}
