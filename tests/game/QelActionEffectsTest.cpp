/*
 * Plays each entry effect on a sprite and samples its position or scale at chosen frames. The
 * fixture puts the sprite at (300, 400), which the slides treat as their rest, and the
 * parameterised test covers the eight slides from one table. The remaining tests cover shake,
 * jelly, pulse, a missing duration and an unknown effect. Times turn into frames at 60 to the
 * second, so 0.25 s is 15 frames.
 */
#include "Classes/kit/QelActionEffects.h"
#include "Classes/kit/QelActions.h"
#include "Classes/state/Layout.h"
#include "engine/actions/Easing.h"
#include "engine/scene/Sprite.h"
#include "tests/support/DirectorFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace
{

using engine::Vec2;

class EntryEffects : public testsupport::DirectorFixture
{
protected:
    void SetUp() override
    {
        // The base set-up comes first because the sprite is added to the scene that the fixture
        // provides.
        DirectorFixture::SetUp();
        sprite = engine::Sprite::create();
        sprite->setPosition(300, 400);
        scene()->addChild(sprite);
    }
    void TearDown() override
    {
        DirectorFixture::TearDown();
        // Some tests change the design resolution of the director's view. Putting it back keeps
        // later tests from inheriting their layout factors.
        director().getView().setDesignResolutionSize(engine::Size(768, 1024), engine::ResolutionPolicy::ExactFit);
    }
    /// Frames until the sprite runs nothing (at most `limit`).
    int framesUntilIdle(int limit)
    {
        for (int frame = 1; frame <= limit; ++frame)
        {
            frames(1);
            if (sprite->numberOfRunningActions() == 0)
                return frame;
        }
        // No frame count can equal -1, so an effect that outlasts the limit fails the caller's
        // comparison.
        return -1;
    }

    engine::Sprite* sprite = nullptr;
};

// A slide of 1 s after a wait of 0.25 s, sampled halfway (frame 45) and at its end (frame 75):
// the slides in come back with an overshoot, except from the right, which bounces and never
// passes its rest; the slides out pull back first and end one window away.
struct SlideCase
{
    const char* name;
    ActionEffects effect;
    Vec2 placed; // offset from the rest position at the call
    Vec2 travel; // from the placed position to the end
    double (*curve)(double);
};

class Slides : public EntryEffects, public ::testing::WithParamInterface<SlideCase>
{
};

TEST_P(Slides, WaitThenMoveWithTheirEase)
{
    const SlideCase& c = GetParam();
    QelActionEffects::QelEntryAction(sprite, 1.0f, 0.25f, c.effect);
    const Vec2 start = Vec2(300, 400) + c.placed;
    // The offset is applied within the call, before any frame runs, so the sprite does not show at
    // its rest while it waits.
    EXPECT_EQ(sprite->getPosition(), start) << "placed at once";
    frames(14);
    EXPECT_EQ(sprite->getPosition(), start) << "still waiting";
    // 14 + 31 = 45 frames: 15 of waiting and 30 of the 60 that the slide takes, hence the curve at
    // 0.5. Another 30 reach the end at frame 75.
    frames(31);
    const double eased = c.curve(0.5);
    EXPECT_NEAR(sprite->getPosition().x, start.x + c.travel.x * eased, 1e-2);
    EXPECT_NEAR(sprite->getPosition().y, start.y + c.travel.y * eased, 1e-2);
    frames(30);
    EXPECT_EQ(sprite->getPosition(), start + c.travel);
    EXPECT_EQ(sprite->numberOfRunningActions(), 0u);
}

// These wrappers give the case table plain functions of one type, double to double, whose
// addresses it can store.
double backOut(double t)
{
    return engine::easing::backOut(t);
}
double backIn(double t)
{
    return engine::easing::backIn(t);
}
double bounceOut(double t)
{
    return engine::easing::bounceOut(t);
}

// The offsets are one design window, 1024 high or 768 wide. For the slides in, placed and travel
// cancel out, so they end at the rest; the slides out begin there. The names become part of the
// test names, so they must be unique and contain only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(QelActionEffects, Slides,
                         ::testing::Values(SlideCase{"FromTop", FromTop, {0, 1024}, {0, -1024}, backOut},
                                           SlideCase{"FromBottom", FromBottom, {0, -1024}, {0, 1024}, backOut},
                                           SlideCase{"FromLeft", FromLeft, {-768, 0}, {768, 0}, backOut},
                                           SlideCase{"FromRight", FromRight, {768, 0}, {-768, 0}, bounceOut},
                                           SlideCase{"ToTop", ToTop, {0, 0}, {0, 1024}, backIn},
                                           SlideCase{"ToBottom", ToBottom, {0, 0}, {0, -1024}, backIn},
                                           SlideCase{"ToLeft", ToLeft, {0, 0}, {-768, 0}, backIn},
                                           SlideCase{"ToRight", ToRight, {0, 0}, {768, 0}, backIn}),
                         [](const ::testing::TestParamInfo<SlideCase>& param)
                         { return std::string(param.param.name); });

TEST_F(EntryEffects, FromRightNeverPassesItsRestWhileFromLeftOvershoots)
{
    engine::Sprite* other = engine::Sprite::create();
    other->setPosition(300, 400);
    scene()->addChild(other);
    QelActionEffects::QelEntryAction(sprite, 1.0f, FromRight);
    QelActionEffects::QelEntryAction(other, 1.0f, FromLeft);
    // Both extremes start beyond any real position, so the first frame replaces them. Each frame
    // is sampled because an overshoot happens on the way and is gone by the end.
    float rightMin = 1e9f, leftMax = -1e9f;
    for (int frame = 0; frame < 60; ++frame)
    {
        frames(1);
        rightMin = std::min(rightMin, sprite->getPosition().x);
        leftMax = std::max(leftMax, other->getPosition().x);
    }
    EXPECT_GE(rightMin, 300.0f) << "a bounce stays on its side";
    EXPECT_GT(leftMax, 300.0f + 10) << "an overshoot passes the rest";
}

TEST_F(EntryEffects, ShakeStopsWhatRanThenTakesSixteenStepsOfThirtyMilliseconds)
{
    sprite->runAction(QelMoveBy::applyMove(1.0f, 200, 0));
    frames(10);
    // The move has covered a sixth of its 200 points, so home is near x = 333. The shake works
    // from this spot and returns to it, not to the place where the move began.
    const Vec2 home = sprite->getPosition();
    QelActionEffects::QelEntryAction(sprite, Shake);
    frames(9); // 0.15 s: the end of the fifth step, offset (+3, +3) from home, not the running sum
    EXPECT_NEAR(sprite->getPosition().x, home.x + 3, 1e-3);
    EXPECT_NEAR(sprite->getPosition().y, home.y + 3, 1e-3);
    frames(19);
    EXPECT_EQ(sprite->numberOfRunningActions(), 1u) << "28 frames are 0.467 s";
    // Sixteen steps of 0.03 s make 0.48 s, or 28.8 frames, so the shake can only finish in the
    // 29th.
    frames(1);
    EXPECT_EQ(sprite->numberOfRunningActions(), 0u) << "done after 0.48 s, in frame 29";
    EXPECT_EQ(sprite->getPosition(), home) << "back home, and the move was stopped";
}

TEST_F(EntryEffects, ShakeOffsetsFollowTheLayoutFactors)
{
    // Twice the usual width at the same height gives factors of 2 and 1, so the (+3, +3) of the
    // fifth step becomes (+6, +3).
    director().getView().setDesignResolutionSize(engine::Size(1536, 1024), engine::ResolutionPolicy::ExactFit);
    QelActionEffects::QelEntryAction(sprite, Shake);
    frames(9);
    EXPECT_NEAR(sprite->getPosition().x, 300 + 3 * 2, 1e-3);
    EXPECT_NEAR(sprite->getPosition().y, 400 + 3 * 1, 1e-3);
}

TEST_F(EntryEffects, JellyIgnoresTheDelayAndEndsAtTheDesignScale)
{
    sprite->setScale(0.5f);
    QelActionEffects::QelEntryAction(sprite, 0.3f, 2.0f, Jelly);
    frames(1);
    EXPECT_GT(sprite->getScaleX(), 0.5f) << "started at once";
    // Five scalings of 0.3 s are 1.5 s, or 90 frames, and one has already run. If the 2 s delay
    // counted, the effect would need 210 frames and the limit of 200 would be hit.
    EXPECT_EQ(framesUntilIdle(200), 89) << "five scalings of 0.3 s, 90 frames from the call";
    EXPECT_EQ(sprite->getScaleX(), 1.0f);
    EXPECT_EQ(sprite->getScaleY(), 1.0f);
}

TEST_F(EntryEffects, JellyStretchesByOnePointTwoOfTheDesignScale)
{
    director().getView().setDesignResolutionSize(engine::Size(768 * 1.5f, 1024 * 1.5f),
                                                 engine::ResolutionPolicy::ExactFit);
    QelActionEffects::QelEntryAction(sprite, 0.5f, Jelly);
    // 30 frames are 0.5 s, the end of the first scaling: x is stretched to 1.5 x 1.2 = 1.8 while y
    // rests at 1.5.
    frames(30);
    EXPECT_EQ(sprite->getScaleX(), static_cast<float>(1.5f * 1.2)) << "s x 1.2 in double, rounded once";
    EXPECT_EQ(sprite->getScaleY(), 1.5f);
}

TEST_F(EntryEffects, PulseWaitsThenShrinksAndEndsAtTheDesignScale)
{
    // At s = 1.1 a float product s * 0.8f differs from the double one in the last bit.
    director().getView().setDesignResolutionSize(engine::Size(768 * 1.1f, 1024 * 1.1f),
                                                 engine::ResolutionPolicy::ExactFit);
    // Read after the resolution change, since the scale follows from the design size.
    const float s = layoutScale();
    // A starting scale far from s shows that waiting leaves the node alone and that the end value
    // comes from the layout, not from the scale it had before.
    sprite->setScale(3.0f);
    QelActionEffects::QelEntryAction(sprite, 0.2f, 0.1f, Pulse);
    frames(6);
    EXPECT_EQ(sprite->getScale(), 3.0f) << "waiting";
    // 6 frames of waiting and 12 of shrinking end exactly at the smallest scale; growing back
    // takes the 12 frames counted below.
    frames(12);
    EXPECT_EQ(sprite->getScale(), static_cast<float>(static_cast<double>(s) * 0.8));
    EXPECT_EQ(framesUntilIdle(100), 12);
    EXPECT_EQ(sprite->getScaleX(), s);
    EXPECT_EQ(sprite->getScaleY(), s);
}

TEST_F(EntryEffects, WithoutDurationASlideCompletesInOneStep)
{
    QelActionEffects::QelEntryAction(sprite, FromTop);
    // With neither duration nor delay given, a single frame carries the sprite from its place
    // above the window to its rest and ends the action.
    frames(1);
    EXPECT_EQ(sprite->getPosition(), Vec2(300, 400));
    EXPECT_EQ(sprite->numberOfRunningActions(), 0u);
}

TEST_F(EntryEffects, AnUnknownEffectLeavesTheNodeUntouched)
{
    sprite->runAction(QelMoveBy::applyMove(1.0f, 60, 0));
    // The value 11 stands for no effect. The running move must survive the call, and it does: it
    // still covers its full 60 points to x = 360.
    QelActionEffects::QelEntryAction(sprite, 1.0f, 0.5f, static_cast<ActionEffects>(11));
    EXPECT_EQ(sprite->getPosition(), Vec2(300, 400));
    EXPECT_EQ(sprite->numberOfRunningActions(), 1u) << "nothing added, nothing stopped";
    frames(60);
    EXPECT_EQ(sprite->getPosition(), Vec2(360, 400));
}

} // namespace
