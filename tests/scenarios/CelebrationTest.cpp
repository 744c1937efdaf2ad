// A treatment scene all done celebrates: a cheer, confetti over the whole window, the patient's
// happiest face and the settings button nudging on; once per completion, and never in the way.

#include "Classes/state/GameState.h"
#include "tests/scenarios/CastStage.h"
#include "tests/scenarios/CheckUpStage.h"
#include "tests/scenarios/GermsAndThornsStage.h"

namespace
{

using namespace testsupport;

/// The item of the one-button menu showing `file`.
engine::Node* buttonShowing(engine::Node* layer, const std::string& file)
{
    // A menu that is not found, or found more than once, fails the test here but does not stop it.
    // With several, the first menu's first item is returned; with none, null, which nudging()
    // takes as still.
    auto menus = menusShowing(layer, file);
    EXPECT_EQ(menus.size(), 1u) << file;
    return menus.empty() || menus[0]->getChildren().empty() ? nullptr : menus[0]->getChildren()[0];
}

bool nudging(const engine::Node* item)
{
    // Any running action counts, so a button still answering a press would pass for a nudging one;
    // the tests let 90 or 120 frames go by before asking.
    return item && item->numberOfRunningActions() > 0;
}

class CheckUpCelebration : public CheckUpStage
{
};

TEST_F(CheckUpCelebration, TheLastCheckUpCheersOnceWithConfettiAndTheHappiestFace)
{
    // Four of the scene's five entries, 0 to 3, must leave it silent; entry 4 below completes the
    // set.
    for (int entry = 0; entry < 4; ++entry)
        context().completeTreatment(entry, 1.2f);
    EXPECT_EQ(effectCount("play", "cheer.mp3"), 0);
    EXPECT_TRUE(bursts("confetti.plist").empty());

    context().completeTreatment(4, 1.2f);
    // The celebration gets a single frame to start.
    frames(1);
    EXPECT_EQ(effectCount("play", "cheer.mp3"), 1);
    auto confetti = bursts("confetti.plist");
    ASSERT_EQ(confetti.size(), 1u);
    EXPECT_GT(confetti[0]->getZOrder(), 700) << "over the board and the light overlay";
    frames(70);
    EXPECT_EQ(partFile(PatientPart::Mouth), "char1_lips17.png") << "the happy face's widest smile";
    shot("celebration");

    // It takes no touch: the lamp answers under the falling confetti.
    tap(700, 950);
    EXPECT_EQ(childrenOfClass(m_layer, "LightGlobalView").size(), 1u);
    context().completeTreatment(4, 1.2f); // done again: nothing new
    frames(1);
    EXPECT_EQ(effectCount("play", "cheer.mp3"), 1);
    EXPECT_EQ(bursts("confetti.plist").size(), 1u);
    ASSERT_GT(framesUntil([&] { return bursts("confetti.plist").empty(); }, 400), 0) << "the confetti is gone";
}

TEST_F(CheckUpCelebration, TheSettingsButtonNudgesUntilPressedAndThenNextDoes)
{
    // Both items are fetched before anything is completed, so the same two pointers are asked
    // before and after the press.
    engine::Node* settings = buttonShowing(m_layer, "settings.png");
    engine::Node* next = buttonShowing(m_layer, "next.png");
    for (int entry = 0; entry < 5; ++entry)
        context().completeTreatment(entry, 1.2f);
    frames(90);
    EXPECT_TRUE(nudging(settings));
    EXPECT_FALSE(nudging(next));
    // Pressing the settings button hands the nudge on to the panel's next button, and the settings
    // button must fall still.
    tap(660, 787);
    frames(120);
    EXPECT_FALSE(nudging(settings));
    EXPECT_TRUE(nudging(next));
}

class CastCelebration : public CastStage
{
};

TEST_F(CastCelebration, TheMedicineCheersAndTheLastSceneNudgesTowardsHome)
{
    // Entry 13 alone sets off this scene's celebration, where the check-up needs five entries.
    context().completeTreatment(13, 1.0f);
    frames(1);
    EXPECT_EQ(effectCount("play", "cheer.mp3"), 1);
    EXPECT_EQ(bursts("confetti.plist").size(), 1u);
    tap(660, 787);
    frames(120);
    // Home is expected to nudge here instead of next, and it is looked up only after the press.
    EXPECT_TRUE(nudging(buttonShowing(m_layer, "home.png")));
}

TEST_F(CastCelebration, ATapDuringTheCheerSilencesTheScissorsButNotTheCheer)
{
    context().completeTreatment(13, 1.0f);
    frames(1);
    ASSERT_EQ(effectCount("play", "cheer.mp3"), 1);
    tap(120, 400); // every touch end in this scene silences the scissors' snipping
    frames(30);
    EXPECT_EQ(effectCount("stop", "cheer.mp3"), 0) << "the child's next tap cut the cheer short";
}

class GermsCelebration : public GermsAndThornsStage
{
};

TEST_F(GermsCelebration, ThePlasterGoingOnSoundsAndCheers)
{
    clearEveryPest();
    EXPECT_EQ(effectCount("play", "cheer.mp3"), 0) << "the pests alone are not the end";
    stroke({543, 182}, {350, 650});
    // The plaster's own sound is expected as soon as the stroke returns, the cheer one frame
    // later.
    EXPECT_EQ(effectCount("play", "plaster on.mp3"), 1);
    frames(1);
    EXPECT_EQ(effectCount("play", "cheer.mp3"), 1);
    EXPECT_EQ(bursts("confetti.plist").size(), 1u);
    frames(60);
    shot("phase4-celebration");
}

} // namespace
