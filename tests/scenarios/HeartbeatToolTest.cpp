/*
 * Plays the heartbeat probe from its bag slot and checks its two outcomes. Released on marker B,
 * it locks touches and starts a timed run of monitor, trace and completion, which the first test
 * follows by frame counts at 60 a second. On marker A nothing starts, and the release puts the
 * probe away. Each check depends on the frames run before it, so an added frame shifts the later
 * ones.
 */
#include "Classes/state/GameState.h"
#include "engine/scene/Node.h"
#include "tests/scenarios/CheckUpStage.h"

#include <set>
#include <string>

namespace
{

using engine::Vec2;
using testsupport::BagX;
using testsupport::SlotY;

// Slot 2 is the same index that Injury_Complete and bagPicture use for this tool below.
const Vec2 kSlot{BagX, SlotY[2]};
/// The finger that puts the probe's contact point on marker B, and on marker A.
const Vec2 kOnMarkerB{240, 157};
const Vec2 kOnMarkerA{49, 150};
const Vec2 kProbeStart{100, 425};

class HeartbeatTool : public testsupport::CheckUpStage
{
protected:
    engine::Node* probe() const { return named("probe"); }
    engine::Node* screen() const { return named("monitor screen"); }
    engine::Node* stand() const { return named("monitor stand"); }
};

TEST_F(HeartbeatTool, OnMarkerBTheMonitorComesDownAndShowsATraceForSixSeconds)
{
    down(kSlot.x, kSlot.y);
    EXPECT_EQ(checkUp()->heartbeatMonitor().heartbeat_state, 1);
    EXPECT_EQ(probe()->getPosition(), kProbeStart);
    EXPECT_EQ(named("probe marker A")->getPosition(), Vec2(284, 240));
    EXPECT_EQ(named("probe marker B")->getPosition(), Vec2(475, 247));
    EXPECT_TRUE(named("probe marker A")->isVisible());

    moveTo(kSlot, kOnMarkerB);
    // Taken before the release, so the later times count from the last move, which puts the probe
    // on the marker.
    const int snap = frameNow();
    up(kOnMarkerB.x, kOnMarkerB.y);
    ASSERT_FALSE(touchesOn());
    EXPECT_EQ(checkUp()->heartbeatMonitor().heartbeat_state, 2);
    EXPECT_EQ(probe()->getPosition(), Vec2(244, 160));
    EXPECT_EQ(named("probe marker B")->getPosition(), Vec2(10000, 10000));

    // Takes off the frames the release has already used: if it took one, 35 more lead to frame 36,
    // which is 0.6 s after the snap.
    frames(36 - (frameNow() - snap));
    EXPECT_EQ(screen()->getPosition(), Vec2(616, 2000)) << "the monitor waits 0.6 s";
    frames(60);
    EXPECT_EQ(screen()->getPosition(), Vec2(616, 143)) << "and slides all the way down in 1 s";
    EXPECT_EQ(stand()->getPosition(), Vec2(608, 604));

    // The sound marks the start of the trace. At frame 90 it comes 6 frames before the monitor's
    // position was checked at frame 96.
    const int trace = effectFrame("play", "xray sound effect.mp3");
    EXPECT_EQ(trace - snap, 90) << "the trace starts 1.5 s after the snap";
    EXPECT_FALSE(m_effects.back().loop) << "its sound plays once";
    std::set<std::string> shown;
    // Stepping one frame at a time catches each picture change; the set keeps each name once.
    for (int i = 0; i < 60; ++i)
    {
        frames(1);
        shown.insert(screen()->getDescriptionFile());
    }
    EXPECT_EQ(shown.size(), 3u) << "the three trace pictures take turns";

    ASSERT_GT(framesUntil([&] { return Injury_Complete[2]; }), 0);
    const int complete = frameNow();
    // 360 frames are the six seconds of the trace, at whose end the injury counts as complete.
    EXPECT_EQ(complete - trace, 360);
    EXPECT_EQ(effectCount("play", "xray sound effect.mp3"), 1);
    auto burst = bursts("starsExplosion.plist");
    ASSERT_EQ(burst.size(), 1u);
    EXPECT_EQ(burst[0]->getPosition(), Vec2(616, 143));
    EXPECT_EQ(burst[0]->getZOrder(), 300);

    frames(90);
    EXPECT_EQ(screen()->getPosition(), Vec2(616, 2000)) << "the monitor has gone back up";
    ASSERT_GT(framesUntil([&] { return touchesOn(); }), 0);
    EXPECT_EQ(frameNow() - complete, 96) << "back in the bag 1.6 s after";
    EXPECT_EQ(bagPicture(2)->getDescriptionFile(), "heartbeat_demo.png");
    EXPECT_EQ(probe()->getPosition(), kProbeStart);
    EXPECT_FALSE(probe()->isVisible());
    // Touches return before the tool is fully put away: 24 frames later, 120 after completion, the
    // state is 0 and the probe is parked far off screen.
    frames(24);
    EXPECT_EQ(checkUp()->heartbeatMonitor().heartbeat_state, 0);
    EXPECT_EQ(probe()->getPosition(), Vec2(10000, 10000));
}

TEST_F(HeartbeatTool, MarkerAOnlyShowsTheWayAndAReleaseSendsTheProbeBack)
{
    dragTo(kSlot, kOnMarkerA);
    EXPECT_EQ(checkUp()->heartbeatMonitor().heartbeat_state, 1);
    // Unlike marker B, marker A leaves touches on and the state at 1, so the drag could still go
    // on.
    EXPECT_TRUE(touchesOn());
    up(kOnMarkerA.x, kOnMarkerA.y);
    EXPECT_EQ(checkUp()->heartbeatMonitor().heartbeat_state, 0);
    EXPECT_FALSE(named("probe marker A")->isVisible());
    EXPECT_FALSE(named("probe marker B")->isVisible());
    // 18 frames are the 0.3 s the probe needs to get back to its start and be hidden.
    frames(18);
    EXPECT_EQ(probe()->getPosition(), kProbeStart);
    EXPECT_FALSE(probe()->isVisible());
    EXPECT_TRUE(settingsShown()) << "put away 0.3 s after the release";
    EXPECT_EQ(bagPicture(2)->getDescriptionFile(), "heartbeat_demo.png");
    EXPECT_FALSE(Injury_Complete[2]);
}

} // namespace
