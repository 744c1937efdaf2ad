/*
 * Builds image buttons and swaps their pictures or tint afterwards. The shorter factories fill in
 * an empty disabled name or a null target and callback, and all of them end in the five-argument
 * one, which makes the button, wires it and hands it back autoreleased.
 */
#include "Classes/kit/QelButtonImage.h"

#include "engine/scene/Sprite.h"

namespace
{
engine::Node* pictureOrNull(const std::string& file)
{
    // An empty name means no picture for that state, so null is passed on and no load is tried.
    return file.empty() ? nullptr : engine::Sprite::create(file);
}
} // namespace

QelButtonImage* QelButtonImage::imageAdd(const std::string& normal, const std::string& selected,
                                         const std::string& disabled, engine::Object* target,
                                         engine::MenuSelector callback)
{
    auto* button = new QelButtonImage();
    button->setTarget(target, callback);
    button->setNormalImage(pictureOrNull(normal));
    button->setSelectedImage(pictureOrNull(selected));
    button->setDisabledImage(pictureOrNull(disabled));
    return engine::autoreleased(button);
}

QelButtonImage* QelButtonImage::imageAdd(const std::string& normal, const std::string& selected, engine::Object* target,
                                         engine::MenuSelector callback)
{
    return imageAdd(normal, selected, std::string(), target, callback);
}

QelButtonImage* QelButtonImage::imageAdd(const std::string& normal, const std::string& selected)
{
    return imageAdd(normal, selected, std::string(), nullptr, nullptr);
}

QelButtonImage* QelButtonImage::imageAdd(const std::string& normal, const std::string& selected,
                                         const std::string& disabled)
{
    return imageAdd(normal, selected, disabled, nullptr, nullptr);
}

// The name goes straight to the sprite loader; the empty-name check of the factories is not made
// here.
void QelButtonImage::changeNormalImage(const std::string& file)
{
    setNormalImage(engine::Sprite::create(file));
}

void QelButtonImage::changeSelectedImage(const std::string& file)
{
    setSelectedImage(engine::Sprite::create(file));
}

void QelButtonImage::applyColor(float r, float g, float b)
{
    // The fraction is dropped, not rounded: 127.9 gives 127.
    setColor(engine::Color3B{QelTruncateToByte(r), QelTruncateToByte(g), QelTruncateToByte(b)});
}
