/*
 * Makes sprites from picture files or sprite frames and swaps their picture. The file-based
 * factories build on the one-argument form, which loads through the shared texture cache and
 * records the file name; the frame-based ones take texture and rectangle from the frame, record no
 * name and may return null.
 */
#include "Classes/kit/QelImage.h"

#include "engine/core/Log.h"
#include "engine/textures/SpriteFrame.h"
#include "engine/textures/SpriteFrameCache.h"
#include "engine/textures/TextureCache.h"

#include <cstdint>
#include <cstdio>

QelImage* QelImage::imageAdd(engine::Node* parent, const std::string& file, float x, float y)
{
    QelImage* image = imageAdd(parent, file);
    image->setPosition(x, y);
    return image;
}

QelImage* QelImage::imageAdd(engine::Node* parent, const std::string& file)
{
    QelImage* image = imageAdd(file);
    if (parent) // a null parent gives a node that is simply not added
        parent->addChild(image);
    return image;
}

QelImage* QelImage::imageAdd(const std::string& file)
{
    auto* image = new QelImage();
    image->setTexture(engine::TextureCache::getInstance().addImage(file));
    image->setFile(file);
    return engine::autoreleased(image);
}

QelImage* QelImage::imageAddWithSpriteFrame(engine::SpriteFrame* frame)
{
    if (!frame)
        return nullptr;
    auto* image = new QelImage();
    if (!frame->getTexture())
    {
        // Not autoreleased yet, so the reference from new has to be dropped by hand.
        image->release();
        return nullptr;
    }
    image->setTexture(frame->getTexture());
    image->setTextureRect(frame->getRect());
    return engine::autoreleased(image);
}

QelImage* QelImage::imageAddWithSpriteFrameName(const std::string& name)
{
    engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance().getSpriteFrame(name);
    if (!frame)
    {
        char message[256];
        std::snprintf(message, sizeof message, "Invalid spriteFrameName: %s", name.c_str());
        ENGINE_ASSERT(false, message);
        // Reached where the assertion does not stop the program; callers must be ready for null.
        return nullptr;
    }
    return imageAddWithSpriteFrame(frame);
}

void QelImage::imageChange(const std::string& file)
{
    setTexture(engine::TextureCache::getInstance().addImage(file));
    setFile(file);
}

// Only the low eight bits of each int are kept: 300 becomes 44 and -1 becomes 255, so pass 0 to
// 255.
void QelImage::applyColor(int r, int g, int b)
{
    setColor(engine::Color3B{static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g), static_cast<std::uint8_t>(b)});
}
