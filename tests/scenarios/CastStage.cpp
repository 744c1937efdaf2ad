/*
 * Drives the cast colouring scene for its tests through taps at fixed points, and hands back what
 * was painted as images. Opening and closing the view each wait until the buttons have finished
 * moving, so a test can touch or check them at once. Images come from the whole screen, the
 * patient's cast alone or the saved file.
 */
#include "tests/scenarios/CastStage.h"

#include "Classes/kit/QelImage.h"
#include "Classes/phases/phase5/CastColouringView.h"
#include "engine/resources/FileUtils.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/RenderTexture.h"
#include "tests/support/Paths.h"

#include <cstdio>

namespace testsupport
{

void CastStage::enterNewScene()
{
    // Must come before the scene is entered, so that a painting saved by an earlier test cannot be
    // taken for this one's.
    std::remove(writablePath("Save_Temp.png").c_str());
    TreatmentStage::enterNewScene();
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
    // Bottles count from 1, five to a row: 4 is tapped at (465, 775) and 10 at (570, 650).
    tap(kX[(k - 1) % 5], k <= 5 ? 775 : 650);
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
    // The clear background leaves alpha 0 wherever the cast draws nothing, which tests use to tell
    // its outline.
    target->begin({0, 0, 0, 0});
    target->visitNode(patientCast());
    target->end();
    return target->newImage();
}

engine::Image CastStage::savedCast() const
{
    engine::Image image;
    std::FILE* file = std::fopen(writablePath("Save_Temp.png").c_str(), "rb");
    // A file not saved yet gives an empty image instead of a load attempt.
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
    // The large cast's lower left corner (93, 205) becomes local (0, 0) and lands on (159, 637);
    // its centre (381, 365) lands on (375, 781).
    return {375 - 288 * 0.75f + local.x * 0.75f, 781 - 160 * 0.9f + local.y * 0.9f};
}

} // namespace testsupport
