/*
 * Builds the pictures, actions and particle bursts that tools share, turning design points and
 * scales into those of the window. The layout scale is read when an action is built, so a running
 * action keeps the scale it started with. The remaining helpers stop loops, compare boxes and
 * convert touch positions.
 */
#include "Classes/treatment/ToolParts.h"

#include "Classes/kit/QelActions.h"
#include "Classes/kit/QelImage.h"
#include "Classes/kit/QelParticle.h"
#include "Classes/kit/QelSound.h"
#include "Classes/state/Layout.h"
#include "Classes/treatment/FrameParts.h"

#include <climits>
#include <cmath>

QelImage* designScaledPicture(engine::Node* parent, const std::string& file, engine::Vec2 design, int z)
{
    QelImage* picture = unscaledPicture(parent, file, design, z);
    picture->setScale(layoutScale());
    return picture;
}

QelImage* windowScaledPicture(engine::Node* parent, const std::string& file, engine::Vec2 design, int z)
{
    QelImage* picture = unscaledPicture(parent, file, design, z);
    scaleToWindow(picture);
    return picture;
}

// Hiding the picture leaves boxesMeet working, since that reads only the bounding box. With factor
// 2, fx 1.5 and fy 1.25 the scale is 3 by 2.5.
QelImage* hitBox(engine::Node* parent, const std::string& file, engine::Vec2 design, int z, float factor)
{
    QelImage* point = unscaledPicture(parent, file, design, z);
    point->setScale(factor * layoutFx(), factor * layoutFy());
    point->setVisible(false);
    return point;
}

// Scales a distance only; a position goes through placeAt. With fx 2 and fy 1, (10, 10) becomes
// (20, 10).
engine::Vec2 designOffset(float dx, float dy)
{
    return engine::Vec2(dx * layoutFx(), dy * layoutFy());
}

void placeAt(engine::Node* node, engine::Vec2 design)
{
    node->setPosition(designPoint(design.x, design.y));
}

engine::FiniteTimeAction* toolHop(float stepSeconds)
{
    float s = layoutScale();
    // These are absolute scales ending at s, so a picture with another resting scale would not
    // return to it.
    return QelSequence::applySequence(
        QelScaleTo::applyScale(stepSeconds, s * 1.2f), QelScaleTo::applyScale(stepSeconds, s),
        QelScaleTo::applyScale(stepSeconds, s * 1.2f), QelScaleTo::applyScale(stepSeconds, s), nullptr);
}

engine::Action* markerPulse()
{
    float s = layoutScale();
    return QelRepeatForever::applyRepeatForever(
        QelSequence::applySequence(QelScaleTo::applyScale(0.5f, s * 0.85f), QelScaleTo::applyScale(0.5f, s),
                                   QelScaleTo::applyScale(0.5f, s * 0.85f), QelScaleTo::applyScale(0.5f, s), nullptr));
}

engine::FiniteTimeAction* glideHomeAndHide(float delaySeconds, float seconds, engine::Vec2 design)
{
    return QelSequence::applySequence(QelDelayTime::applyDelayTime(delaySeconds), moveToDesign(seconds, design),
                                      QelHide::create(), nullptr);
}

// The point is used unconverted, unlike the design points the picture builders take.
QelParticle* toolBurst(engine::Node* parent, const std::string& file, engine::Vec2 nodePoint, int z)
{
    QelParticle* burst = QelParticle::particleAdd(nullptr, file, nodePoint.x, nodePoint.y);
    scaleToWindow(burst);
    parent->addChild(burst, z);
    return burst;
}

// Zero means no loop is running; resetting the caller's variable makes a second call harmless.
void stopLoop(unsigned int& soundId)
{
    if (soundId)
        QelSound::stopEffect(soundId);
    soundId = 0;
}

// Boxes are compared as the nodes report them, without conversion between parents.
bool boxesMeet(const engine::Node* a, const engine::Node* b)
{
    return a->boundingBox().intersectsRect(b->boundingBox());
}

int truncatedTouchX(float x)
{
    // NaN fails both range comparisons below, so it must be caught before the cast.
    if (std::isnan(x))
        return 0;
    // INT_MAX is not a float; the largest float below it is 2147483520.
    constexpr float kHighest = 2147483520.0f;
    // INT_MIN is a power of two, so it converts to float exactly.
    constexpr float kLowest = static_cast<float>(INT_MIN);
    if (x >= kHighest)
        return static_cast<int>(kHighest);
    if (x <= kLowest)
        return INT_MIN;
    // Here the cast is in range: 7.9 gives 7 and -7.9 gives -7.
    return static_cast<int>(x);
}
