#pragma once

#include "engine/actions/ActionInterval.h"

#include <cstdint>

namespace engine
{

/// Fades the node's opacity to a value; the starting opacity is read when the action starts.
class FadeTo : public ActionInterval
{
public:
    static FadeTo* create(float durationSeconds, std::uint8_t opacity);
    FadeTo(float durationSeconds, std::uint8_t opacity) : ActionInterval(durationSeconds), m_end(opacity) {}

    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    std::uint8_t m_start = 255;
    std::uint8_t m_end = 255;
};

/// Fades to full opacity (255).
class FadeIn : public FadeTo
{
public:
    static FadeIn* create(float durationSeconds);
    explicit FadeIn(float durationSeconds) : FadeTo(durationSeconds, 255) {}
};

/// Fades to transparent (0).
class FadeOut : public FadeTo
{
public:
    static FadeOut* create(float durationSeconds);
    explicit FadeOut(float durationSeconds) : FadeTo(durationSeconds, 0) {}
};

} // namespace engine
