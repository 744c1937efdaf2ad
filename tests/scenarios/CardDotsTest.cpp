// The dots on the injury cards fill as the card's treatments are done within the series.

#include "Classes/front/HelloWorld.h"
#include "Classes/front/InjurySelection.h"
#include "Classes/state/GameState.h"
#include "tests/scenarios/FrameStage.h"

#include <string>

namespace
{

using namespace testsupport;

class CardDotsTest : public FrameStageTest
{
protected:
    /// The filled dots standing on the card that shows `card`.
    std::size_t filledOn(const std::string& card) const
    {
        auto cards = picturesShowing(m_layer, card);
        EXPECT_EQ(cards.size(), 1u);
        return cards.empty() ? 0 : picturesShowing(cards[0], "card_dot.png").size();
    }
};

TEST_F(CardDotsTest, EachCardFillsADotPerTreatmentDone)
{
    // Two check-ups, every brain cleaning, nothing of the wound care, one group of pests.
    Injury_Complete[1] = Injury_Complete[4] = true;
    for (int entry = 5; entry <= 8; ++entry)
        Injury_Complete[entry] = true;
    Injury_Complete[13] = true; // the cast scene has no card
    Pests_Complete[2] = true;
    enter<InjurySelection>();
    frames(200);
    EXPECT_EQ(filledOn("phase1.png"), 2u);
    EXPECT_EQ(filledOn("phase2.png"), 4u);
    EXPECT_EQ(filledOn("phase3.png"), 0u);
    EXPECT_EQ(filledOn("phase4.png"), 1u);
}

TEST_F(CardDotsTest, TheMainMenuStartsANewSeriesWithEveryDotEmpty)
{
    Injury_Complete[9] = true;
    Pests_Complete[0] = true;
    enter<HelloWorld>();
    enter<InjurySelection>();
    frames(200);
    EXPECT_EQ(filledOn("phase3.png"), 0u);
    EXPECT_EQ(filledOn("phase4.png"), 0u);
}

} // namespace
