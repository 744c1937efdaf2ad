/*
 * Checks what the five treatment scenes have in common: the lamp with its switch and light, the
 * settings panel, the medical bag, the patient's breathing, the zoom and the way from scene to
 * scene. Most tests enter a scene in this process, advance it by frames and look nodes up by the
 * picture they show. The last two run a script through runScenario and judge its trace and dumped
 * scene trees instead. Reports such as ScalePixels and LightSelectionCheck are globals, so a test
 * sets them before the scene or touch that consumes them.
 */
#include "Classes/front/InjurySelection.h"
#include "Classes/phases/CharacterPhase1.h"
#include "Classes/phases/CharacterPhase2.h"
#include "Classes/phases/CharacterPhase3.h"
#include "Classes/phases/CharacterPhase4.h"
#include "Classes/phases/CharacterPhase5.h"
#include "Classes/state/GameState.h"
#include "Classes/treatment/InjuryBoard.h"
#include "Classes/treatment/MedicalBag.h"
#include "Classes/treatment/SettingsPanel.h"
#include "Classes/treatment/TreatmentLamp.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/textures/TextureCache.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "tests/scenarios/FrameScripts.h"
#include "tests/scenarios/FrameStage.h"
#include "tests/support/Paths.h"
#include "tests/support/TraceReader.h"

#include <algorithm>
#include <functional>

namespace
{

using namespace testsupport;

using SceneFactory = std::function<engine::Scene*()>;
// Indexed from 0 while the tests number phases from 1, hence the phase - 1 at each use.
const SceneFactory kPhases[5] = {&CharacterPhase1::scene, &CharacterPhase2::scene, &CharacterPhase3::scene,
                                 &CharacterPhase4::scene, &CharacterPhase5::scene};

class TreatmentFrameTest : public FrameStageTest
{
protected:
    // A wrong count is reported without stopping the test: with several matches the first is
    // returned, with none a null pointer, which callers here dereference unchecked.
    engine::Node* only(const std::vector<engine::Node*>& nodes) const
    {
        EXPECT_EQ(nodes.size(), 1u);
        return nodes.empty() ? nullptr : nodes.front();
    }
    engine::Node* lamp() const { return only(picturesShowing(m_layer, "playarea_light_btn.png")); }
    engine::Node* light() const { return only(picturesShowing(m_layer, "Light_Particals.plist")); }
    // The switch is a menu whose picture changes with its state, so the Off picture is looked for
    // first and the On picture only if that is absent.
    engine::Node* lightSwitch() const
    {
        auto off = menusShowing(m_layer, "playarea_light_btn_Off.png");
        return off.empty() ? only(menusShowing(m_layer, "playarea_light_btn_On.png")) : off.front();
    }
    std::size_t overlays() const { return childrenOfClass(m_layer, "LightGlobalView").size(); }
};

// One phase's lamp layout. The offsets are subtracted from the lamp's position while it is
// dragged; the other positions are where things stand after the release.
struct LampCase
{
    int phase;
    engine::Vec2 grab; // a point on the lamp, clear of the switch and the settings button
    // lightReturn can't be worked out from lightOffset: in phase 1 the lamp's rest less the offset
    // is (541, 802), yet the light returns to (525, 795). The switch does match, as (596, 842) -
    // (42, 16) = (554, 826).
    engine::Vec2 lampRest, switchRest, lightReturn;
    engine::Vec2 switchOffset, lightOffset;
};

// Phase 2 has no row, so the tests that loop over this table don't enter it.
const LampCase kLampCases[] = {
    {1, {700, 950}, {596, 842}, {554, 826}, {525, 795}, {42, 16}, {55, 40}},
    {3, {700, 950}, {596, 842}, {554, 826}, {525, 795}, {42, 16}, {55, 40}},
    {4, {700, 950}, {596, 842}, {554, 826}, {525, 795}, {42, 16}, {71, 47}},
    {5, {740, 960}, {694, 905}, {652, 897}, {647, 847}, {42, 8}, {71, 47}},
};

TEST_F(TreatmentFrameTest, ADraggedLampCarriesItsSwitchAndLightAndIgnoresMovesLeftOf270)
{
    for (const LampCase& c : kLampCases)
    {
        SCOPED_TRACE(c.phase);
        enter(kPhases[c.phase - 1]());
        frames(70);
        down(c.grab.x, c.grab.y);
        move(600, 700);
        EXPECT_EQ(lamp()->getPosition(), engine::Vec2(600, 700));
        // In phase 1 this puts the switch at (558, 684), and the next check puts the light at
        // (545, 660).
        EXPECT_EQ(lightSwitch()->getPosition(), engine::Vec2(600, 700) - c.switchOffset);
        EXPECT_EQ(light()->getPosition(), engine::Vec2(600, 700) - c.lightOffset);
        move(269, 500);
        EXPECT_EQ(lamp()->getPosition(), engine::Vec2(600, 700)) << "a move left of 270 is ignored";
        // The limit itself is allowed: x = 269 is refused and x = 270 moves the lamp.
        move(270, 500);
        EXPECT_EQ(lamp()->getPosition(), engine::Vec2(270, 500));
        up(270, 500);
        EXPECT_EQ(overlays(), 0u) << "a drag is no tap";
        frames(30);
        EXPECT_EQ(lamp()->getPosition(), c.lampRest);
        EXPECT_EQ(lightSwitch()->getPosition(), c.switchRest);
        EXPECT_EQ(light()->getPosition(), c.lightReturn);
    }
}

TEST_F(TreatmentFrameTest, ATapOnTheLampOpensTheOverlayAndItsChoiceColoursTheLight)
{
    for (int phase : {1, 2})
    {
        SCOPED_TRACE(phase);
        enter(kPhases[phase - 1]());
        frames(70);
        // Set by hand so that the clearing by the touch can be seen; left false, the check below
        // would pass without it.
        LightSelectionCheck = true;
        tap(700, 950);
        ASSERT_EQ(overlays(), 1u);
        EXPECT_EQ(childrenOfClass(m_layer, "LightGlobalView")[0]->getZOrder(), 700);
        EXPECT_FALSE(LightSelectionCheck) << "touching the lamp clears the last report";
        frames(30);
        tap(370, 450); // the fifth colour
        frames(31);
        EXPECT_EQ(Light_Color_Tag, 5);
        // The cast is unchecked and relies on the node found by its .plist name being a particle
        // system.
        auto* particles = static_cast<engine::ParticleSystem*>(light());
        // Compares pointers, not pixels: addImage must hand back the texture already cached under
        // that name.
        EXPECT_EQ(particles->getTexture(), engine::TextureCache::getInstance().addImage("05.png"));
        auto change = engine::scheduleSelector(&TreatmentLamp::Light_Texture_Change);
        EXPECT_FALSE(childrenOfClass(m_layer, "TreatmentLamp")[0]->isScheduled(change))
            << "the change stops itself once applied";
    }
}

// The tapped point is the switch's rest position in phase 4, where the light starts out hidden.
TEST_F(TreatmentFrameTest, TheSwitchTurnsTheLightOnAndOff)
{
    enter<CharacterPhase4>();
    frames(70);
    EXPECT_FALSE(light()->isVisible());
    tap(554, 826);
    EXPECT_TRUE(light()->isVisible());
    EXPECT_EQ(menusShowing(m_layer, "playarea_light_btn_On.png").size(), 1u);
    tap(554, 826);
    EXPECT_FALSE(light()->isVisible());
    EXPECT_EQ(menusShowing(m_layer, "playarea_light_btn_Off.png").size(), 1u);
    EXPECT_EQ(overlays(), 0u) << "the switch takes its touch from the lamp under it";
}

TEST_F(TreatmentFrameTest, TheSwitchAnswersAFingerAnywhereInAtLeastNinetyPoints)
{
    // Points 44 from the switch's middle, left and below it, clear of the lamp.
    for (const LampCase& c : kLampCases)
    {
        SCOPED_TRACE(c.phase);
        enter(kPhases[c.phase - 1]());
        frames(100);
        // 44 lies just inside half of the 90 points. The first tap turns the light on and the
        // second turns it off, so each point has to work by itself for both checks to pass.
        tap(c.switchRest.x - 44, c.switchRest.y);
        EXPECT_TRUE(light()->isVisible());
        tap(c.switchRest.x, c.switchRest.y - 44);
        EXPECT_FALSE(light()->isVisible());
    }
}

TEST_F(TreatmentFrameTest, ToolsHidingTheMenusCloseAnOpenPanelAndDisableIt)
{
    auto* layer = enter<CharacterPhase1>();
    frames(70);
    tap(660, 787);
    frames(60);
    ASSERT_EQ(layer->panel().setting_open, 1);
    // Called while the panel is open, the case in which hiding also has to close it.
    layer->panel().menuHidden(true);
    EXPECT_EQ(layer->panel().setting_open, 0);
    auto home = menusShowing(layer, "home.png");
    auto settings = menusShowing(layer, "settings.png");
    ASSERT_EQ(home.size(), 1u);
    EXPECT_FALSE(home[0]->isVisible());
    EXPECT_FALSE(settings[0]->isVisible());
    // A menu's first child is its button. It must be disabled as well as hidden, and the cast
    // depends on that child being a MenuItem.
    EXPECT_FALSE(static_cast<engine::MenuItem*>(home[0]->getChildren().front())->isEnabled());
    // Gives the closing panel time to finish, so that its final position can be checked after the
    // menus are shown again.
    frames(70);
    layer->panel().menuHidden(false);
    EXPECT_TRUE(settings[0]->isVisible());
    EXPECT_EQ(home[0]->getPosition(), engine::Vec2(-660, 2000)) << "the panel went back up";
}

TEST_F(TreatmentFrameTest, ButtonHideTakesTheOpenBagWithTheMenus)
{
    auto* layer = enter<CharacterPhase1>();
    frames(120); // opened, and the closed-bag picture is back
    ASSERT_EQ(layer->bag()->bag_closed, 0);
    // Reaches further than the panel's menuHidden: the bag's button and the tools lying out are
    // hidden along with the settings button.
    layer->button_Hide(true);
    EXPECT_FALSE(only(menusShowing(layer, "setting_close.png"))->isVisible());
    EXPECT_FALSE(only(picturesShowing(layer, "sthethoscope_demo.png"))->isVisible());
    EXPECT_FALSE(only(menusShowing(layer, "settings.png"))->isVisible());
    layer->button_Hide(false);
    EXPECT_TRUE(only(picturesShowing(layer, "sthethoscope_demo.png"))->isVisible());
}

TEST_F(TreatmentFrameTest, ThePatientBreathesEveryFourSecondsInTheCheckUpAndEveryTwoLater)
{
    const float periods[5] = {4.0f, 2.0f, 2.0f, 2.0f, 2.0f};
    for (int phase = 1; phase <= 5; ++phase)
    {
        SCOPED_TRACE(phase);
        enter(kPhases[phase - 1]());
        engine::Node* characterLayer = childrenOfClass(m_layer, "QelLayer").front();
        EXPECT_EQ(characterLayer->getZOrder(), 1);
        // Periods in frames: 240 for the check-up and 120 for the other phases.
        int period = static_cast<int>(periods[phase - 1] * 60);
        // Watch two periods: a breath starts whenever the layer gains an action.
        std::vector<int> starts;
        float topAfterStart = 0;
        std::size_t running = 0;
        // The watch must take in a second start and also the height reading 168 frames after the
        // first. Phase 1 runs 240 + 240 + 10 = 490 frames, the others 120 + 168 + 10 = 298.
        for (int frame = 0; frame < period + std::max(period, 168) + 10; ++frame)
        {
            frames(1);
            // Looks for growth, not for a change from zero, so a breath that begins while the last
            // is still running is counted too.
            if (characterLayer->numberOfRunningActions() > running)
                starts.push_back(frameNow());
            // Updated each frame, also when the number falls, or the next breath would not count
            // as growth.
            running = characterLayer->numberOfRunningActions();
            if (!starts.empty() && frameNow() == starts[0] + 168) // 1.8 s still, 1.0 s up
                topAfterStart = characterLayer->getPosition().y;
        }
        ASSERT_GE(starts.size(), 2u);
        // Compares a frame number with a period directly, which needs frameNow() to start again
        // with each scene entered. One frame either way is accepted.
        EXPECT_NEAR(starts[0], period, 1) << "the first breath one period after the build";
        EXPECT_EQ(starts[1] - starts[0], period);
        EXPECT_FLOAT_EQ(topAfterStart, 3.0f);
    }
}

TEST_F(TreatmentFrameTest, EveryPhaseStartsAtTheReportedZoomAndAnimatesANewReport)
{
    for (int phase = 1; phase <= 5; ++phase)
    {
        SCOPED_TRACE(phase);
        ScalePixels = 80;
        IsScaleWithAnimation = true;
        // A report already waiting at entry is applied at once and its flag cleared: 80 gives a
        // vertical scale of 0.8 without any frame being run.
        enter(kPhases[phase - 1]());
        EXPECT_EQ(m_layer->getAnchorPoint(), engine::Vec2(0.5f, 1.0f));
        EXPECT_FLOAT_EQ(m_layer->getScaleY(), 0.8f);
        EXPECT_FALSE(IsScaleWithAnimation);
        ScalePixels = 50;
        IsScaleWithAnimation = true;
        // A report made while the scene runs is animated instead, and has reached 0.5 after these
        // 31 frames. Only the height changes; the horizontal scale stays 1.
        frames(31);
        EXPECT_FLOAT_EQ(m_layer->getScaleY(), 0.5f);
        EXPECT_FLOAT_EQ(m_layer->getScaleX(), 1.0f);
    }
}

TEST_F(TreatmentFrameTest, GoingOnceAroundTheChainLeavesNoNodeBehind)
{
    // Enters the scene and lets it run 4 s before counting, so that the starting count is of a
    // scene at rest.
    auto settle = [this](engine::Scene* scene)
    {
        enter(scene);
        frames(240);
        return engine::Node::getLiveNodeCount();
    };
    auto aroundTheChain = [this]()
    {
        tap(207, 709); // card 1
        frames(210);
        // Four passes lead from phase 1 to phase 5. Each opens the panel, waits for it and taps
        // the button that goes on to the next phase.
        for (int next = 0; next < 4; ++next)
        {
            tap(660, 787);
            frames(60);
            tap(660, 239);
            frames(120);
        }
        EXPECT_EQ(engine::classNameOf(runningLayer()), "CharacterPhase5");
        tap(660, 787);
        frames(60);
        tap(660, 513); // menu
        frames(240);
        EXPECT_EQ(engine::classNameOf(runningLayer()), "InjurySelection");
    };
    std::int64_t before = settle(InjurySelection::scene());
    aroundTheChain();
    frames(1);
    EXPECT_EQ(engine::Node::getLiveNodeCount(), before);
    // The second lap is held to the same starting count, so a node gained on either lap shows up.
    aroundTheChain();
    frames(1);
    EXPECT_EQ(engine::Node::getLiveNodeCount(), before);
}

TEST(TreatmentPanel, OpeningItSoundsTheButtonOnce)
{
    using namespace framescripts;
    for (int phase : {1, 5})
    {
        SCOPED_TRACE(phase);
        std::string dir = makeTempDir("panel");
        auto run = runScenario(launchToSelection() + selectionToPhase(phase) + "wait 1\n" + openPanel(), dir);
        ASSERT_EQ(run.exitCode, 0) << run.stderrText;
        std::vector<int> frames;
        for (const json& event : run.trace.ofType("effect"))
            if (event["action"] == "play" && event["file"] == "button sound.mp3")
                frames.push_back(event["frame"]);
        ASSERT_FALSE(frames.empty());
        // The last button sound belongs to the panel's opening. Counting how often its frame
        // occurs finds a doubled sound: frames 100, 250, 250 give 2 and fail, while 100, 250 give
        // 1.
        EXPECT_EQ(std::count(frames.begin(), frames.end(), frames.back()), 1);
    }
}

TEST(TreatmentBag, OpensByItselfHalfASecondAfterTheBuildAndShowsOpenUntilTheLastPress)
{
    using namespace framescripts;
    // Counted from the build, the bag opens at frame 30 and its close picture would be due near
    // 113. The press comes near 72 and moves that to about 155. The first dump, near 144, must
    // therefore still show the bag open, and the second, near 162, must show it closed.
    std::string dir = makeTempDir("bag");
    // Into phase 1; the bag is pressed 1.2 s after the scene began, before the auto-opening's
    // close picture would have come back (at 0.5 + 1.38 s).
    std::string script = launchToSelection() + "tap 207 709\nwait 2.7\ntap 82 860\nwait 1.2\n" +
                         dumpTo(dir + "/pressed.json") + "wait 0.3\n" + dumpTo(dir + "/closed.json");
    auto run = runScenario(script, dir);
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    auto scenes = run.trace.ofType("scene");
    ASSERT_EQ(scenes.size(), 3u);
    // The third scene of the trace is phase 1, reached through the tap on card 1; its frame is the
    // zero point for the bag's timing.
    int built = scenes[2]["frame"];
    std::vector<int> presses;
    for (const json& event : run.trace.ofType("effect"))
        if (event["file"] == "Medical Box.m4a")
            presses.push_back(event["frame"]);
    ASSERT_EQ(presses.size(), 2u);
    EXPECT_EQ(presses[0] - built, 30) << "the bag opens by itself 0.5 s after the build";
    // 83 is 1.38 s in frames, rounded up from 82.8. A later press would come after the picture had
    // already changed and prove nothing about the re-arming.
    ASSERT_LT(presses[1], presses[0] + 83) << "the press must come before the first close picture";

    json pressed = readJson(dir + "/pressed.json"), closed = readJson(dir + "/closed.json");
    // Looks the bag up at the very point the script presses, so both must change together if the
    // bag moves.
    const json* bagPressed = findMenuAt(pressed, 82, 860);
    const json* bagClosed = findMenuAt(closed, 82, 860);
    ASSERT_NE(bagPressed, nullptr);
    ASSERT_NE(bagClosed, nullptr);
    EXPECT_EQ(buttonPicture(*bagPressed), "setting_open.png") << "the first bagClose was re-armed by the press";
    EXPECT_EQ(buttonPicture(*bagClosed), "setting_close.png");
    EXPECT_EQ((*bagClosed)["children"][0]["actions"], 1) << "and it shakes";
    // The press closed the bag: the tools slip back in and hide.
    const json* stethoscope = findByFile(closed, "sthethoscope_demo.png");
    ASSERT_NE(stethoscope, nullptr);
    EXPECT_FALSE((*stethoscope)["visible"].get<bool>());
    EXPECT_EQ(positionY(*stethoscope), 845);
}

} // namespace
