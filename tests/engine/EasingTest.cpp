/*
 * Compares each easing curve at one point with a number worked out from its formula. An ease wraps
 * a straight move from 0 to 1000, the test feeds it a progress value directly, and the node's x
 * divided by 1000 is the eased value. No director or clock takes part, so the start, update and
 * stop calls are made by hand and the autorelease pool is drained after each test.
 */
#include "engine/actions/ActionEase.h"
#include "engine/actions/EaseBack.h"
#include "engine/actions/EaseBounce.h"
#include "engine/actions/EaseElastic.h"
#include "engine/actions/MoveTo.h"
#include "engine/core/AutoreleasePool.h"
#include "engine/core/Ref.h"
#include "engine/scene/Node.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace
{

using engine::ActionInterval;

const double Pi = std::acos(-1.0);
// The o of the back formula below; EaseBackInOut scales it by 1.525.
const double Back = 1.70158;

// A parabola with its lowest value `top` at t = centre. The second arc at 0.5 has its centre at
// 0.5454 and gives 0.015625 + 0.75 = 0.765625.
double bounceArc(double t, double centre, double top)
{
    return 7.5625 * (t - centre) * (t - centre) + top;
}

struct EaseCase
{
    const char* name;
    // Puts the ease under test around the given inner action and returns the outer one.
    std::function<ActionInterval*(ActionInterval*)> wrap;
    float t;
    // May lie outside 0 to 1: EaseBackIn at 0.5 gives 0.25 * (1.35079 - 1.70158), about -0.088, so
    // the node has to move behind its start.
    double expected; // the curve's closed form at t
};

// The closed forms, written out at each point: rate t^r; back t^2((o+1)t - o); elastic
// 2^(-10t) sin((t - p/4) 2 pi / p); bounce 7.5625 (t - c)^2 + h on four arcs.
const EaseCase Cases[] = {
    {"EaseIn", [](ActionInterval* a) { return engine::EaseIn::create(a, 3); }, 0.5f, 0.125},
    {"EaseOut", [](ActionInterval* a) { return engine::EaseOut::create(a, 2); }, 0.25f, 0.5},
    {"EaseInOutFirstHalf", [](ActionInterval* a) { return engine::EaseInOut::create(a, 2); }, 0.25f, 0.5 * 0.25},
    {"EaseInOutSecondHalf", [](ActionInterval* a) { return engine::EaseInOut::create(a, 2); }, 0.75f, 1 - 0.5 * 0.25},
    {"EaseBackIn", [](ActionInterval* a) { return engine::EaseBackIn::create(a); }, 0.5f,
     0.25 * ((Back + 1) * 0.5 - Back)},
    {"EaseBackOut", [](ActionInterval* a) { return engine::EaseBackOut::create(a); }, 0.5f,
     0.25 * ((Back + 1) * -0.5 + Back) + 1},
    {"EaseBackInOut", [](ActionInterval* a) { return engine::EaseBackInOut::create(a); }, 0.25f,
     0.25 * ((Back * 1.525 + 1) * 0.5 - Back * 1.525) / 2},
    {"EaseElasticOutDefaultPeriod", [](ActionInterval* a) { return engine::EaseElasticOut::create(a); }, 0.5f,
     std::pow(2, -5) * std::sin((0.5 - 0.075) * 2 * Pi / 0.3) + 1},
    {"EaseElasticOutPeriod", [](ActionInterval* a) { return engine::EaseElasticOut::create(a, 0.6f); }, 0.5f,
     std::pow(2, -5) * std::sin((0.5 - 0.15) * 2 * Pi / 0.6f) + 1},
    {"EaseElasticIn", [](ActionInterval* a) { return engine::EaseElasticIn::create(a); }, 0.5f,
     -std::pow(2, -5) * std::sin((-0.5 - 0.075) * 2 * Pi / 0.3)},
    {"EaseElasticInOut", [](ActionInterval* a) { return engine::EaseElasticInOut::create(a); }, 0.75f,
     0.5 * std::pow(2, -5) * std::sin((0.5 - 0.075) * 2 * Pi / 0.3) + 1},
    {"EaseBounceOutFirstArc", [](ActionInterval* a) { return engine::EaseBounceOut::create(a); }, 0.2f,
     bounceArc(0.2, 0, 0)},
    {"EaseBounceOutSecondArc", [](ActionInterval* a) { return engine::EaseBounceOut::create(a); }, 0.5f,
     bounceArc(0.5, 1.5 / 2.75, 0.75)},
    {"EaseBounceOutLastArc", [](ActionInterval* a) { return engine::EaseBounceOut::create(a); }, 0.95f,
     bounceArc(0.95, 2.625 / 2.75, 0.984375)},
    {"EaseBounceIn", [](ActionInterval* a) { return engine::EaseBounceIn::create(a); }, 0.5f,
     1 - bounceArc(0.5, 1.5 / 2.75, 0.75)},
    {"EaseBounceInOut", [](ActionInterval* a) { return engine::EaseBounceInOut::create(a); }, 0.75f,
     0.5 + 0.5 * bounceArc(0.5, 1.5 / 2.75, 0.75)},
};

class EaseCurve : public ::testing::TestWithParam<EaseCase>
{
protected:
    // Without a director running frames, the objects made by create() wait in the pool until this
    // drain.
    void TearDown() override { engine::AutoreleasePool::shared().drain(); }
    /// The eased progress at t, read as the x of a node moved from 0 to 1000.
    double progressAt(float t, bool* endsExact = nullptr)
    {
        engine::Ref<engine::Node> node = engine::Node::create();
        engine::Ref<ActionInterval> ease = GetParam().wrap(engine::MoveTo::create(1, engine::Vec2(1000, 0)));
        // Starting first gives the inner move its target and its start at x = 0; update() then
        // takes a progress value, not a time step.
        ease->startWithTarget(node.get());
        ease->update(t);
        // Read before the end checks below, which move the node again.
        double x = node->getPosition().x / 1000.0;
        if (endsExact)
        {
            // Goes back from t to 0 and then to 1, so the ease must compute each value from its
            // argument alone. The ends are compared without a tolerance.
            ease->update(0);
            bool startExact = node->getPosition().x == 0;
            ease->update(1);
            *endsExact = startExact && node->getPosition().x == 1000;
        }
        ease->stop();
        return x;
    }
};

TEST_P(EaseCurve, MatchesItsClosedForm)
{
    bool endsExact = false;
    // 1e-5 of progress is 0.01 points on the way of 1000.
    EXPECT_NEAR(progressAt(GetParam().t, &endsExact), GetParam().expected, 1e-5);
    EXPECT_TRUE(endsExact) << "0 maps to 0 and 1 to 1 exactly";
}

INSTANTIATE_TEST_SUITE_P(Easing, EaseCurve, ::testing::ValuesIn(Cases),
                         [](const ::testing::TestParamInfo<EaseCase>& param) { return std::string(param.param.name); });

} // namespace
