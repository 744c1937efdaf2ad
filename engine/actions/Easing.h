#pragma once

namespace engine
{

/// Easing curves: each maps progress t in [0, 1] to eased progress, with 0 at 0 and 1 at 1.
/// Back and elastic curves leave [0, 1] on the way (they overshoot); bounce curves do not.
namespace easing
{

constexpr float DefaultElasticPeriod = 0.3f;
/// How far the back curves pull back before they go (the classic value, about 10 % overshoot).
constexpr double BackOvershoot = 1.70158;

double rateIn(double t, double rate);
double rateOut(double t, double rate);
double rateInOut(double t, double rate);

double backIn(double t);
double backOut(double t);
double backInOut(double t);

double elasticIn(double t, double period);
double elasticOut(double t, double period);
double elasticInOut(double t, double period);

double bounceIn(double t);
double bounceOut(double t);
double bounceInOut(double t);

} // namespace easing
} // namespace engine
