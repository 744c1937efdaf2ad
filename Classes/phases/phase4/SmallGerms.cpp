/*
 * Pops six germs by touch and reports the group once it is gone. A touch's start marks a germ Hit,
 * and SmallGermsAction turns that into Popped at once, with a fade and a burst from the one shared
 * blast picture. The touch's end parks the germ last hit and, with all six Popped, schedules
 * SmallGermsHide, which closes the group. create must run before any touch, since the touch
 * methods use its pictures directly.
 */
#include "Classes/phases/phase4/SmallGerms.h"

#include "Classes/kit/QelActions.h"
#include "Classes/kit/QelArray.h"
#include "Classes/kit/QelImage.h"
#include "Classes/kit/QelSound.h"
#include "Classes/phases/phase4/BrainStars.h"
#include "Classes/phases/phase4/CompletionGate.h"
#include "Classes/state/GameState.h"
#include "Classes/state/Layout.h"
#include "Classes/treatment/PictureNames.h"
#include "Classes/treatment/ToolContext.h"
#include "Classes/treatment/ToolParts.h"

#include <algorithm>
#include <iterator>
#include <string>

namespace
{

struct GermLook
{
    engine::Vec2 at;
    /// The two pictures it blinks between; it shows the first when made.
    const char* frames[2];
    /// The colour its pop bursts in.
    int red, green, blue;
};

const GermLook kGerms[SmallGerms::kCount] = {
    {{265, 675}, {"playarea_Germ1_1.png", "playarea_Germ1_2.png"}, 255, 153, 204},
    {{385, 505}, {"playarea_Germ2_1.png", "playarea_Germ2_2.png"}, 32, 196, 32},
    {{481, 565}, {"playarea_Germ3_2.png", "playarea_Germ3_1.png"}, 153, 0, 153},
    {{385, 620}, {"playarea_Germ4_2.png", "playarea_Germ4_1.png"}, 255, 0, 0},
    {{268, 575}, {"playarea_Germ5_2.png", "playarea_Germ5_1.png"}, 255, 255, 102},
    {{465, 750}, {"playarea_Germ6_2.png", "playarea_Germ6_1.png"}, 0, 255, 0},
};

constexpr int kGermZ = 6;
const char* const kPopSound = "small_gems_remove.mp3";

engine::Action* blink(const GermLook& look)
{
    return QelRepeatForever::applyRepeatForever(
        QelFrameAnimation::applyFrame(1.0f, pictureNames({look.frames[0], look.frames[1]})));
}

engine::Action* wobble()
{
    // The angles are absolute, so the second -10 is a 0.5 s hold, and the closing 10 runs into the
    // next round's opening 10 as another hold. One round takes 2 s.
    return QelRepeatForever::applyRepeatForever(
        QelSequence::applySequence(QelRotateTo::applyRotate(0.5f, 10), QelRotateTo::applyRotate(0.5f, -10),
                                   QelRotateTo::applyRotate(0.5f, -10), QelRotateTo::applyRotate(0.5f, 10), nullptr));
}

engine::Action* pulse()
{
    // The targets are absolute and the round ends at s, so repeating it never makes the germ grow:
    // with s = 2 it beats between 2.4 and 2.
    float s = layoutScale();
    return QelRepeatForever::applyRepeatForever(
        QelSequence::applySequence(QelScaleTo::applyScale(0.5f, s * 1.2f), QelScaleTo::applyScale(0.5f, s),
                                   QelScaleTo::applyScale(0.5f, s * 1.2f), QelScaleTo::applyScale(0.5f, s), nullptr));
}

} // namespace

void SmallGerms::create()
{
    engine::Node* patient = m_context.patientLayer();
    for (int k = 0; k < kCount; ++k)
    {
        m_germs[k] = windowScaledPicture(patient, kGerms[k].frames[0], kGerms[k].at, kGermZ);
        // The three endless actions can run side by side because each changes something different:
        // the picture, the angle or the scale.
        m_germs[k]->runAction(blink(kGerms[k]));
        m_germs[k]->runAction(wobble());
        m_germs[k]->runAction(pulse());
    }
    m_blast = windowScaledPicture(patient, "playarea_gems_blast_1.png", kToolParked, kGermZ);
    m_blast->setScale(layoutFx() * 1.1f, layoutFy() * 1.1f);
}

void SmallGerms::touchBegan(const ToolTouch& finger)
{
    engine::Vec2 touch = finger.point;
    // Only the first germ under the finger counts. A popped germ still in place (its touch has
    // not ended) can be hit again.
    for (int k = 0; k < kCount; ++k)
    {
        if (!m_germs[k]->boundingBox().containsPoint(touch))
            continue;
        QelSound::playEffect(kPopSound);
        m_state[k] = Hit;
        // Stored one higher than the index, so that 0 can mean no hit: germ index 2 is kept as 3,
        // and touchEnded subtracts the 1 again.
        m_lastHit = k + 1;
        SmallGermsAction();
        return;
    }
}

void SmallGerms::SmallGermsAction()
{
    m_poppingStarted = true;
    auto hit = std::find(std::begin(m_state), std::end(m_state), Hit);
    if (hit == std::end(m_state))
        return;
    // The offset into m_state also serves as the index into m_germs and kGerms, so the three
    // arrays must keep the same order.
    int k = static_cast<int>(hit - std::begin(m_state));
    m_state[k] = Popped;
    // The position is copied now because touchEnded moves the germ off the window while the burst
    // is still playing.
    m_blast->setPosition(m_germs[k]->getPosition());
    m_germs[k]->runAction(QelFadeOut::applyFadeOut(0.3f));
    m_blast->applyColor(kGerms[k].red, kGerms[k].green, kGerms[k].blue);
    m_blast->runAction(QelFrameAnimation::applyFrame(
        0.2f, pictureNames({"playarea_gems_blast_1.png", "playarea_gems_blast_2.png", "playarea_gems_blast_3.png",
                            "playarea_gems_blast_4.png", "playarea_gems_blast_5.png"})));
}

void SmallGerms::touchEnded(const ToolTouch&)
{
    if (!m_poppingStarted)
        return;
    // The popped germ leaves with the finger; its burst plays on where it was.
    if (std::find(std::begin(m_state), std::end(m_state), Popped) != std::end(m_state) && m_lastHit > 0)
        placeAt(m_germs[m_lastHit - 1], kToolParked);
    // Once SmallGermsHide has set the states to Cleared this test fails, so later touch ends do
    // not schedule it again.
    if (allInState(Popped))
        scheduleOnce(engine::scheduleSelector(&SmallGerms::SmallGermsHide), 0.6f);
}

void SmallGerms::SmallGermsHide(float)
{
    m_stars.starsBurst();
    // The states change before the gate is checked, so that a gate condition built on cleared()
    // already counts this group.
    std::fill(std::begin(m_state), std::end(m_state), Cleared);
    Pests_Complete[0] = true; // the cards screen fills a dot for it
    m_gate.checkCompletionGate();
    m_blast->stopAllActions();
    placeAt(m_blast, kToolParked);
    for (QelImage* germ : m_germs)
        placeAt(germ, kToolParked);
}

bool SmallGerms::allInState(int state) const
{
    return std::all_of(std::begin(m_state), std::end(m_state), [state](int each) { return each == state; });
}

// Turns true in SmallGermsHide, not at the sixth pop: until then the states are still Popped.
bool SmallGerms::cleared() const
{
    return allInState(Cleared);
}
