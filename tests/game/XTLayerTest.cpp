/*
 * Plays scripted touches into a gesture layer and compares what it reports with the expected text.
 * Touches queued by the fixture are delivered in the next frame; the layer then calls its hooks,
 * which the recorder overrides to write down the call and, for gestures, the frame it came in.
 * Timing is counted in frames of the game clock, so results do not depend on how fast the test
 * machine runs.
 */
#include "Classes/kit/XTLayer.h"
#include "engine/scene/Scene.h"
#include "tests/support/DirectorFixture.h"

#include <cstdio>
#include <string>
#include <vector>

namespace
{

using engine::TouchPhase;
using engine::Vec2;

// Whole numbers keep the recorded text free of float noise, so it can be compared exactly.
std::string point(Vec2 p)
{
    char text[48];
    std::snprintf(text, sizeof text, "%.0f,%.0f", p.x, p.y);
    return text;
}

/// Writes down every call the gesture layer makes, gestures with the frame they came in.
class GestureRecorder : public XTLayer
{
public:
    using XTLayer::xtTouchesBegan;
    using XTLayer::xtTouchesEnded;
    using XTLayer::xtTouchesMoved;

    // Holds touches and gestures in one list, which makes their relative order visible; the string
    // below holds gestures alone.
    std::vector<std::string> calls;
    std::string gestures;
    // Times taken inside the point hooks, so that a test can work out the expected speed from the
    // same clock the layer uses.
    int beganAt = 0;
    int endedAt = 0;
    float lastSpeed = 0;
    std::uint64_t firstFrame = 0;

    void xtTouchesBegan(Vec2 p) override
    {
        beganAt = millisecondNow();
        calls.push_back("began " + point(p));
    }
    void xtTouchesMoved(Vec2 p) override { calls.push_back("moved " + point(p)); }
    void xtTouchesEnded(Vec2 p) override
    {
        endedAt = millisecondNow();
        calls.push_back("ended " + point(p));
    }
    void xtTouchesBegan(const std::vector<engine::Touch*>& touches) override { raw("began", touches); }
    void xtTouchesMoved(const std::vector<engine::Touch*>& touches) override { raw("moved", touches); }
    void xtTouchesEnded(const std::vector<engine::Touch*>& touches) override { raw("ended", touches); }
    void xtTapGesture(Vec2 p) override { gesture("tap " + point(p)); }
    void xtDoubleTapGesture(Vec2 p) override { gesture("double " + point(p)); }
    void xtLongTapGesture(Vec2 p) override { gesture("long " + point(p)); }
    void xtSwipeGesture(XTTouchDirection direction, float distance, float speed) override
    {
        // Indexed by the direction's numeric value, so the order here has to match the enum. Speed
        // is kept apart from the text because it depends on measured milliseconds.
        static const char* names[] = {"right", "left", "down", "up"};
        char text[32];
        std::snprintf(text, sizeof text, " %.0f", distance);
        lastSpeed = speed;
        gesture(std::string("swipe ") + names[direction] + text);
    }

private:
    // The director's count is already firstFrame + 1 while the touches of step 0 are handled, so 1
    // is taken off to make that frame number 0.
    int frame() const { return static_cast<int>(engine::Director::getInstance().getFrameCount() - firstFrame) - 1; }
    void gesture(const std::string& what)
    {
        calls.push_back(what);
        if (!gestures.empty())
            gestures += "; ";
        gestures += what + " @" + std::to_string(frame());
    }
    void raw(const char* phase, const std::vector<engine::Touch*>& touches)
    {
        calls.push_back(std::string(phase) + " raw " + std::to_string(touches.size()));
    }
};

// One scripted touch event. Steps have to be listed in rising frame order, because play stops at
// the first one whose frame has not come; a step listed after its frame has passed would block all
// that follow.
struct TouchAt
{
    int frame;
    TouchPhase phase;
    float x, y;
};

class XTLayerTest : public testsupport::DirectorFixture
{
protected:
    void SetUp() override
    {
        DirectorFixture::SetUp();
        m_layer = new GestureRecorder();
        m_layer->setTouchEnabled(true);
        scene()->addChild(m_layer);
        // The scene took its own reference in addChild, so this drops the one from new. Released
        // any earlier, the layer would be destroyed. From here on m_layer is a plain pointer that
        // is valid while the scene holds the layer.
        m_layer->release();
        frames(1);
    }

    /// Plays `steps` (frame numbers counted from 0) and then a second more, so that every pending
    /// tap decision is made.
    void play(const std::vector<TouchAt>& steps)
    {
        // Taken before any frame of the script runs, so gesture frames count from the start of
        // this script and not from the start of the test.
        m_layer->firstFrame = director().getFrameCount();
        int last = steps.empty() ? 0 : steps.back().frame;
        std::size_t next = 0;
        for (int f = 0; f <= last + 60; ++f)
        {
            // All steps of a frame are queued before that frame runs, so a press and a release can
            // share one.
            for (; next < steps.size() && steps[next].frame == f; ++next)
                touch(steps[next].phase, steps[next].x, steps[next].y);
            frames(1);
        }
    }

    GestureRecorder* m_layer = nullptr;
};

const TouchPhase D = TouchPhase::Began;
const TouchPhase M = TouchPhase::Moved;
const TouchPhase U = TouchPhase::Ended;

// A script and the gestures it must give, each with its frame. Taps are decided 15 frames after
// the first release: released at 3, a single tap comes at 18. With a second tap released at 9, the
// double tap still comes at 18, but at the second tap's point. A long tap comes with the release
// itself. A drag of 400 by 400 exceeds both distance limits and still gives nothing, as neither
// direction leads.
struct GestureCase
{
    const char* name;
    std::vector<TouchAt> steps;
    const char* gestures;
};

// Frames are 1/60 s: 15 frames make the 250 ms tap wait, 30 the 500 ms swipe limit, 120 the 2 s long tap.
// The window is 768 x 1024, so 30 % is 230.4 points across and 307.2 points up.
const std::vector<GestureCase> Cases = {
    {"quick wide drag right is a swipe and no tap",
     {{0, D, 100, 500}, {5, M, 250, 500}, {10, U, 400, 500}},
     "swipe right 300 @10"},
    {"quick wide drag left", {{0, D, 600, 500}, {5, M, 450, 500}, {10, U, 300, 500}}, "swipe left 300 @10"},
    {"quick tall drag up", {{0, D, 300, 200}, {5, M, 300, 400}, {10, U, 300, 600}}, "swipe up 400 @10"},
    {"quick tall drag down", {{0, D, 300, 800}, {5, M, 300, 600}, {10, U, 300, 400}}, "swipe down 400 @10"},
    {"240 across is over 30 % of the width",
     {{0, D, 100, 500}, {3, M, 200, 500}, {6, U, 340, 500}},
     "swipe right 240 @6"},
    {"300 up is under 30 % of the height", {{0, D, 300, 200}, {3, M, 300, 350}, {6, U, 300, 500}}, ""},
    {"diagonal drag with equal legs is never a swipe", {{0, D, 100, 100}, {3, M, 300, 300}, {6, U, 500, 500}}, ""},
    {"short quick drag gives neither swipe nor tap", {{0, D, 100, 500}, {3, M, 200, 500}, {6, U, 300, 500}}, ""},
    {"wide drag within 29 frames is a swipe",
     {{0, D, 100, 500}, {15, M, 250, 500}, {29, U, 400, 500}},
     "swipe right 300 @29"},
    {"wide drag over 31 frames is too slow", {{0, D, 100, 500}, {15, M, 250, 500}, {31, U, 400, 500}}, ""},
    {"slow long drag shorter than 2 s gives no tap", {{0, D, 100, 500}, {40, M, 400, 500}, {80, U, 700, 500}}, ""},
    {"single tap is decided 250 ms after the release", {{0, D, 100, 100}, {3, U, 100, 100}}, "tap 100,100 @18"},
    {"release elsewhere without moves is still a tap", {{0, D, 100, 100}, {3, U, 110, 104}}, "tap 110,104 @18"},
    {"two quick taps make one double tap at the second release",
     {{0, D, 100, 100}, {3, U, 100, 100}, {6, D, 120, 110}, {9, U, 120, 110}},
     "double 120,110 @18"},
    {"three quick taps make nothing",
     {{0, D, 100, 100}, {2, U, 100, 100}, {4, D, 100, 100}, {6, U, 100, 100}, {8, D, 100, 100}, {10, U, 100, 100}},
     ""},
    {"taps further apart than the wait are two taps",
     {{0, D, 100, 100}, {3, U, 100, 100}, {20, D, 200, 200}, {23, U, 200, 200}},
     "tap 100,100 @18; tap 200,200 @38"},
    {"a moved release still counts towards a double tap",
     {{0, D, 500, 500}, {2, M, 520, 500}, {4, U, 540, 500}, {8, D, 500, 500}, {10, U, 500, 500}},
     "double 500,500 @19"},
    {"holding 2 s is a long tap and no tap", {{0, D, 300, 300}, {120, U, 300, 300}}, "long 300,300 @120"},
    {"holding just under 2 s is a tap", {{0, D, 300, 300}, {119, U, 300, 300}}, "tap 300,300 @134"},
    {"a long wide drag is a long tap, not a swipe",
     {{0, D, 100, 500}, {60, M, 300, 500}, {125, U, 600, 500}},
     "long 600,500 @125"},
};

TEST_F(XTLayerTest, RecognisesGesturesFromScriptedTouches)
{
    for (const GestureCase& c : Cases)
    {
        SCOPED_TRACE(c.name);
        // The same layer plays every script, so only the text is cleared here. The extra second at
        // the end of play keeps a pending tap of one case from reaching the next.
        m_layer->gestures.clear();
        play(c.steps);
        EXPECT_EQ(m_layer->gestures, c.gestures);
    }
}

TEST_F(XTLayerTest, PlainEventsComeFirstAsAPointThenAsTheRawTouches)
{
    play({{0, D, 100, 500}, {5, M, 250, 500}, {10, U, 400, 500}});
    // A gesture is reported after the last move and before the plain ended calls, so a handler of
    // the release can already know about it.
    std::vector<std::string> expected = {"began 100,500", "began raw 1",   "moved 250,500", "moved raw 1",
                                         "swipe right",   "ended 400,500", "ended raw 1"};
    ASSERT_EQ(m_layer->calls.size(), expected.size());
    // Finding the text at position 0 is a prefix test. It is needed because "swipe right" is
    // recorded with its distance, as "swipe right 300".
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(m_layer->calls[i].rfind(expected[i], 0), 0u) << m_layer->calls[i];

    m_layer->calls.clear();
    play({{0, D, 300, 300}, {120, U, 300, 300}});
    // A long tap takes the same place as a swipe, ahead of the ended calls, and this time the
    // whole list is compared exactly.
    EXPECT_EQ(m_layer->calls, (std::vector<std::string>{"began 300,300", "began raw 1", "long 300,300", "ended 300,300",
                                                        "ended raw 1"}));
}

TEST_F(XTLayerTest, SwipeSpeedIsDistancePerMillisecondOfTheGameClock)
{
    play({{0, D, 100, 500}, {6, M, 200, 500}, {12, U, 400, 500}});
    int elapsed = m_layer->endedAt - m_layer->beganAt;
    // Twelve frames are 200 ms. The clock gives whole milliseconds while a frame lasts 16.67,
    // hence the tolerance of 1.
    EXPECT_NEAR(elapsed, 200, 1);
    // Divides by the measured time and not by 200, since one millisecond of rounding would already
    // upset the comparison. The result is about 1.5 points per millisecond.
    EXPECT_FLOAT_EQ(m_layer->lastSpeed, static_cast<float>(300.0 / elapsed));
}

TEST_F(XTLayerTest, ClockFollowsTheFramesRun)
{
    int before = m_layer->millisecondNow();
    frames(60);
    EXPECT_NEAR(m_layer->millisecondNow() - before, 1000, 1);
}

TEST_F(XTLayerTest, PointsAreInTheLayersNodeSpace)
{
    m_layer->setPosition(100, 50);
    play({{0, D, 300, 300}, {3, U, 300, 300}});
    // The layer's position is taken off the touch point: 300 - 100 = 200 across and 300 - 50 = 250
    // up. Gestures use the same space as plain events.
    EXPECT_EQ(m_layer->calls.front(), "began 200,250");
    EXPECT_EQ(m_layer->gestures, "tap 200,250 @18");
}

TEST_F(XTLayerTest, PressAndReleaseInOneFrameIsASwipeWithFiniteSpeed)
{
    // Both events are delivered in the same frame, so no time passes between them.
    play({{0, D, 100, 500}, {0, U, 400, 500}});
    EXPECT_EQ(m_layer->gestures, "swipe right 300 @0");
    // With no time elapsed the speed equals the distance, as if one millisecond had passed: 300 /
    // 1. A plain division by the elapsed time would give infinity.
    EXPECT_FLOAT_EQ(m_layer->lastSpeed, 300.0f);
}

} // namespace
