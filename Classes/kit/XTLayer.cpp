/*
 * Sorts touches into gestures when the finger lifts. The press stores its time and place; the
 * release measures both against them and tries a swipe first, then a long tap, and otherwise
 * counts a short tap. Short taps are not reported at once but by a scheduled callback that sees
 * how many came in. The plain events are forwarded as well, and on release they come after any
 * swipe or long tap.
 */
#include "Classes/kit/XTLayer.h"

#include "engine/core/Selectors.h"
#include "engine/input/Touch.h"
#include "engine/scene/Director.h"

#include <cmath>

void XTLayer::touchesBegan(const std::vector<engine::Touch*>& touches)
{
    if (touches.empty())
        return;
    // The fields are set before the hooks run, so overrides already see the new press.
    moved = false;
    startTime = millisecondNow();
    engine::Vec2 p = firstTouchPoint(touches);
    startPoint = p;
    startCopy = p;
    xtTouchesBegan(p);
    xtTouchesBegan(touches);
}

void XTLayer::touchesMoved(const std::vector<engine::Touch*>& touches)
{
    if (touches.empty())
        return;
    moved = true;
    engine::Vec2 p = firstTouchPoint(touches);
    currentPoint = p;
    xtTouchesMoved(p);
    xtTouchesMoved(touches);
}

void XTLayer::touchesEnded(const std::vector<engine::Touch*>& touches)
{
    if (touches.empty())
        return;
    // Unsigned difference: the clock wraps, and only the distance between two readings counts.
    auto elapsed =
        static_cast<int>(static_cast<std::uint32_t>(millisecondNow()) - static_cast<std::uint32_t>(startTime));
    endPoint = firstTouchPoint(touches);
    if (!recogniseSwipe(elapsed))
    {
        // A long tap is reported on release, not while the finger is still down.
        if (static_cast<float>(elapsed) >= longTapTime)
            xtLongTapGesture(endPoint);
        else
        {
            // Only the first short release starts the wait, 250 ms being passed as 0.25 seconds; a
            // later one raises the count without extending it.
            if (tapCount == 0)
                schedule(engine::scheduleSelector(&XTLayer::tapHandler), tapWait / 1000.0f);
            ++tapCount;
        }
    }
    xtTouchesEnded(endPoint);
    xtTouchesEnded(touches);
}

bool XTLayer::recogniseSwipe(int elapsed)
{
    float dx = startPoint.x - endPoint.x;
    float dy = startPoint.y - endPoint.y;
    engine::Size win = engine::Director::getInstance().getWinSize();
    if (static_cast<float>(elapsed) >= swipeTimeLimit)
        return false;
    // A press and release within one frame has no measurable duration; count it as one
    // millisecond so that the speed stays finite.
    double duration = elapsed > 0 ? elapsed : 1;
    float ax = std::fabs(dx), ay = std::fabs(dy);
    // In a window 480 wide, a move of 150 is 31.25 percent and passes the default 30; done in 300
    // ms it has speed 0.5. A move of 120, 25 percent, does not pass. An exact diagonal matches
    // neither branch and is handled as a tap.
    if (ax > ay && ax / win.width * 100.0f > swipeDistanceThreshold)
    {
        // The difference is start minus end, so a negative value means the finger went right, or
        // up in the vertical case.
        swipeDirection = dx < 0 ? SwipeRight : SwipeLeft;
        xtSwipeGesture(swipeDirection, ax, static_cast<float>(ax / duration));
        return true;
    }
    if (ax < ay && ay / win.height * 100.0f > swipeDistanceThreshold)
    {
        swipeDirection = dy < 0 ? SwipeUp : SwipeDown;
        xtSwipeGesture(swipeDirection, ay, static_cast<float>(ay / duration));
        return true;
    }
    return false;
}

void XTLayer::tapHandler(float)
{
    // The schedule repeats every interval, so it is removed on its first run; clearing the count
    // then lets the next short release start a new wait.
    unschedule(engine::scheduleSelector(&XTLayer::tapHandler));
    int count = tapCount;
    tapCount = 0;
    // The moved flag belongs to the latest press and blocks only single taps. Three or more
    // releases within the wait report nothing.
    if (count == 1 && !moved)
        xtTapGesture(endPoint);
    else if (count == 2)
        xtDoubleTapGesture(endPoint);
}

// The small addend keeps a product such as 289.9999999 from being floored to 289 instead of 290.
int XTLayer::millisecondNow() const
{
    // The game clock stands in for the wall clock: on a device it advances with real frame
    // times, and the headless host's fixed steps make gesture timing replay exactly.
    double ms = std::floor(engine::Director::getInstance().getTotalTime() * 1000.0 + 1e-6);
    // Going through 64-bit integers makes the value wrap modulo 2^32; converting a too large
    // double straight to int would be undefined.
    auto wrapped = static_cast<std::uint32_t>(static_cast<std::uint64_t>(static_cast<std::int64_t>(ms)));
    return static_cast<int>(wrapped);
}

std::vector<engine::Touch*> XTLayer::xtAllTouchextromSet(const std::vector<engine::Touch*>& touches) const
{
    return touches;
}

engine::Vec2 XTLayer::firstTouchPoint(const std::vector<engine::Touch*>& touches) const
{
    // Index 0 needs a non-empty list, which the three touch handlers ensure by returning early.
    engine::Touch* touch = xtAllTouchextromSet(touches)[0];
    engine::Vec2 drawing = engine::Director::getInstance().convertToGL(touch->getLocationInView());
    return convertToNodeSpace(drawing);
}

void XTLayer::xtTouchesBegan(const std::vector<engine::Touch*>&) {}
void XTLayer::xtTouchesMoved(const std::vector<engine::Touch*>&) {}
void XTLayer::xtTouchesEnded(const std::vector<engine::Touch*>&) {}
void XTLayer::xtTouchesBegan(engine::Vec2) {}
void XTLayer::xtTouchesMoved(engine::Vec2) {}
void XTLayer::xtTouchesEnded(engine::Vec2) {}
void XTLayer::xtTapGesture(engine::Vec2) {}
void XTLayer::xtDoubleTapGesture(engine::Vec2) {}
void XTLayer::xtLongTapGesture(engine::Vec2) {}
void XTLayer::xtSwipeGesture(XTTouchDirection, float, float) {}
