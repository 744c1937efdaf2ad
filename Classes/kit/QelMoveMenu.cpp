/*
 * Builds a menu from a null-ended variadic list of items and attaches it.
 */
#include "Classes/kit/QelMoveMenu.h"

QelMoveMenu* QelMoveMenu::btnAdd(engine::MenuItem* item, engine::Node* parent, double x, double y, ...)
{
    va_list args;
    va_start(args, y);
    QelMoveMenu* menu = createWithItems(item, args);
    va_end(args);
    attach(menu, parent, true, x, y);
    return menu;
}
