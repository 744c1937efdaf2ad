#include "engine/actions/Easing.h"

#include <cmath>

namespace engine
{
namespace easing
{

namespace
{

constexpr double Pi = 3.14159265358979323846;

// pow of a negative base with a fractional rate is undefined; the sign is kept instead, so that an
// ease wrapped around an overshooting action still moves smoothly.
double signedPow(double base, double exponent)
{
    return base < 0 ? -std::pow(-base, exponent) : std::pow(base, exponent);
}

} // namespace

double rateIn(double t, double rate)
{
    return signedPow(t, rate);
}

double rateOut(double t, double rate)
{
    return signedPow(t, 1.0 / rate);
}

double rateInOut(double t, double rate)
{
    t *= 2;
    if (t < 1)
        return 0.5 * signedPow(t, rate);
    return 1.0 - 0.5 * signedPow(2.0 - t, rate);
}

double backIn(double t)
{
    const double o = BackOvershoot;
    return t * t * ((o + 1) * t - o);
}

double backOut(double t)
{
    const double o = BackOvershoot;
    t -= 1;
    return t * t * ((o + 1) * t + o) + 1;
}

double backInOut(double t)
{
    // The overshoot is scaled so that each half pulls back as far as the single-sided curves do.
    const double o = BackOvershoot * 1.525;
    t *= 2;
    if (t < 1)
        return t * t * ((o + 1) * t - o) / 2;
    t -= 2;
    return t * t * ((o + 1) * t + o) / 2 + 1;
}

double elasticIn(double t, double period)
{
    if (t <= 0 || t >= 1)
        return t;
    const double shift = period / 4;
    t -= 1;
    return -std::pow(2.0, 10 * t) * std::sin((t - shift) * 2 * Pi / period);
}

double elasticOut(double t, double period)
{
    if (t <= 0 || t >= 1)
        return t;
    const double shift = period / 4;
    return std::pow(2.0, -10 * t) * std::sin((t - shift) * 2 * Pi / period) + 1;
}

double elasticInOut(double t, double period)
{
    if (t <= 0 || t >= 1)
        return t;
    const double shift = period / 4;
    t = t * 2 - 1;
    const double wave = std::sin((t - shift) * 2 * Pi / period);
    if (t < 0)
        return -0.5 * std::pow(2.0, 10 * t) * wave;
    return std::pow(2.0, -10 * t) * wave * 0.5 + 1;
}

double bounceOut(double t)
{
    // Four parabolic arcs of falling height, the first reaching 1 at t = 1/2.75.
    const double k = 7.5625;
    if (t < 1 / 2.75)
        return k * t * t;
    if (t < 2 / 2.75)
    {
        t -= 1.5 / 2.75;
        return k * t * t + 0.75;
    }
    if (t < 2.5 / 2.75)
    {
        t -= 2.25 / 2.75;
        return k * t * t + 0.9375;
    }
    t -= 2.625 / 2.75;
    return k * t * t + 0.984375;
}

double bounceIn(double t)
{
    return 1 - bounceOut(1 - t);
}

double bounceInOut(double t)
{
    if (t < 0.5)
        return (1 - bounceOut(1 - t * 2)) * 0.5;
    return bounceOut(t * 2 - 1) * 0.5 + 0.5;
}

} // namespace easing
} // namespace engine
