/*
 * Drives the injury board by taps and counted frames, 60 to a second, and checks what the player
 * would see. The usual way in is a scene, a wait of 70 frames and a tap on the small board; the
 * tests then look at the close button, the sparkles and the ticks. Progress reaches the board
 * through the global Injury_Complete, so a test sets its flags before the board is shown. The
 * ticks are read through the global image_tick, which a scene with a board fills with its own
 * nodes.
 */
#include "Classes/treatment/InjuryBoard.h"
#include "Classes/phases/CharacterPhase1.h"
#include "Classes/phases/CharacterPhase2.h"
#include "Classes/phases/CharacterPhase3.h"
#include "Classes/phases/CharacterPhase4.h"
#include "Classes/phases/CharacterPhase5.h"
#include "Classes/state/GameState.h"
#include "engine/scene/Director.h"
#include "engine/ui/Menu.h"
#include "tests/scenarios/FrameStage.h"

#include <functional>

namespace
{

using namespace testsupport;

const char* const kClose = "playarea_injury_complete_close.png";
const char* const kSparkle = "Cavitiy_Find_Particals.plist";

class InjuryBoardTest : public FrameStageTest
{
protected:
    /// Phase 1 with its board slid in, then the small board pressed.
    CharacterPhase1* showPhase1Board()
    {
        auto* layer = enter<CharacterPhase1>();
        // The tap has to wait for the slide, because (655, 312) is where the small board comes to
        // rest.
        frames(70);
        tap(655, 312);
        return layer;
    }
    engine::Menu* closeMenu() const
    {
        // Takes the last match, since a layer can hold several close menus once the board has been
        // shown twice. Null means that no board was shown yet, so a caller must check before using
        // the result.
        auto menus = menusShowing(m_layer, kClose);
        return menus.empty() ? nullptr : static_cast<engine::Menu*>(menus.back());
    }
    int visibleTicks() const
    {
        int count = 0;
        // Reads the ticks of the scene built last, so a scene with a board must have been entered
        // first. A visible tick adds 1 and a hidden one 0.
        for (engine::Node* tick : image_tick)
            count += tick->isVisible();
        return count;
    }
};

TEST_F(InjuryBoardTest, WithNothingDoneTheBoardRevealsNoTickAndCloseStaysEnabled)
{
    showPhase1Board();
    ASSERT_NE(closeMenu(), nullptr);
    // Forty frames outlast the whole reveal: entry 13 is examined in frame 14 and a tick would
    // follow 18 frames later, in frame 32. Close is checked in every frame because a short
    // disabling would be over by the end.
    for (int frame = 0; frame < 40; ++frame)
    {
        EXPECT_TRUE(closeMenu()->isEnabled()) << frame;
        frames(1);
    }
    EXPECT_EQ(visibleTicks(), 0);
    EXPECT_TRUE(picturesShowing(m_layer, kSparkle).empty());
}

TEST_F(InjuryBoardTest, TwoCompletedEntriesShowTheirTicksOneFrameApartAndHoldCloseUntilTheEnd)
{
    Injury_Complete[0] = Injury_Complete[1] = true; // shock machine, thermometer
    auto* layer = showPhase1Board();
    int shown = frameNow();
    // One entry a frame from the next frame on; close is held while a completed one is revealed
    // and works again once all fourteen are examined.
    frames(1);
    // The cursor names the entry to examine next, so after entry 0 it stands at 1.
    EXPECT_EQ(layer->board()->board_cursor, 1);
    EXPECT_FALSE(closeMenu()->isEnabled());
    EXPECT_EQ(picturesShowing(layer, kSparkle).size(), 1u);
    // This makes 14 frames, one for each entry, and close is still held. Only the fifteenth frame
    // finds nothing left, frees the button and sets the cursor back to 0.
    frames(13);
    EXPECT_FALSE(closeMenu()->isEnabled()) << frameNow() - shown;
    frames(1);
    EXPECT_TRUE(closeMenu()->isEnabled()) << "15 frames after the showing";
    EXPECT_EQ(layer->board()->board_cursor, 0);

    // Now 18 frames after the showing. Entry 0 was examined in frame 1, so its tick is due in
    // frame 19, and that of entry 1 in frame 20.
    frames(3); // each tick shows 0.3 s (18 frames) after its frame
    EXPECT_FALSE(image_tick[0]->isVisible());
    frames(1);
    EXPECT_TRUE(image_tick[0]->isVisible());
    EXPECT_FALSE(image_tick[1]->isVisible());
    frames(1);
    EXPECT_TRUE(image_tick[1]->isVisible());
    EXPECT_EQ(image_tick[0]->getPosition(), engine::Vec2(107, 723));
    EXPECT_EQ(image_tick[1]->getPosition(), engine::Vec2(107, 597));
    EXPECT_EQ(visibleTicks(), 2);
    auto sparkles = picturesShowing(layer, kSparkle);
    ASSERT_EQ(sparkles.size(), 2u);
    EXPECT_EQ(sparkles[0]->getPosition(), engine::Vec2(107, 723));
    EXPECT_EQ(sparkles[1]->getPosition(), engine::Vec2(107, 597));
    EXPECT_EQ(sparkles[0]->getZOrder(), 700);
}

TEST_F(InjuryBoardTest, TicksStandFiveToAColumnInBothLayouts)
{
    struct Layout
    {
        int checkwinsize;
        float rows[5];
        float layerY;
    };
    const Layout layouts[] = {{500, {723, 597, 471, 346, 220}, 0}, {1, {698, 587, 478, 366, 255}, 44}};
    const float columns[3] = {107, 305, 502};
    for (const Layout& layout : layouts)
    {
        // Set before the scene is entered, because the layer and its ticks are placed for the
        // layout while the scene is being built.
        checkwinsize = layout.checkwinsize;
        auto* layer = enter<CharacterPhase1>();
        EXPECT_EQ(layer->getPosition().y, layout.layerY);
        // Entries fill a column from the top before the next begins: entry 13 has column 13 / 5 =
        // 2 and row 13 % 5 = 3, which is (502, 346) in the first layout.
        for (int i = 0; i < 14; ++i)
        {
            EXPECT_EQ(image_tick[i]->getPosition(), engine::Vec2(columns[i / 5], layout.rows[i % 5]))
                << "tick " << i << " layout " << layout.checkwinsize;
            EXPECT_EQ(image_tick[i]->getZOrder(), 605);
            EXPECT_EQ(image_tick[i]->getParent(), layer);
        }
    }
}

TEST_F(InjuryBoardTest, ShowingAgainRestartsTheRevealFromTheFirstEntry)
{
    // The blocker of an open board takes every touch, so a second showing comes from the code.
    Injury_Complete[0] = Injury_Complete[1] = true;
    auto* layer = showPhase1Board();
    frames(5);
    EXPECT_EQ(layer->board()->board_cursor, 5);
    layer->board()->InjuryBoard_Show(nullptr);
    // The cursor goes back within the call itself, before another frame has run.
    EXPECT_EQ(layer->board()->board_cursor, 0);
    // Two frames examine entries 0 and 1 again. The two sparkles of the first showing are still in
    // the layer, hence four.
    frames(2);
    EXPECT_EQ(picturesShowing(layer, kSparkle).size(), 4u) << "entries 0 and 1 revealed again";
    EXPECT_EQ(menusShowing(layer, kClose).size(), 2u) << "each showing builds its own close button";
}

TEST_F(InjuryBoardTest, ClosingPutsTheBoardAwayEvenWhileItsCloseButtonIsStillArriving)
{
    showPhase1Board();
    frames(20); // close works from the 15th frame, before its own entry (0.6 s) has begun
    auto blockers = menusShowing(m_layer, "bandaid_bg.png");
    ASSERT_EQ(blockers.size(), 1u);
    tap(664, 866);
    frames(60);
    // The scale belongs to the item inside the menu, not to the menu, so the child is the node to
    // look at.
    engine::Node* closeItem = closeMenu()->getChildren().front();
    EXPECT_EQ(closeItem->getScaleX(), 0.0f) << "the close button must not grow back";
    EXPECT_EQ(picturesShowing(m_layer, "playarea_injury_complete_board.png").back()->getScaleX(), 0.0f);
    EXPECT_FALSE(blockers[0]->isVisible());
    EXPECT_EQ(visibleTicks(), 0);
    // The scene takes touches again: the small board opens a second board.
    tap(655, 312);
    // A closed board leaves its hidden blocker in the layer, so the second showing brings the
    // count to two.
    EXPECT_EQ(menusShowing(m_layer, "bandaid_bg.png").size(), 2u);
}

TEST_F(InjuryBoardTest, OnceClosedTheSceneAnswersAtOnce)
{
    // The board shrinks away under a dimmed backdrop; a tap on the lamp meanwhile still opens
    // the light overlay.
    for (int wait : {18, 36})
    {
        SCOPED_TRACE(wait);
        showPhase1Board();
        frames(90);
        tap(664, 866);
        frames(wait);
        tap(700, 950);
        EXPECT_EQ(childrenOfClass(m_layer, "LightGlobalView").size(), 1u);
    }
}

TEST_F(InjuryBoardTest, ACompletionPulsesAndSparklesTheSmallBoard)
{
    auto* layer = enter<CharacterPhase1>();
    frames(70);
    layer->board()->Injury_CompleteParticle(0);
    auto bursts = picturesShowing(layer, "injury_complete_particle.plist");
    ASSERT_EQ(bursts.size(), 1u);
    EXPECT_EQ(bursts[0]->getPosition(), engine::Vec2(655, 312));
    EXPECT_EQ(bursts[0]->getZOrder(), 700);
    engine::Node* smallBoard = menusShowing(layer, "playarea_injury_complete_smallboard.png").front();
    engine::Node* item = smallBoard->getChildren().front();
    // The pulse is near its peak of 1.3 after 9 frames (0.15 s) and must be back at exactly 1 by
    // frame 41.
    frames(9);
    EXPECT_NEAR(item->getScaleX(), 1.3f, 0.01f);
    frames(32);
    EXPECT_FLOAT_EQ(item->getScaleX(), 1.0f);
}

TEST_F(InjuryBoardTest, EveryPhaseButTheFourthShowsTheTicksOfTheWholeChain)
{
    struct PhaseCase
    {
        int phase;
        std::function<engine::Scene*()> scene;
        bool hasBoard;
    };
    const PhaseCase phases[] = {{2, &CharacterPhase2::scene, true},
                                {3, &CharacterPhase3::scene, true},
                                {4, &CharacterPhase4::scene, false},
                                {5, &CharacterPhase5::scene, true}};
    // One entry from each column of the board: 4 / 5 = 0, 8 / 5 = 1 and 13 / 5 = 2. The flags are
    // set once and must survive all the changes of scene below.
    Injury_Complete[4] = Injury_Complete[8] = Injury_Complete[13] = true;
    for (const PhaseCase& c : phases)
    {
        SCOPED_TRACE(c.phase);
        enter(c.scene());
        frames(70);
        auto smallBoards = menusShowing(m_layer, "playarea_injury_complete_smallboard.png");
        if (!c.hasBoard)
        {
            EXPECT_TRUE(smallBoards.empty());
            continue;
        }
        ASSERT_EQ(smallBoards.size(), 1u);
        EXPECT_EQ(smallBoards[0]->getPosition(), engine::Vec2(655, 312));
        EXPECT_EQ(smallBoards[0]->getZOrder(), 9);
        // A tick with another parent would be left from an earlier scene, and visibleTicks() would
        // then count nodes that are not on show.
        EXPECT_EQ(image_tick[13]->getParent(), m_layer) << "the scene refills image_tick";
        tap(655, 312);
        frames(40);
        EXPECT_EQ(visibleTicks(), 3);
        EXPECT_TRUE(image_tick[4]->isVisible() && image_tick[8]->isVisible() && image_tick[13]->isVisible());
        EXPECT_EQ(image_tick[13]->getPosition(), engine::Vec2(502, 346));
    }
}

TEST_F(InjuryBoardTest, LeavingForTheMainMenuClearsEveryTick)
{
    Injury_Complete[0] = Injury_Complete[3] = Injury_Complete[7] = true;
    enter<CharacterPhase1>();
    frames(70);
    tap(660, 787);
    frames(60);
    tap(660, 650); // home
    frames(90);
    // Stops here if the menu was not reached, as the check for no ticks depends on having passed
    // through it.
    ASSERT_EQ(engine::classNameOf(runningLayer()), "HelloWorld");
    // The test does not clear the flags itself. Going straight from phase to phase keeps them, so
    // an empty board here is owed to the visit to the main menu.
    auto* layer = enter<CharacterPhase2>();
    frames(70);
    tap(655, 312);
    frames(40);
    EXPECT_EQ(visibleTicks(), 0);
    EXPECT_TRUE(picturesShowing(layer, kSparkle).empty());
}

} // namespace
