#pragma once

#include "Classes/kit/QelSharedTouchMenu.h"

/// A menu that fires an item as soon as a touch begins on it. It takes touches at priority 0
/// and does not swallow them, so the scene's own handlers see the same touch.
class QelBeganMenu : public QelSharedTouchMenu<QelBeganMenu>
{
};
