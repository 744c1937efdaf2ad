// The cast colouring view through real frames: opening and closing, paint kept inside the cast's
// outline only (on the screen, in "Save_Temp.png" and on the patient's cast), the eraser, and a
// second opening that goes on with the painting.

#include "Classes/kit/QelImage.h"
#include "Classes/kit/QelParticle.h"
#include "Classes/kit/SpriteMask.h"
#include "Classes/phases/phase5/CastColouringView.h"
#include "Classes/phases/phase5/MedicineSpoon.h"
#include "Classes/state/GameState.h"
#include "Classes/state/ViewZoom.h"
#include "Classes/treatment/SettingsPanel.h"
#include "engine/scene/Layer.h"
#include "engine/scene/RenderTexture.h"
#include "tests/scenarios/CastStage.h"
#include "tests/support/LogCapture.h"
#include "tests/support/PixelProbe.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

namespace
{

using testsupport::colorNear;
using testsupport::kCastMiddle;
using testsupport::kOutsideOutline;
using testsupport::kRed;
using testsupport::menusShowing;
using testsupport::picturesShowing;
using testsupport::pixelAt;
using testsupport::pixelAtFromBottom;

engine::Color4B at(const engine::Image& image, engine::Vec2 point)
{
    return pixelAtFromBottom(image, static_cast<int>(point.x), static_cast<int>(point.y));
}

/// A pixel of "Save_Temp.png" (576 x 320, rows top-down) at a design point of the large cast.
engine::Color4B savedAt(const engine::Image& image, engine::Vec2 inView)
{
    return pixelAt(image, static_cast<int>(inView.x) - 93, 525 - static_cast<int>(inView.y));
}

class CastColouringTest : public testsupport::CastStage
{
protected:
    /// Red strokes through the cast's middle and through a corner of its box outside the outline.
    void paintInsideAndOutside()
    {
        pickBottle(4);
        stroke({321, 365}, {441, 365});
        stroke({100, 500}, {140, 500});
    }
};

TEST_F(CastColouringTest, OpensOnTheCastBringsItsButtonsAndPutsTheSceneAway)
{
    openView();
    EXPECT_EQ(view().view_open, 1);
    EXPECT_EQ(view().viewBoard()->getPosition(), engine::Vec2(384, 512));
    ASSERT_NE(Crop_Bg_Belt, nullptr);
    EXPECT_EQ(menusShowing(m_layer, "Color10_Bottle.png").front()->getPosition(), engine::Vec2(570, 650));
    EXPECT_EQ(menusShowing(m_layer, "BTN_Eraser.png").front()->getPosition(), engine::Vec2(200, 110));
    EXPECT_EQ(menusShowing(m_layer, "right_demo.png").front()->getPosition(), engine::Vec2(384, 110));
    // Out of reach: the lamp, the medicine, the board; the settings button ignores touches.
    EXPECT_EQ(picturesShowing(m_layer, "playarea_light_btn.png").front()->getPosition(), engine::Vec2(1000, 953));
    EXPECT_EQ(castScene()->medicine()->bottle()->getPosition(), engine::Vec2(1000, 150));
    auto* settings = static_cast<engine::Layer*>(menusShowing(m_layer, "settings.png").front());
    EXPECT_FALSE(settings->isTouchEnabled());
    tap(660, 787);
    EXPECT_EQ(castScene()->panel().setting_open, 0);

    tick();
    EXPECT_EQ(view().view_open, 0);
    EXPECT_EQ(view().viewBoard()->getPosition(), engine::Vec2(10000, 10000));
    EXPECT_EQ(Crop_Bg_Belt, nullptr);
    EXPECT_EQ(menusShowing(m_layer, "Color10_Bottle.png").front()->getPosition(), engine::Vec2(570, 2000));
    EXPECT_EQ(menusShowing(m_layer, "right_demo.png").front()->getPosition(), engine::Vec2(384, -500));
    EXPECT_EQ(picturesShowing(m_layer, "playarea_light_btn.png").front()->getPosition(), engine::Vec2(694, 900));
    EXPECT_EQ(castScene()->medicine()->bottle()->getPosition(), engine::Vec2(565, 150));
    EXPECT_TRUE(settings->isTouchEnabled());
}

TEST_F(CastColouringTest, ATouchOnTheCastWhileTheViewIsOpenBuildsNothingAgain)
{
    openView();
    engine::Node* mask = Crop_Bg_Belt;
    // The patient's cast lies under the board now; the view's own bottles are elsewhere.
    tap(375, 900);
    EXPECT_EQ(Crop_Bg_Belt, mask);
    EXPECT_EQ(effectCount("play", "button sound.mp3"), 1);
}

TEST_F(CastColouringTest, PaintShowsAndIsKeptOnlyInsideTheCastsOutline)
{
    openView();
    paintInsideAndOutside();
    // Both strokes are in the strokes texture; the mask board hides the one outside the outline.
    engine::Image strokes = view().strokes()->newImage();
    EXPECT_TRUE(colorNear(at(strokes, kCastMiddle), kRed, 2));
    EXPECT_TRUE(colorNear(at(strokes, kOutsideOutline), kRed, 2));
    frames(120); // the star trail's last sparkles have faded
    engine::Image shown = screen();
    EXPECT_TRUE(colorNear(at(shown, kCastMiddle), kRed, 2));
    EXPECT_FALSE(colorNear(at(shown, kOutsideOutline), kRed, 60));

    tick();
    engine::Image saved = savedCast();
    ASSERT_EQ(saved.getWidth(), 576);
    ASSERT_EQ(saved.getHeight(), 320);
    EXPECT_TRUE(colorNear(savedAt(saved, kCastMiddle), kRed, 2));
    EXPECT_EQ(savedAt(saved, kOutsideOutline).a, 0);
    // Unpainted plaster stays plaster.
    EXPECT_EQ(savedAt(saved, {381, 300}).a, 255);
    EXPECT_FALSE(colorNear(savedAt(saved, {381, 300}), kRed, 60));

    engine::Image onHead = patientCastAlone();
    EXPECT_TRUE(colorNear(at(onHead, onPatient(kCastMiddle)), kRed, 3));
    EXPECT_EQ(at(onHead, onPatient(kOutsideOutline)).a, 0);
    EXPECT_EQ(patientCast()->getPosition(), engine::Vec2(375, 781));
    EXPECT_EQ(patientCast()->getScaleX(), 0.75f);
    EXPECT_EQ(patientCast()->getScaleY(), 0.9f);
}

TEST_F(CastColouringTest, UnderAViewZoomThePaintLandsUnderTheFinger)
{
    openView();
    pickBottle(4);
    ScalePixels = 90;
    applyViewZoomAtOnce(m_layer);
    // The finger on the drawn cast: the layer is drawn squeezed towards the top.
    auto drawn = [&](engine::Vec2 point) { return m_layer->convertToWorldSpace(point); };
    stroke(drawn({321, 365}), drawn({441, 365}));
    engine::Image strokes = view().strokes()->newImage();
    EXPECT_TRUE(colorNear(at(strokes, kCastMiddle), kRed, 2));
    EXPECT_EQ(at(strokes, drawn(kCastMiddle)).a, 0) << "none where the raw touch was";
}

TEST_F(CastColouringTest, EachPaintingStrokeBrushesWithOneLoopStoppedAtItsEnd)
{
    openView();
    pickBottle(4);
    m_effects.clear();
    stroke({700, 700}, {720, 720});
    EXPECT_EQ(effectCount("play", "brush.mp3"), 0) << "off the cast nothing is painted";
    for (int n = 1; n <= 2; ++n)
    {
        SCOPED_TRACE(n);
        dragTo({321, 365}, {441, 365});
        EXPECT_EQ(effectCount("play", "brush.mp3"), n);
        EXPECT_TRUE(m_effects.back().loop || m_effects.back().file != "brush.mp3");
        EXPECT_EQ(effectCount("stop", "brush.mp3"), n - 1) << "it sounds while the stroke goes on";
        up(441, 365);
        EXPECT_EQ(effectCount("stop", "brush.mp3"), n);
    }
    dragTo({321, 365}, {441, 365});
    enterNewScene(); // the scene left mid-stroke
    EXPECT_EQ(effectCount("stop", "brush.mp3"), 3) << "a loop must not outlive its scene";
}

TEST_F(CastColouringTest, ABrushOffTheCastPaintsNothingAndLeavesTheTrail)
{
    openView();
    pickBottle(4);
    stroke({700, 700}, {720, 720});
    engine::Image strokes = view().strokes()->newImage();
    EXPECT_EQ(at(strokes, {710, 710}).a, 0);
    EXPECT_EQ(view().trail()->getPosition(), engine::Vec2(10000, 10000));
}

TEST_F(CastColouringTest, TheEraserStartsAfreshAndNothingPaintsUntilABottleIsPicked)
{
    openView();
    paintInsideAndOutside();
    erase();
    EXPECT_EQ(view().fresh_start, 1);
    EXPECT_EQ(castScene()->castState().colour_active, 0);
    EXPECT_EQ(at(view().strokes()->newImage(), kCastMiddle).a, 0);
    stroke({321, 365}, {441, 365});
    EXPECT_EQ(at(view().strokes()->newImage(), kCastMiddle).a, 0);
    EXPECT_FALSE(colorNear(at(screen(), kCastMiddle), kRed, 60));
}

TEST_F(CastColouringTest, ASecondOpeningGoesOnWithThePaintingAndAfterTheEraserStartsPlain)
{
    openView();
    paintInsideAndOutside();
    tick();
    openView();
    EXPECT_EQ(at(view().strokes()->newImage(), kCastMiddle).a, 0); // fresh strokes
    EXPECT_TRUE(colorNear(at(screen(), kCastMiddle), kRed, 3));    // over the painted cast
    // The patient's cast keeps its painting until the next tick, even after the eraser.
    erase();
    EXPECT_FALSE(colorNear(at(screen(), kCastMiddle), kRed, 60));
    EXPECT_TRUE(colorNear(at(patientCastAlone(), onPatient(kCastMiddle)), kRed, 3));
    tick();
    EXPECT_FALSE(colorNear(at(patientCastAlone(), onPatient(kCastMiddle)), kRed, 60));
    openView();
    EXPECT_FALSE(colorNear(at(screen(), kCastMiddle), kRed, 60));
}

TEST_F(CastColouringTest, ReopeningRightAfterTheTickKeepsTheBoardUnderTheNewView)
{
    openView();
    tap(384, 110);
    frames(10);
    // The closing board is still waiting to fly out when the cast is touched again, above the
    // bottles that are still leaving.
    tap(375, 900);
    frames(90);
    EXPECT_EQ(view().view_open, 1);
    EXPECT_EQ(view().viewBoard()->getPosition(), engine::Vec2(384, 512));
}

TEST_F(CastColouringTest, AFailedSaveLeavesTheLastFileWholeAndThePatientPainted)
{
    openView();
    tick();
    engine::Image before = savedCast();
    ASSERT_FALSE(before.isEmpty());
    // The atomic write's temporary name taken by a folder: the write cannot even start.
    std::string blocker = writablePath("Save_Temp.png.tmp" + std::to_string(::getpid()));
    ASSERT_EQ(::mkdir(blocker.c_str(), 0700), 0);
    openView();
    paintInsideAndOutside();
    testsupport::LogCapture log;
    tick();
    ::rmdir(blocker.c_str());

    EXPECT_EQ(savedCast().getData(), before.getData());
    EXPECT_TRUE(colorNear(at(patientCastAlone(), onPatient(kCastMiddle)), kRed, 3));
    EXPECT_EQ(view().view_open, 0);
    ASSERT_EQ(log.errors().size(), 1u);
    EXPECT_NE(log.errors().front().find("Save_Temp.png"), std::string::npos);
}

} // namespace
