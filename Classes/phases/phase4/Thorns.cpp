#include "Classes/phases/phase4/Thorns.h"

#include "Classes/kit/QelActions.h"
#include "Classes/kit/QelImage.h"
#include "Classes/kit/QelSound.h"
#include "Classes/phases/phase4/BinFlight.h"
#include "Classes/phases/phase4/BrainStars.h"
#include "Classes/phases/phase4/CompletionGate.h"
#include "Classes/phases/phase4/PestFaces.h"
#include "Classes/state/GameState.h"
#include "Classes/state/Layout.h"
#include "Classes/treatment/ToolContext.h"
#include "Classes/treatment/ToolParts.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace
{

struct ThornPlace
{
    engine::Vec2 bump;
    engine::Vec2 thorn;
};

const ThornPlace kPlaces[Thorns::kCount] = {
    {{310, 680}, {310, 695}}, {{401, 679}, {401, 694}}, {{294, 575}, {294, 590}},
    {{462, 637}, {462, 652}}, {{332, 477}, {333, 492}}, {{435, 508}, {435, 523}},
};

constexpr int kThornZ = 5;
constexpr int kHeldZ = 500;
constexpr int kFreeZ = 200;
/// The bump is squashed to this share of the window scale while the thorn sits in it.
constexpr float kBumpX = 0.8f;
constexpr float kBumpY = 0.4f;

/// The stretch by pull distance (the first row whose bound, times s, exceeds the distance): the
/// y scales of the bump and the thorn, as multiples of fy. Past the last row the last row holds.
struct PullRow
{
    float below;
    float bumpY;
    float thornY;
};
const PullRow kPull[] = {{0.5f, 0.8f, 1.1f}, {1, 0.9f, 1.15f},  {10, 1.0f, 1.2f}, {30, 1.1f, 1.25f},
                         {40, 1.2f, 1.3f},   {50, 1.3f, 1.35f}, {60, 1.4f, 1.4f}};
/// The thorn comes out once the bump is stretched beyond this (the 1.4 row; 1.3 holds it).
constexpr float kComesOutAbove = 1.3f;

const PullRow* pullFor(int distance, float s)
{
    for (const PullRow& row : kPull)
        if (static_cast<float>(distance) < row.below * s)
            return &row;
    return nullptr;
}

engine::FiniteTimeAction* wiggle()
{
    return QelSequence::applySequence(QelRotateTo::applyRotate(0.2f, 5), QelRotateTo::applyRotate(0.2f, -5),
                                      QelRotateTo::applyRotate(0.1f, 0), nullptr);
}

} // namespace

void Thorns::create()
{
    engine::Node* patient = m_context.patientLayer();
    float s = layoutScale();
    for (int k = 0; k < kCount; ++k)
    {
        m_bumps[k] = windowScaledPicture(patient, "playarea_fork_skin.png", kToolParked, kThornZ);
        m_bumps[k]->setScale(layoutFx() * kBumpX, layoutFy() * kBumpY);
        m_bumps[k]->setAnchorPoint(engine::Vec2(0.6f, 0));
        m_thorns[k] = windowScaledPicture(patient, "playarea_fork.png", kToolParked, kThornZ);
        m_thorns[k]->setScale(s);
        m_thorns[k]->setAnchorPoint(engine::Vec2(0.6f, 0.2f));
    }
    for (int k = 0; k < kCount; ++k)
    {
        placeAt(m_bumps[k], kPlaces[k].bump);
        placeAt(m_thorns[k], kPlaces[k].thorn);
    }
}

void Thorns::startWiggling()
{
    schedule(engine::scheduleSelector(&Thorns::ThornsAnimation), 1.0f);
}

void Thorns::ThornsAnimation(float)
{
    // A thorn being pulled out passes its turn on to the next one, but not past thorns 3 and 6:
    // such a tick wiggles nothing.
    for (int k = m_wiggleCursor;; ++k)
    {
        if (m_state[k - 1] != PulledOut)
        {
            m_thorns[k - 1]->runAction(wiggle());
            m_wiggleCursor = k % kCount + 1;
            return;
        }
        if (k == 3 || k == 6)
            return;
    }
}

void Thorns::touchBegan(const ToolTouch& finger)
{
    engine::Vec2 touch = finger.point;
    m_touchStartY = truncatedTouchX(touch.y);
    // Every thorn under the finger is taken; the drag follows the last. A binned thorn, out of
    // sight in the bin, is not taken: it could not be seen to be pulled again, and taking it
    // would leave the group unfinishable.
    for (int k = 0; k < kCount; ++k)
    {
        if (m_state[k] == Binned || !m_thorns[k]->boundingBox().containsPoint(touch))
            continue;
        m_faces.ExpressionStart();
        m_thorns[k]->getParent()->reorderChild(m_thorns[k], kHeldZ);
        m_state[k] = Grabbed;
        m_dragPhase = Pulling;
        m_grabbed = k;
        m_startPoint[k] = touch;
    }
}

bool Thorns::touchMoved(const ToolTouch& touch)
{
    engine::Vec2 finger = touch.point;
    if (m_dragPhase == Pulling && finger.y > static_cast<float>(m_touchStartY) && m_state[m_grabbed] == Grabbed)
        pull(finger);
    return false;
}

void Thorns::pull(engine::Vec2 finger)
{
    engine::Vec2 gap = finger - m_startPoint[m_grabbed];
    const PullRow* row = pullFor(truncatedTouchX(std::hypot(gap.x, gap.y)), layoutScale());
    // A quick finger jumps past the table's last rows in one move: that pull is farther than the
    // one that pulls the thorn out, so it does.
    if (!row)
        row = &kPull[std::size(kPull) - 1];
    float fy = layoutFy();
    m_bumps[m_grabbed]->setScaleY(fy * row->bumpY);
    m_thorns[m_grabbed]->setScaleY(fy * row->thornY);
    if (m_bumps[m_grabbed]->getScaleY() > fy * kComesOutAbove)
        comeOut(finger);
}

void Thorns::comeOut(engine::Vec2 finger)
{
    QelSound::playEffect(Character_Selected == 3 ? "ouch_sound2 GIRL.mp3" : "ouch_sound2 BOY.mp3");
    QelSound::playEffect("7_forks removing.mp3");
    QelImage* thorn = m_thorns[m_grabbed];
    QelImage* bump = m_bumps[m_grabbed];
    thorn->stopAllActions();
    thorn->runAction(QelScaleTo::applyScale(1.0f, layoutScale()));
    bump->stopAllActions();
    bump->runAction(QelScaleTo::applyScale(0.2f, 0));
    // Out of the skin it stays where it came out until the finger lets go.
    thorn->getParent()->reorderChild(thorn, kFreeZ);
    thorn->setPosition(finger);
    m_state[m_grabbed] = PulledOut;
    m_dragPhase = Out;
    m_faces.ExpressionStop();
}

void Thorns::touchEnded(const ToolTouch&)
{
    if (m_dragPhase == Pulling && m_state[m_grabbed] == Grabbed)
    {
        springBack();
        return;
    }
    if (m_dragPhase != Out || m_state[m_grabbed] != PulledOut)
        return;
    binFlight(m_thorns[m_grabbed]);
    m_state[m_grabbed] = Binned;
    if (cleared())
        scheduleOnce(engine::scheduleSelector(&Thorns::ThornsHide), 0.8f);
}

void Thorns::springBack()
{
    QelImage* thorn = m_thorns[m_grabbed];
    QelImage* bump = m_bumps[m_grabbed];
    bump->stopAllActions();
    bump->runAction(QelScaleTo::applyScale(0.2f, layoutFx() * kBumpX, layoutFy() * kBumpY));
    thorn->stopAllActions();
    thorn->runAction(QelScaleTo::applyScale(0.2f, layoutScale()));
    thorn->runAction(wiggle());
    thorn->getParent()->reorderChild(thorn, kFreeZ);
    ThornsAnimation();
    // Its state stays grabbed, which lets it wiggle and be taken again like a thorn in place.
    m_dragPhase = NoDrag;
}

void Thorns::ThornsHide(float)
{
    m_stars.starsBurst();
    for (int k = 0; k < kCount; ++k)
    {
        placeAt(m_thorns[k], kToolParked);
        placeAt(m_bumps[k], kToolParked);
    }
    Pests_Complete[2] = true; // the cards screen fills a dot for it
    m_gate.checkCompletionGate();
}

bool Thorns::cleared() const
{
    return std::all_of(std::begin(m_state), std::end(m_state), [](int state) { return state == Binned; });
}
