#include "Classes/phases/phase4/BlueGerms.h"

#include "Classes/kit/QelActions.h"
#include "Classes/kit/QelArray.h"
#include "Classes/kit/QelImage.h"
#include "Classes/kit/QelSound.h"
#include "Classes/phases/phase4/BinFlight.h"
#include "Classes/phases/phase4/BrainStars.h"
#include "Classes/phases/phase4/CompletionGate.h"
#include "Classes/phases/phase4/PestFaces.h"
#include "Classes/state/GameState.h"
#include "Classes/state/Layout.h"
#include "Classes/treatment/PictureNames.h"
#include "Classes/treatment/ToolContext.h"
#include "Classes/treatment/ToolParts.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>
#include <vector>

namespace
{

struct GermPlace
{
    engine::Vec2 at;
    float rotation;
    /// The side germs of a cluster lean out and are a little smaller.
    bool leaning;
};

const GermPlace kPlaces[BlueGerms::kCount] = {
    {{267, 756}, 0, false}, {{268, 754}, -50, true}, {{267, 756}, 50, true},
    {{519, 579}, 0, false}, {{518, 581}, -50, true}, {{518, 583}, 50, true},
};

/// Idle frames, 0.3 s each: 1 the calm face, 2 the surprised one. The lengths differ so that the
/// six germs never blink in step.
const std::vector<int> kIdleFrames[BlueGerms::kCount] = {
    {1, 1, 2, 2, 2}, {1, 1, 1, 2, 2, 2}, {1, 1, 1, 2, 2, 2, 2, 2}, {1, 2, 2, 2, 2, 2}, {1, 1, 2, 2}, {1, 1, 2, 2, 2, 2},
};

const char* const kCalm = "new_blue_germ_1.png";
const char* const kSurprised = "new_blue_germ_2.png";
constexpr int kGermZ = 6;
constexpr int kHeldZ = 200;

/// The swell by pull distance: below 30·s the germ is at 1.05 of s, and each further 15·s adds
/// 0.025, up to 1.5 below 300·s. Written out so that the 1.4 row is exactly 1.4: the germ comes
/// off only beyond it.
const float kStretch[] = {1.05f, 1.075f, 1.1f,  1.125f, 1.15f, 1.175f, 1.2f,  1.225f, 1.25f, 1.275f,
                          1.3f,  1.325f, 1.35f, 1.375f, 1.4f,  1.425f, 1.45f, 1.475f, 1.5f};
constexpr float kComesOffAbove = 1.4f;

/// The swell for a pull of `distance` points, or 0 past the table (the scale stays).
float stretchFor(int distance, float s)
{
    for (int row = 0; row < static_cast<int>(std::size(kStretch)); ++row)
        if (static_cast<float>(distance) < (30.0f + 15.0f * static_cast<float>(row)) * s)
            return kStretch[row];
    return 0;
}

int truncatedDistance(engine::Vec2 a, engine::Vec2 b)
{
    return truncatedTouchX(std::hypot(a.x - b.x, a.y - b.y));
}

} // namespace

void BlueGerms::create()
{
    engine::Node* patient = m_context.patientLayer();
    for (QelImage*& germ : m_germs)
    {
        germ = windowScaledPicture(patient, kCalm, kToolParked, kGermZ);
        germ->setAnchorPoint(engine::Vec2(0.55f, 0.02f));
    }
    for (int i = 0; i < kCount; ++i)
    {
        placeAt(m_germs[i], kPlaces[i].at);
        m_germs[i]->applyRotation(kPlaces[i].rotation);
        if (kPlaces[i].leaning)
            m_germs[i]->setScale(layoutFx() * 0.9f);
    }
}

float BlueGerms::baseScale(int i) const
{
    return kPlaces[i].leaning ? layoutScale() * 0.9f : layoutScale();
}

void BlueGerms::startIdle(int i)
{
    std::vector<std::string> files;
    for (int frame : kIdleFrames[i])
        files.push_back(frame == 1 ? kCalm : kSurprised);
    m_germs[i]->runAction(
        QelRepeatForever::applyRepeatForever(QelFrameAnimation::applyFrame(0.3f, pictureNames(files))));
}

void BlueGerms::BigGermsAnimation()
{
    if (m_selector == kAllGerms)
    {
        for (int i = 0; i < kCount; ++i)
            startIdle(i);
        return;
    }
    if (m_selector >= 0 && m_selector < kCount)
        startIdle(m_selector);
}

void BlueGerms::touchBegan(const ToolTouch& finger)
{
    engine::Vec2 touch = finger.point;
    for (int i = 0; i < kCount; ++i)
    {
        if (m_state[i] != Idle || !m_germs[i]->boundingBox().containsPoint(touch))
            continue;
        m_faces.ExpressionStart();
        m_state[i] = Grabbed;
        m_dragPhase = Stretching;
        m_grabbed = i;
        m_startPoint[i] = touch;
        QelImage* germ = m_germs[i];
        germ->imageChange(kSurprised);
        germ->stopAllActions();
        germ->runAction(QelScaleTo::applyScale(0.3f, layoutScale() * 1.1f));
        germ->getParent()->reorderChild(germ, kHeldZ);
        return;
    }
}

bool BlueGerms::touchMoved(const ToolTouch& touch)
{
    engine::Vec2 finger = touch.point;
    if (m_dragPhase == Stretching)
        stretch(finger);
    else if (m_dragPhase == Carrying && m_state[m_grabbed] == PulledOff)
        carry(finger);
    return false;
}

void BlueGerms::stretch(engine::Vec2 finger)
{
    QelImage* germ = m_germs[m_grabbed];
    germ->getParent()->reorderChild(germ, kHeldZ);
    if (m_state[m_grabbed] != Grabbed)
        return;
    float s = layoutScale();
    engine::Vec2 toFinger = finger - germ->getPosition();
    germ->applyRotation(90.0f - std::atan2(toFinger.y, toFinger.x) * 57.29578f);
    // A jump straight past the table leaves the germ as it was.
    if (float k = stretchFor(truncatedDistance(m_startPoint[m_grabbed], finger), s); k > 0)
        germ->setScale(s * k);
    if (germ->getScale() > s * kComesOffAbove)
        comeOff(finger);
}

void BlueGerms::comeOff(engine::Vec2 finger)
{
    QelSound::playEffect("germs removing.mp3");
    m_dragPhase = Carrying;
    m_state[m_grabbed] = PulledOff;
    QelImage* germ = m_germs[m_grabbed];
    germ->getParent()->reorderChild(germ, kHeldZ);
    germ->setPosition(finger);
    germ->stopAllActions();
    float s = layoutScale();
    germ->runAction(QelSequence::applySequence(QelScaleTo::applyScale(0.2f, s), QelScaleTo::applyScale(0.2f, s * 1.1f),
                                               QelScaleTo::applyScale(0.2f, s * 0.9f), QelScaleTo::applyScale(0.2f, s),
                                               nullptr));
    m_faces.ExpressionStop();
}

void BlueGerms::carry(engine::Vec2 finger)
{
    // Free of the brain, it hangs from the finger by its top.
    QelImage* germ = m_germs[m_grabbed];
    germ->getParent()->reorderChild(germ, kHeldZ);
    germ->setAnchorPoint(engine::Vec2(0.5f, 1));
    germ->setPosition(finger);
}

void BlueGerms::touchEnded(const ToolTouch&)
{
    QelImage* germ = m_germs[m_grabbed];
    if (m_dragPhase == Stretching)
    {
        m_dragPhase = NoDrag;
        if (m_state[m_grabbed] != Grabbed)
            return;
        // Not pulled far enough: it shrinks back, keeps the angle it was turned to and idles.
        germ->getParent()->reorderChild(germ, kHeldZ);
        germ->stopAllActions();
        germ->runAction(QelScaleTo::applyScale(0.3f, baseScale(m_grabbed)));
        m_state[m_grabbed] = Idle;
        m_selector = m_grabbed;
        BigGermsAnimation();
        return;
    }
    if (m_dragPhase != Carrying || m_state[m_grabbed] != PulledOff)
        return;
    binFlight(germ);
    m_dragPhase = NoDrag;
    m_state[m_grabbed] = Binned;
    if (cleared())
        scheduleOnce(engine::scheduleSelector(&BlueGerms::BigGermsHide), 0.8f);
}

void BlueGerms::BigGermsHide(float)
{
    m_stars.starsBurst();
    for (QelImage* germ : m_germs)
        placeAt(germ, kToolParked);
    Pests_Complete[1] = true; // the cards screen fills a dot for it
    m_gate.checkCompletionGate();
}

bool BlueGerms::cleared() const
{
    return std::all_of(std::begin(m_state), std::end(m_state), [](int state) { return state == Binned; });
}
