#pragma once

#include "Classes/kit/QelNodeFamily.h"
#include "engine/core/Selectors.h"
#include "engine/ui/MenuItemImage.h"

#include <string>

/// An image button: an engine image menu item with the toolkit's vocabulary, no fields of its own.
/// It reacts to touches only inside a menu (QelButton and its variants). When activated it calls
/// `callback` on `target` with itself as the sender; the target is not retained.
class QelButtonImage : public QelPictureFamily<engine::MenuItemImage>
{
public:
    using Family = QelPictureFamily<engine::MenuItemImage>;

    static QelButtonImage* imageAdd(const std::string& normal, const std::string& selected, engine::Object* target,
                                    engine::MenuSelector callback);
    static QelButtonImage* imageAdd(const std::string& normal, const std::string& selected);
    /// With a third picture shown while the button is disabled.
    static QelButtonImage* imageAdd(const std::string& normal, const std::string& selected,
                                    const std::string& disabled);
    static QelButtonImage* imageAdd(const std::string& normal, const std::string& selected, const std::string& disabled,
                                    engine::Object* target, engine::MenuSelector callback);

    /// A new picture from `file` becomes the normal (or selected) one.
    void changeNormalImage(const std::string& file);
    void changeSelectedImage(const std::string& file);

    using Family::applyPosition;
    /// Moves the button to the position of `node`.
    void applyPosition(engine::Node* node) { setPosition(node->getPosition()); }
    /// Tint; each float is truncated to a byte.
    void applyColor(float r, float g, float b);
    void applyEnabled(bool flag) { setEnabled(flag); }
    bool fetchEnable() const { return isEnabled(); }
};
