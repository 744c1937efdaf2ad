/*
 * Shows a menu item's state by switching the visibility of up to three child pictures. Each setter
 * goes through replaceImage, which swaps the child and gives it the item's current look. Every
 * change of state or picture ends in updateImagesVisibility, the one place that decides which
 * picture shows.
 */
#include "engine/ui/MenuItemImage.h"

#include "engine/scene/Sprite.h"

namespace engine
{

namespace
{
Node* spriteOrNull(const std::string& file)
{
    return file.empty() ? nullptr : Sprite::create(file);
}
} // namespace

MenuItemImage* MenuItemImage::create(const std::string& normal, const std::string& selected,
                                     const std::string& disabled, Object* target, MenuSelector selector)
{
    return createWithImages(spriteOrNull(normal), spriteOrNull(selected), spriteOrNull(disabled), target, selector);
}

MenuItemImage* MenuItemImage::createWithImages(Node* normal, Node* selected, Node* disabled, Object* target,
                                               MenuSelector selector)
{
    auto* item = new MenuItemImage();
    item->setTarget(target, selector);
    item->setNormalImage(normal);
    item->setSelectedImage(selected);
    item->setDisabledImage(disabled);
    return autoreleased(item);
}

MenuItemImage::MenuItemImage() = default;

void MenuItemImage::replaceImage(Ref<Node>& slot, Node* image)
{
    // Setting the same node again must not reach the removal below, which would take out the
    // picture that is to stay.
    if (slot.get() == image)
        return;
    if (slot)
        removeChild(slot.get(), true);
    slot = image;
    if (image)
    {
        // Both corners coincide this way, so the pictures lie over each other and over the item's
        // own box.
        image->setAnchorPoint(Vec2(0, 0));
        image->setPosition(0, 0);
        // A picture added later takes on the opacity and colour the item already has.
        image->setOpacity(m_opacity);
        image->setColor(m_color);
        addChild(image);
    }
    // The new child may be the wrong one for the present state, so the choice is made again.
    updateImagesVisibility();
}

void MenuItemImage::setNormalImage(Node* image)
{
    replaceImage(m_normal, image);
    // This size also sets the area a touch must hit; the selected and disabled pictures do not
    // change it.
    setContentSize(image ? image->getContentSize() : Size());
}

void MenuItemImage::setSelectedImage(Node* image)
{
    replaceImage(m_selectedImage, image);
}

void MenuItemImage::setDisabledImage(Node* image)
{
    replaceImage(m_disabled, image);
}

void MenuItemImage::updateImagesVisibility()
{
    // Exactly one picture shows; a state without its own picture falls back to the normal one.
    bool showDisabled = !m_enabled && m_disabled;
    // A disabled item that is still selected never shows its selected picture: with no disabled
    // picture both flags are false and the normal one shows.
    bool showSelected = m_enabled && m_selected && m_selectedImage;
    if (m_normal)
        m_normal->setVisible(!showDisabled && !showSelected);
    if (m_selectedImage)
        m_selectedImage->setVisible(showSelected);
    if (m_disabled)
        m_disabled->setVisible(showDisabled);
}

void MenuItemImage::selected()
{
    MenuItem::selected();
    updateImagesVisibility();
}

void MenuItemImage::unselected()
{
    MenuItem::unselected();
    updateImagesVisibility();
}

void MenuItemImage::setEnabled(bool enabled)
{
    MenuItem::setEnabled(enabled);
    updateImagesVisibility();
}

void MenuItemImage::setOpacity(std::uint8_t opacity)
{
    MenuItem::setOpacity(opacity);
    // Hidden pictures are updated too, so a later change of state does not bring back an old
    // opacity.
    for (Node* image : {m_normal.get(), m_selectedImage.get(), m_disabled.get()})
        if (image)
            image->setOpacity(opacity);
}

void MenuItemImage::setColor(Color3B color)
{
    MenuItem::setColor(color);
    for (Node* image : {m_normal.get(), m_selectedImage.get(), m_disabled.get()})
        if (image)
            image->setColor(color);
}

} // namespace engine
