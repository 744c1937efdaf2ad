#pragma once

#include "Classes/kit/QelSharedTouchMenu.h"

/// A menu that behaves exactly like QelBeganMenu: it fires an item as soon as a touch begins on
/// it, at priority 0, without swallowing. Note the argument order of its btnAdd.
class QelMoveMenu : public QelSharedTouchMenu<QelMoveMenu>
{
public:
    /// Such a menu at (x, y), added to `parent` (double for the same reason as QelButton::btnAdd).
    static QelMoveMenu* btnAdd(engine::MenuItem* item, engine::Node* parent, double x, double y, ...);
};
