/*
 * Drives a treatment scene from a test: it enters the scene, lets it settle, plays finger
 * movements and answers questions about pictures, patient and sounds. SetUp installs a trace sink
 * that copies "effect" events, stamped with the current frame, into m_effects, the list that
 * effectFrame and effectCount search. The lookups start from m_layer, so they describe the scene
 * that runs now. The drag helpers build on one another: stroke calls dragTo, which calls moveTo.
 */
#include "tests/scenarios/TreatmentStage.h"

#include "Classes/kit/QelImage.h"
#include "Classes/treatment/LivePatient.h"
#include "Classes/treatment/ToolContext.h"
#include "engine/core/Trace.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "tests/scenarios/PlayHelpers.h"

#include <algorithm>
#include <cmath>

namespace testsupport
{

namespace
{

// Drops the first and last character but leaves escapes inside the text as they are: the six
// characters "play" with its quotes become play. Other values, and a lone quote, come back
// unchanged.
std::string unquoted(const std::string& json)
{
    if (json.size() >= 2 && json.front() == '"')
        return json.substr(1, json.size() - 2);
    return json;
}

} // namespace

void TreatmentStageBase::SetUp()
{
    FrameStageTest::SetUp();
    // Set before enterScene() so that the sink already listens when the scene starts; enterScene()
    // then clears what the settling frames recorded.
    engine::Trace::setSink(
        [this](const std::string& type, const std::vector<engine::TraceField>& fields)
        {
            if (type != "effect")
                return;
            // Fields may come in any order; a missing one keeps its default, an empty string or
            // false.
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
    enterScene();
}

void TreatmentStageBase::enterScene()
{
    enterNewScene();
    frames(settleFrames());
    m_effects.clear();
}

void TreatmentStageBase::TearDown()
{
    // A finger left down would swallow the next test's first touch.
    up(0, 0);
    // The sink captures this fixture, so it must be gone before the fixture is.
    engine::Trace::setSink(nullptr);
    FrameStageTest::TearDown();
}

engine::Node* TreatmentStageBase::named(const std::string& name) const
{
    // Searches direct children only, and the first match wins. A miss records a failure but
    // returns the layer, so the caller's next dereference still works and the test runs on.
    for (engine::Node* child : m_layer->getChildren())
        if (child->getName() == name)
            return child;
    ADD_FAILURE() << "no node named " << name;
    return m_layer;
}

engine::Node* TreatmentStageBase::bagPicture(int slot) const
{
    if (QelImage* picture = context().bagToolPicture(slot))
        return picture;
    ADD_FAILURE() << "no bag picture in slot " << slot;
    return m_layer;
}

engine::Vec2 TreatmentStageBase::bagPoint(int slot) const
{
    return bagPicture(slot)->getPosition();
}

LivePatient* TreatmentStageBase::patient() const
{
    // Looks exactly two levels down, at the layer's grandchildren.
    for (engine::Node* child : m_layer->getChildren())
        for (engine::Node* inner : child->getChildren())
            if (auto* live = dynamic_cast<LivePatient*>(inner))
                return live;
    return nullptr;
}

std::string TreatmentStageBase::partFile(PatientPart part) const
{
    // Needs a scene with a live patient, as the pointer is used unchecked.
    return patient()->patient().part(part)->getDescriptionFile();
}

void TreatmentStageBase::dragTo(engine::Vec2 from, engine::Vec2 to, float step)
{
    down(from.x, from.y);
    moveTo(from, to, step);
}

void TreatmentStageBase::moveTo(engine::Vec2 from, engine::Vec2 to, float step)
{
    if (step <= 0)
        step = fingerStep();
    engine::Vec2 gap = to - from;
    // Rounding up keeps each move within the step: a gap of (30, 40) is 50 long, and 50 / 8 = 6.25
    // gives 7 moves. A zero gap still makes one move.
    int steps = std::max(1, static_cast<int>(std::ceil(std::hypot(gap.x, gap.y) / step)));
    for (int i = 1; i <= steps && touchesOn(); ++i)
    {
        // Measured from the start each time, so rounding errors don't add up.
        engine::Vec2 at = from + gap * (static_cast<float>(i) / static_cast<float>(steps));
        move(at.x, at.y);
    }
}

void TreatmentStageBase::stroke(engine::Vec2 from, engine::Vec2 to, float step)
{
    dragTo(from, to, step);
    up(to.x, to.y);
}

int TreatmentStageBase::framesUntil(const std::function<bool()>& done, int limit)
{
    // A result of 0 means the condition held before any frame ran.
    for (int n = 0; n <= limit; ++n)
    {
        if (done())
            return n;
        frames(1);
    }
    return -1;
}

int TreatmentStageBase::effectFrame(const std::string& action, const std::string& file, int since) const
{
    // Events are appended as they happen, so the first match is the earliest.
    for (const Effect& effect : m_effects)
        if (effect.frame >= since && effect.action == action && effect.file == file)
            return effect.frame;
    return -1;
}

int TreatmentStageBase::effectCount(const std::string& action, const std::string& file) const
{
    return static_cast<int>(std::count_if(m_effects.begin(), m_effects.end(),
                                          [&](const Effect& effect)
                                          { return effect.action == action && effect.file == file; }));
}

std::vector<engine::Node*> TreatmentStageBase::bursts(const std::string& file, engine::Node* parent) const
{
    return picturesShowing(parent ? parent : m_layer, file);
}

bool TreatmentStageBase::touchesOn() const
{
    return m_layer->isTouchEnabled();
}

bool TreatmentStageBase::settingsShown() const
{
    // Only the first matching menu counts; none at all reads as hidden.
    auto settings = menusShowing(m_layer, "settings.png");
    return !settings.empty() && settings.front()->isVisible();
}

void TreatmentStageBase::shot(const std::string& name)
{
    std::string dir = framescripts::keptShotDir();
    if (!dir.empty())
    {
        EXPECT_TRUE(game().screenshot(dir + "/" + name + ".png")) << name;
    }
}

} // namespace testsupport
