#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine
{

/// Scales the node to (sx, sy); the starting scale is read when the action starts.
class ScaleTo : public ActionInterval
{
public:
    static ScaleTo* create(float durationSeconds, float scale);
    static ScaleTo* create(float durationSeconds, float scaleX, float scaleY);
    ScaleTo(float durationSeconds, float scaleX, float scaleY)
        : ActionInterval(durationSeconds), m_endX(scaleX), m_endY(scaleY)
    {
    }

    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    float m_startX = 1;
    float m_startY = 1;
    float m_endX = 1;
    float m_endY = 1;
};

/// Multiplies the node's scale, as it is when the action starts, by (sx, sy).
class ScaleBy : public ScaleTo
{
public:
    static ScaleBy* create(float durationSeconds, float factor);
    static ScaleBy* create(float durationSeconds, float factorX, float factorY);
    ScaleBy(float durationSeconds, float factorX, float factorY)
        : ScaleTo(durationSeconds, 1, 1), m_factorX(factorX), m_factorY(factorY)
    {
    }

    void startWithTarget(Node* target) override;

private:
    float m_factorX = 1;
    float m_factorY = 1;
};

} // namespace engine
