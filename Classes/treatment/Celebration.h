#pragma once

#include "engine/scene/Node.h"

#include <functional>

/// A treatment scene all done: a cheer, confetti falling over the whole window, the patient's
/// happiest face, and the settings button nudging the child on towards the panel's button that
/// leads on. Nothing of it takes a touch, so the scene plays on under it. It is an invisible node
/// on the scene layer, which owns it, as it owns the confetti; the nudge dies with the scene.
class Celebration : public engine::Node
{
public:
    /// `settingsItem` is the button it nudges; `happiestFace` shows the patient's happiest face.
    Celebration(engine::Node* settingsItem, std::function<void()> happiestFace)
        : m_settingsItem(settingsItem), m_happiestFace(std::move(happiestFace))
    {
    }

    /// The cheer, the confetti, the face, and the settings button's nudge until it is pressed.
    void celebrate();
    /// Whether the settings button is nudging (a celebration it has not been pressed since).
    bool isNudging() const { return m_nudging; }
    /// The settings button was pressed and its panel opens: the nudge passes on to `leadsOn`
    /// (next, or home in the last scene), which keeps it as long as the scene runs.
    void panelOpening(engine::Node* leadsOn);

private:
    void cheer(float dt);

    engine::Node* m_settingsItem;
    std::function<void()> m_happiestFace;
    bool m_nudging = false;
};
