#pragma once

#include "engine/core/Geometry.h"
#include "engine/scene/Layer.h"

#include <cstdint>
#include <vector>

namespace engine
{
class Touch;
}

/// The four directions a swipe is reported in.
enum XTTouchDirection
{
    SwipeRight = 0,
    SwipeLeft = 1,
    SwipeDown = 2,
    SwipeUp = 3
};

/// A layer that turns the touches it receives (all at once; enable touches to get them) into
/// taps, double taps, long taps and swipes, and forwards the plain began / moved / ended events.
/// Only the first touch of each event counts. Points are in the layer's node space.
///
/// Subclasses override what they need; every operation here does nothing by default. A subclass
/// that overrides only one form of an overloaded name (say the touch-list xtTouchesBegan) adds
/// `using XTLayer::xtTouchesBegan;` so that the other form stays visible.
///
/// Times come from millisecondNow(), the game clock, so scripted runs decide gestures exactly.
class XTLayer : public engine::Layer
{
public:
    XTLayer() = default;

    void touchesBegan(const std::vector<engine::Touch*>& touches) override;
    void touchesMoved(const std::vector<engine::Touch*>& touches) override;
    void touchesEnded(const std::vector<engine::Touch*>& touches) override;

    /// The raw event, after the layer's own bookkeeping (the engine's events carry no event object).
    virtual void xtTouchesBegan(const std::vector<engine::Touch*>& touches);
    virtual void xtTouchesMoved(const std::vector<engine::Touch*>& touches);
    virtual void xtTouchesEnded(const std::vector<engine::Touch*>& touches);
    /// The first touch's position, called before the raw form.
    virtual void xtTouchesBegan(engine::Vec2 point);
    virtual void xtTouchesMoved(engine::Vec2 point);
    virtual void xtTouchesEnded(engine::Vec2 point);
    virtual void xtTapGesture(engine::Vec2 point);
    virtual void xtDoubleTapGesture(engine::Vec2 point);
    virtual void xtLongTapGesture(engine::Vec2 point);
    /// `distance` in points, `speed` in points per millisecond.
    virtual void xtSwipeGesture(XTTouchDirection direction, float distance, float speed);

    /// Milliseconds of the game clock as a 32-bit int that wraps; only differences are meaningful.
    int millisecondNow() const;
    /// The touches of an event as an array; index 0 is the one the layer uses.
    std::vector<engine::Touch*> xtAllTouchextromSet(const std::vector<engine::Touch*>& touches) const;
    /// The tap decision, run once `tapWait` after the first short release (scheduled callback).
    void tapHandler(float sender);

protected:
    XTTouchDirection swipeDirection = SwipeRight;
    /// Minimum swipe length in percent of the window width (horizontal) or height (vertical).
    float swipeDistanceThreshold = 30.0f;
    /// A swipe takes less than this many milliseconds.
    float swipeTimeLimit = 500.0f;
    /// A press at least this long (milliseconds) that is no swipe is a long tap.
    float longTapTime = 2000.0f;
    /// After a release, a second short release within this many milliseconds makes a double tap.
    float tapWait = 250.0f;
    engine::Vec2 startPoint;
    engine::Vec2 currentPoint;
    /// A second copy of the start point, left to subclasses.
    engine::Vec2 startCopy;
    /// Where the last touch ended; what tap gestures report.
    engine::Vec2 endPoint;
    bool moved = false;
    int startTime = 0;
    /// Short releases counted while the tap decision waits.
    int tapCount = 0;

private:
    engine::Vec2 firstTouchPoint(const std::vector<engine::Touch*>& touches) const;
    bool recogniseSwipe(int elapsed);
};
