/*
 * Runs the wound-care scene under test control: SetUp starts recording sound effects, enters the
 * scene and lets its bag open before a test begins. Drags become one move per step, framesUntil
 * advances the scene until a condition holds, and the effect queries read the recorded list. The
 * sink writes into this fixture, so TearDown has to detach it.
 */
#include "tests/scenarios/WoundCareStage.h"

#include "Classes/kit/QelImage.h"
#include "engine/core/Trace.h"
#include "engine/scene/Layer.h"

#include <algorithm>
#include <cmath>

namespace testsupport
{

namespace
{

// Text without a leading quote, such as true, passes through unchanged.
std::string unquoted(const std::string& json)
{
    if (json.size() >= 2 && json.front() == '"')
        return json.substr(1, json.size() - 2);
    return json;
}

} // namespace

void WoundCareStage::SetUp()
{
    FrameStageTest::SetUp();
    // Installed before the scene is entered, so effects from its first frame on reach the list.
    engine::Trace::setSink(
        [this](const std::string& type, const std::vector<engine::TraceField>& fields)
        {
            if (type != "effect")
                return;
            Effect effect{frameNow(), "", "", false};
            for (const engine::TraceField& field : fields)
                if (field.key == "action")
                    effect.action = unquoted(field.json);
                else if (field.key == "file")
                    effect.file = unquoted(field.json);
                else if (field.key == "loop")
                    effect.loop = field.json == "true";
            m_effects.push_back(effect);
        });
    enter<CharacterPhase3>();
    // The bag opens half a second in; its last picture has reached its slot a second later.
    frames(100);
    // Forgets the sounds of the opening; a test's effect counts start from zero.
    m_effects.clear();
}

void WoundCareStage::TearDown()
{
    // A finger left down would swallow the next test's first touch.
    up(0, 0);
    engine::Trace::setSink(nullptr);
    FrameStageTest::TearDown();
}

engine::Node* WoundCareStage::bagPicture(int slot) const
{
    // Passes on the scene's answer as it is and reports no failure of its own.
    return woundCare()->bagToolPicture(slot);
}

void WoundCareStage::dragTo(engine::Vec2 from, engine::Vec2 to, float step)
{
    down(from.x, from.y);
    moveTo(from, to, step);
}

void WoundCareStage::moveTo(engine::Vec2 from, engine::Vec2 to, float step)
{
    engine::Vec2 gap = to - from;
    // The step must be above zero, as it divides the length. A 20-point drag with step 8 gives
    // 2.5, so 3 moves of about 6.7 points; rounding up keeps each move within the step.
    int steps = std::max(1, static_cast<int>(std::ceil(std::hypot(gap.x, gap.y) / step)));
    for (int i = 1; i <= steps; ++i)
    {
        // Each point is computed from the start, so rounding does not add up and the last move
        // lands on the target.
        engine::Vec2 at = from + gap * (static_cast<float>(i) / static_cast<float>(steps));
        move(at.x, at.y);
    }
}

int WoundCareStage::framesUntil(const std::function<bool()>& done, int limit)
{
    for (int n = 0; n <= limit; ++n)
    {
        if (done())
            return n;
        frames(1);
    }
    return -1;
}

int WoundCareStage::effectFrame(const std::string& action, const std::string& file, int since) const
{
    // Effects are stored in the order they happened, so the first match is the earliest.
    for (const Effect& effect : m_effects)
        if (effect.frame >= since && effect.action == action && effect.file == file)
            return effect.frame;
    return -1;
}

int WoundCareStage::effectCount(const std::string& action, const std::string& file) const
{
    return static_cast<int>(std::count_if(m_effects.begin(), m_effects.end(),
                                          [&](const Effect& effect)
                                          { return effect.action == action && effect.file == file; }));
}

std::vector<engine::Node*> WoundCareStage::bursts(const std::string& file) const
{
    return picturesShowing(m_layer, file);
}

bool WoundCareStage::settingsShown() const
{
    auto settings = menusShowing(m_layer, "settings.png");
    // The emptiness check must come first, because front() on an empty list is undefined.
    return !settings.empty() && settings.front()->isVisible();
}

} // namespace testsupport
