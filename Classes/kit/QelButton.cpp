/*
 * Builds menus from null-terminated item lists or from arrays, and places and attaches them. The
 * btnAdd overloads differ in argument order and in whether a position is given; each reads its
 * list through makeMenu and finishes in attach. The last two methods are touch helpers for derived
 * menus.
 */
#include "Classes/kit/QelButton.h"

#include "engine/core/Array.h"
#include "engine/scene/Director.h"
#include "engine/ui/MenuItem.h"

#include <cstdio>

QelButton* QelButton::makeMenu(engine::MenuItem* first, va_list rest)
{
    auto* menu = engine::autoreleased(new QelButton());
    menu->addItemList(first, rest);
    return menu;
}

QelButton* QelButton::attach(QelButton* menu, engine::Node* parent, bool placed, double x, double y)
{
    // When not placed, x and y are ignored and the menu keeps its default position, which is why
    // two overloads can pass 0, 0.
    if (placed)
        menu->setPosition(static_cast<float>(x), static_cast<float>(y));
    if (parent) // a null parent gives a menu that is simply not added
        parent->addChild(menu);
    return menu;
}

QelButton* QelButton::btnAdd(engine::MenuItem* item, engine::Node* parent, double x, double y, ...)
{
    va_list rest;
    va_start(rest, y);
    // The list is read up to its null before va_end; without that null the loop would run past the
    // arguments given.
    QelButton* menu = makeMenu(item, rest);
    va_end(rest);
    return attach(menu, parent, true, x, y);
}

QelButton* QelButton::btnAdd(engine::MenuItem* item, engine::Node* parent, ...)
{
    va_list rest;
    va_start(rest, parent);
    QelButton* menu = makeMenu(item, rest);
    va_end(rest);
    return attach(menu, parent, false, 0, 0);
}

QelButton* QelButton::btnAdd(engine::Node* parent, engine::MenuItem* item, ...)
{
    va_list rest;
    va_start(rest, item);
    QelButton* menu = makeMenu(item, rest);
    va_end(rest);
    return attach(menu, parent, false, 0, 0);
}

QelButton* QelButton::btnAddWithArray(engine::Array* array)
{
    return makeWithArray<QelButton>(array);
}

void QelButton::addItemArray(engine::Array* array)
{
    if (!array)
        return;
    for (engine::Object* object : array->getObjects())
        if (auto* item = dynamic_cast<engine::MenuItem*>(object))
            addChild(item);
}

void QelButton::addItemList(engine::MenuItem* first, va_list rest)
{
    // A null first item ends the loop before rest is touched, giving an empty menu.
    for (engine::MenuItem* item = first; item; item = va_arg(rest, engine::MenuItem*))
        addChild(item);
}

bool QelButton::checkTracking(const char* menuName, const char* phase)
{
    if (isTracking())
        return true;
    char message[128];
    // Gives, for example, "[QelBeganMenu touchMoved] -- invalid state"; longer text is cut to fit
    // the buffer.
    std::snprintf(message, sizeof message, "[%s %s] -- invalid state", menuName, phase);
    return Menu::checkTracking(message);
}

void QelButton::registerWithoutSwallowing()
{
    engine::Director::getInstance().getTouchDispatcher().addTargetedDelegate(this, 0, false, this);
}
