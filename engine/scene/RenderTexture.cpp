/*
 * Lets nodes be drawn into an offscreen target and shows the result through a sprite of that
 * target's texture. init makes both objects or, on failure, neither; the methods that need them
 * test first, so a failed texture is still a node that can be used but draws nothing. A drawing
 * session pushes the target on the director's renderer in startDrawing and pops it in end, with
 * m_drawing set in between. visitNode works only inside a session, draw only outside one.
 */
#include "engine/scene/RenderTexture.h"

#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/resources/FileUtils.h"
#include "engine/resources/Image.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"

namespace engine
{

RenderTexture* RenderTexture::create(int width, int height)
{
    auto* texture = new RenderTexture();
    texture->init(width, height);
    return autoreleased(texture);
}

RenderTexture* RenderTexture::createWindowSized()
{
    // The casts drop the fraction, so a side below one pixel becomes 0 and init refuses it.
    Size win = Director::getInstance().getWinSize();
    return create(static_cast<int>(win.width), static_cast<int>(win.height));
}

RenderTexture::RenderTexture()
{
    m_anchor = Vec2(0.5f, 0.5f);
}

RenderTexture::~RenderTexture()
{
    // A node destroyed between begin and end still pops its target, so the renderer does not go on
    // drawing into it.
    if (m_drawing)
        end();
}

bool RenderTexture::init(int width, int height)
{
    // Set before the checks, so even a refused texture has a size. Negative sides become 0: -5 x
    // 20 gives 0 x 20.
    setContentSize(Size(static_cast<float>(width > 0 ? width : 0), static_cast<float>(height > 0 ? height : 0)));
    if (width <= 0 || height <= 0)
    {
        logError("Cannot create a render texture of %dx%d", width, height);
        return false;
    }
    m_target = RenderTarget::create(width, height);
    if (!m_target)
        return false; // RenderTarget has said why
    // What was drawn here exists nowhere else: it is kept across a context loss.
    m_target->setKeepsContent(true);
    m_sprite = Sprite::createWithTexture(m_target->getTexture());
    m_sprite->setFlipY(true);
    // A sprite is anchored at its centre, so half the size makes it cover the node: 200 x 100 puts
    // it at (100, 50).
    m_sprite->setPosition(m_contentSize.width * 0.5f, m_contentSize.height * 0.5f);
    return true;
}

Texture2D* RenderTexture::getTexture() const
{
    return m_target ? m_target->getTexture() : nullptr;
}

int RenderTexture::getPixelsWide() const
{
    return m_target ? m_target->getWidth() : 0;
}

int RenderTexture::getPixelsHigh() const
{
    return m_target ? m_target->getHeight() : 0;
}

Renderer* RenderTexture::startDrawing()
{
    if (!m_target)
        return nullptr;
    Renderer* renderer = Director::getInstance().getRenderer();
    if (!renderer)
    {
        logError("Cannot draw into a render texture: no renderer");
        return nullptr;
    }
    if (m_drawing)
    {
        ENGINE_ASSERT(false, "RenderTexture: begin while already drawing into it");
        return nullptr;
    }
    // Comes after every refusal, so a begin that is turned down leaves the target unmarked and
    // nothing pushed.
    m_target->markDrawn();
    renderer->pushTarget(m_target.get());
    m_drawing = true;
    return renderer;
}

void RenderTexture::begin(Color4F clearColor)
{
    // Null means the session was refused; a clear would then hit whatever target is current.
    if (Renderer* renderer = startDrawing())
        renderer->clear(clearColor);
}

void RenderTexture::beginWithoutClear()
{
    startDrawing();
}

void RenderTexture::visitNode(Node* node)
{
    Renderer* renderer = Director::getInstance().getRenderer();
    if (!node || !m_drawing || !renderer)
        return;
    node->visit(*renderer, AffineTransform::identity());
}

void RenderTexture::end()
{
    if (!m_drawing)
        return;
    // Lowered even when the renderer is gone, so a second end or the destructor cannot pop again.
    m_drawing = false;
    if (Renderer* renderer = Director::getInstance().getRenderer())
        renderer->popTarget();
}

void RenderTexture::clear(Color4F color)
{
    if (!m_target)
        return;
    if (m_drawing)
    {
        if (Renderer* renderer = Director::getInstance().getRenderer())
            renderer->clear(color);
        return;
    }
    m_target->clear(color);
}

Image RenderTexture::newImage() const
{
    if (!m_target)
        return Image();
    // Quads still batched for this target belong in the picture.
    if (Renderer* renderer = Director::getInstance().getRenderer())
        renderer->flush();
    return m_target->readPixels();
}

bool RenderTexture::saveToFile(const std::string& name) const
{
    Image image = newImage();
    // Covers both a missing target and a read that gave no pixels.
    if (image.isEmpty())
    {
        logError("Cannot save %s: the render texture holds no picture", name.c_str());
        return false;
    }
    std::vector<std::uint8_t> png = image.encodePng();
    if (png.empty())
    {
        logError("Cannot save %s: PNG encoding failed", name.c_str());
        return false;
    }
    FileUtils& files = FileUtils::getInstance();
    if (!files.writeFileAtomically(files.getWritablePath() + name, png))
        return false; // logged by FileUtils
    Trace::emit("file", {{"name", name}, {"bytes", static_cast<long long>(png.size())}});
    return true;
}

void RenderTexture::draw(Renderer& renderer, const AffineTransform& nodeToWorld)
{
    // Showing the texture while drawing into it would read and write the same pixels.
    if (!m_sprite || m_drawing)
        return;
    // The sprite is not a child of this node, so it is visited by hand, with nodeToWorld as its
    // parent transform.
    m_sprite->visit(renderer, nodeToWorld);
}

} // namespace engine
