#pragma once

namespace engine
{
class Node;
}

/// The ready-made effects of QelActionEffects::QelEntryAction. Values above Jelly select nothing.
enum ActionEffects : int
{
    FromTop = 0,
    FromBottom = 1,
    FromLeft = 2,
    FromRight = 3,
    ToTop = 4,
    ToBottom = 5,
    ToLeft = 6,
    ToRight = 7,
    Pulse = 8,
    Shake = 9,
    Jelly = 10
};

/// Ready-made effects built from the node's position and the design scale at the time of the call
/// and run on the node at once. Slides in are placed off the window by one window width or height
/// and move back with an overshoot (from the right: with a bounce); slides out move one window away
/// with a pull-back. Every effect but Jelly waits `delay` first; only Shake stops what the node was
/// running. Pictures, menu items and menus are all nodes, so these serve all three.
class QelActionEffects
{
public:
    QelActionEffects() = delete;
    static void QelEntryAction(engine::Node* node, float duration, float delay, ActionEffects effect);
    static void QelEntryAction(engine::Node* node, float duration, ActionEffects effect);
    /// Duration and delay 0: movements complete in one step (Shake still takes its 16 x 0.03 s).
    static void QelEntryAction(engine::Node* node, ActionEffects effect);
};
