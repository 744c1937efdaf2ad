#include "tests/scenarios/GermsAndThornsStage.h"

#include "Classes/kit/QelImage.h"
#include "Classes/phases/phase4/BlueGerms.h"
#include "Classes/phases/phase4/Plaster.h"
#include "Classes/phases/phase4/SmallGerms.h"
#include "Classes/phases/phase4/Thorns.h"
#include "engine/core/Trace.h"
#include "engine/scene/Layer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace testsupport
{

namespace
{

using engine::Vec2;

std::string unquoted(const std::string& json)
{
    if (json.size() >= 2 && json.front() == '"')
        return json.substr(1, json.size() - 2);
    return json;
}

} // namespace

void GermsAndThornsStage::SetUp()
{
    FrameStageTest::SetUp();
    engine::Trace::setSink(
        [this](const std::string& type, const std::vector<engine::TraceField>& fields)
        {
            if (type != "effect")
                return;
            Effect effect{frameNow(), "", ""};
            for (const engine::TraceField& field : fields)
                if (field.key == "action")
                    effect.action = unquoted(field.json);
                else if (field.key == "file")
                    effect.file = unquoted(field.json);
            m_effects.push_back(effect);
        });
    enter<CharacterPhase4>();
}

void GermsAndThornsStage::TearDown()
{
    // A finger left down would swallow the next test's first touch.
    up(0, 0);
    engine::Trace::setSink(nullptr);
    FrameStageTest::TearDown();
}

engine::Node* GermsAndThornsStage::patientLayer() const
{
    return phase()->brainTop().part(BrainTopView::Body)->getParent();
}

std::vector<const engine::Node*> GermsAndThornsStage::pests() const
{
    std::vector<const engine::Node*> all;
    for (int i = 1; i <= SmallGerms::kCount; ++i)
        all.push_back(phase()->smallGerms()->germ(i));
    for (int i = 0; i < BlueGerms::kCount; ++i)
        all.push_back(phase()->blueGerms()->germ(i));
    for (int i = 1; i <= Thorns::kCount; ++i)
        all.push_back(phase()->thorns()->thorn(i));
    return all;
}

engine::Vec2 GermsAndThornsStage::grip(const engine::Node* pest)
{
    for (int frame = 0; frame < 120; ++frame, frames(1))
    {
        engine::Rect box = pest->boundingBox();
        engine::Vec2 middle(box.getMidX(), box.getMidY());
        bool found = false;
        engine::Vec2 best;
        for (float x = box.getMinX() + 1; x < box.getMaxX(); x += 3)
            for (float y = box.getMinY() + 1; y < box.getMaxY(); y += 3)
            {
                engine::Vec2 at(x, y);
                bool alone = true;
                for (const engine::Node* other : pests())
                    alone = alone && (other == pest || !other->boundingBox().containsPoint(at));
                if (alone && (!found || (at - middle).length() < (best - middle).length()))
                    best = at, found = true;
            }
        if (found)
            return best;
    }
    ADD_FAILURE() << "no point touches that pest alone at " << pest->getPosition().x << " " << pest->getPosition().y;
    return pest->getPosition();
}

void GermsAndThornsStage::moveTo(engine::Vec2 from, engine::Vec2 to, float step)
{
    engine::Vec2 gap = to - from;
    int steps = std::max(1, static_cast<int>(std::ceil(std::hypot(gap.x, gap.y) / step)));
    for (int i = 1; i <= steps; ++i)
    {
        engine::Vec2 at = from + gap * (static_cast<float>(i) / static_cast<float>(steps));
        move(at.x, at.y);
    }
}

void GermsAndThornsStage::stroke(engine::Vec2 from, engine::Vec2 to, float step)
{
    down(from.x, from.y);
    moveTo(from, to, step);
    up(to.x, to.y);
}

int GermsAndThornsStage::framesUntil(const std::function<bool()>& done, int limit)
{
    for (int n = 0; n <= limit; ++n)
    {
        if (done())
            return n;
        frames(1);
    }
    return -1;
}

int GermsAndThornsStage::effectFrame(const std::string& action, const std::string& file, int since) const
{
    for (const Effect& effect : m_effects)
        if (effect.frame >= since && effect.action == action && effect.file == file)
            return effect.frame;
    return -1;
}

int GermsAndThornsStage::effectCount(const std::string& action, const std::string& file) const
{
    return static_cast<int>(std::count_if(m_effects.begin(), m_effects.end(),
                                          [&](const Effect& effect)
                                          { return effect.action == action && effect.file == file; }));
}

std::vector<engine::Node*> GermsAndThornsStage::stars() const
{
    return picturesShowing(m_layer, "starsExplosion.plist");
}

void GermsAndThornsStage::popAllSmallGerms()
{
    for (int i = 1; i <= SmallGerms::kCount; ++i)
    {
        engine::Vec2 at = grip(phase()->smallGerms()->germ(i));
        tap(at.x, at.y);
    }
}

void GermsAndThornsStage::pullOffBlueGerm(int i)
{
    // Down and away from the brain's middle; 250 points pull it off.
    engine::Vec2 from = grip(phase()->blueGerms()->germ(i));
    engine::Vec2 to = from + engine::Vec2(i < 3 ? -150.0f : 150.0f, -200.0f);
    stroke(from, to, 10);
}

void GermsAndThornsStage::pullOffAllBlueGerms()
{
    for (int i = 0; i < BlueGerms::kCount; ++i)
        pullOffBlueGerm(i);
}

void GermsAndThornsStage::pullOutThorn(int i)
{
    engine::Vec2 from = grip(phase()->thorns()->thorn(i));
    stroke(from, from + engine::Vec2(0, 55), 5);
}

void GermsAndThornsStage::pullOutAllThorns()
{
    for (int i = 1; i <= Thorns::kCount; ++i)
        pullOutThorn(i);
}

void GermsAndThornsStage::clearEveryPest()
{
    for (int i : {1, 5})
    {
        Vec2 at = grip(phase()->smallGerms()->germ(i));
        tap(at.x, at.y);
    }
    pullOffAllBlueGerms();
    pullOutAllThorns();
    for (int i : {2, 3, 4, 6})
    {
        Vec2 at = grip(phase()->smallGerms()->germ(i));
        tap(at.x, at.y);
    }
    QelImage* plaster = phase()->plaster()->plaster();
    ASSERT_GT(framesUntil([&] { return plaster->getPosition() == Vec2(543, 182); }, 400), 0);
}

void GermsAndThornsStage::shot(const std::string& name)
{
    const char* dir = std::getenv("QUILLON_TOOL_SHOTS");
    if (dir)
    {
        EXPECT_TRUE(game().screenshot(std::string(dir) + "/" + name + ".png")) << name;
    }
}

} // namespace testsupport
