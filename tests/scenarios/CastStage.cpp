#include "tests/scenarios/CastStage.h"

#include "Classes/kit/QelImage.h"
#include "Classes/phases/phase5/CastColouringView.h"
#include "engine/core/Trace.h"
#include "engine/resources/FileUtils.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/RenderTexture.h"
#include "tests/support/Paths.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace testsupport
{

namespace
{

std::string unquoted(const std::string& json)
{
    if (json.size() >= 2 && json.front() == '"')
        return json.substr(1, json.size() - 2);
    return json;
}

void recordTrace(std::vector<CastStage::Effect>& effects, const std::string& type,
                 const std::vector<engine::TraceField>& fields)
{
    if (type != "effect")
        return;
    CastStage::Effect effect{"", "", false};
    for (const engine::TraceField& field : fields)
        if (field.key == "action")
            effect.action = unquoted(field.json);
        else if (field.key == "file")
            effect.file = unquoted(field.json);
        else if (field.key == "loop")
            effect.loop = field.json == "true";
    effects.push_back(effect);
}

} // namespace

void CastStage::SetUp()
{
    FrameStageTest::SetUp();
    std::remove(writablePath("Save_Temp.png").c_str());
    engine::Trace::setSink([this](const std::string& type, const std::vector<engine::TraceField>& fields)
                           { recordTrace(m_effects, type, fields); });
    enter<CharacterPhase5>();
    // The board's stick slides in for a second.
    frames(70);
    m_effects.clear();
}

void CastStage::TearDown()
{
    up(0, 0);
    engine::Trace::setSink(nullptr);
    FrameStageTest::TearDown();
}

CastColouringView& CastStage::view() const
{
    return *castScene()->colouringView();
}

void CastStage::openView()
{
    tap(375, 781);
    // The tick, the last to come, has arrived 1.4 s after the opening.
    frames(90);
}

void CastStage::pickBottle(int k)
{
    static const float kX[5] = {150, 255, 360, 465, 570};
    tap(kX[(k - 1) % 5], k <= 5 ? 775 : 650);
}

void CastStage::moveAlong(engine::Vec2 from, engine::Vec2 to, float step)
{
    engine::Vec2 gap = to - from;
    int steps = std::max(1, static_cast<int>(std::ceil(std::hypot(gap.x, gap.y) / step)));
    for (int i = 1; i <= steps; ++i)
    {
        engine::Vec2 at = from + gap * (static_cast<float>(i) / static_cast<float>(steps));
        move(at.x, at.y);
    }
}

void CastStage::stroke(engine::Vec2 from, engine::Vec2 to, float step)
{
    down(from.x, from.y);
    moveAlong(from, to, step);
    up(to.x, to.y);
}

void CastStage::tick()
{
    tap(384, 110);
    // The tick, the last to go, has left 1.4 s later.
    frames(90);
}

void CastStage::erase()
{
    tap(200, 110);
}

engine::Image CastStage::screen()
{
    std::string path = writablePath("cast-stage-screen.png");
    engine::Image image;
    if (game().screenshot(path))
        image.loadFile(path);
    std::remove(path.c_str());
    return image;
}

engine::Image CastStage::patientCastAlone() const
{
    auto* target = engine::RenderTexture::create(768, 1024);
    target->begin({0, 0, 0, 0});
    target->visitNode(patientCast());
    target->end();
    return target->newImage();
}

engine::Image CastStage::savedCast() const
{
    engine::Image image;
    std::FILE* file = std::fopen(writablePath("Save_Temp.png").c_str(), "rb");
    if (!file)
        return image;
    std::fclose(file);
    image.loadFile(writablePath("Save_Temp.png"));
    return image;
}

std::string CastStage::writablePath(const std::string& name) const
{
    return engine::FileUtils::getInstance().getWritablePath() + name;
}

engine::Vec2 CastStage::onPatient(engine::Vec2 inView)
{
    // The large cast is 576 x 320 at (381, 365); the patient's is the same picture at
    // (375, 781), 0.75 by 0.9.
    engine::Vec2 local = inView - engine::Vec2(381 - 288, 365 - 160);
    return {375 - 288 * 0.75f + local.x * 0.75f, 781 - 160 * 0.9f + local.y * 0.9f};
}

int CastStage::effectCount(const std::string& action, const std::string& file) const
{
    return static_cast<int>(std::count_if(m_effects.begin(), m_effects.end(),
                                          [&](const Effect& effect)
                                          { return effect.action == action && effect.file == file; }));
}

} // namespace testsupport
