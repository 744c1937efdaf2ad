#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/MenuItem.h"

#include <string>

namespace engine
{

/// A menu item drawn by pictures: the normal one, the one shown while selected and, optionally,
/// the one shown while disabled. The pictures are child nodes with their bottom-left corner at
/// the item's origin; the item is as large as its normal picture. Opacity and colour given to the
/// item reach all of its pictures.
class MenuItemImage : public MenuItem
{
public:
    /// Pictures from files (an empty name means no such picture); missing files show the
    /// texture cache's placeholder.
    static MenuItemImage* create(const std::string& normal, const std::string& selected,
                                 const std::string& disabled = std::string(), Object* target = nullptr,
                                 MenuSelector selector = nullptr);
    /// Pictures given as nodes (any may be null except `normal`).
    static MenuItemImage* createWithImages(Node* normal, Node* selected, Node* disabled, Object* target,
                                           MenuSelector selector);
    MenuItemImage();

    /// Replaces the normal picture; the item takes its content size.
    void setNormalImage(Node* image);
    void setSelectedImage(Node* image);
    void setDisabledImage(Node* image);
    Node* getNormalImage() const { return m_normal.get(); }
    Node* getSelectedImage() const { return m_selectedImage.get(); }
    Node* getDisabledImage() const { return m_disabled.get(); }

    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;
    void setOpacity(std::uint8_t opacity) override;
    void setColor(Color3B color) override;

private:
    void replaceImage(Ref<Node>& slot, Node* image);
    void updateImagesVisibility();

    Ref<Node> m_normal;
    Ref<Node> m_selectedImage;
    Ref<Node> m_disabled;
};

} // namespace engine
