#pragma once

#include "Classes/kit/QelSharedTouchMenu.h"

/// A panel of buttons swept by the finger: an item fires when the finger leaves it, when the finger
/// enters it, and on release over it (not when the touch begins). It takes touches at priority 0
/// and does not swallow them, so the scene's own handlers see the same touch.
class QelMenuPanel : public QelSharedTouchMenu<QelMenuPanel>
{
public:
    void touchMoved(engine::Touch* touch) override;
    void touchEnded(engine::Touch* touch) override;

protected:
    /// Nothing fires when the touch begins.
    void itemTouched(engine::MenuItem*) override {}
};
