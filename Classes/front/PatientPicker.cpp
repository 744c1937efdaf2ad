#include "Classes/front/PatientPicker.h"

#include "Classes/kit/QelActions.h"
#include "Classes/kit/QelFrameAnimation.h"
#include "Classes/kit/QelImage.h"
#include "Classes/kit/QelSound.h"
#include "Classes/state/GameState.h"
#include "Classes/state/Layout.h"
#include "Classes/treatment/PictureNames.h"

#include <string>
#include <vector>

namespace
{

/// The faces stand on the ground strip below the cards, which end 103 points above the bottom.
constexpr float kFacesY = 54;
constexpr float kFacesX[PatientPicker::kPatients] = {174, 314, 454, 594};
/// Pictures are drawn 130 px across; shown at 0.8 a face is still a big target for a small finger.
constexpr float kFaceScale = 0.8f;
constexpr float kChosenScale = 0.88f;
constexpr float kGreetingFrameSeconds = 0.3f;

std::string facePicture(int patient, bool greeting)
{
    return "patient_pick_" + std::to_string(patient) + (greeting ? "_hello.png" : ".png");
}

void scaleTo(engine::Node* node, float scale)
{
    node->setScale(layoutFx() * scale, layoutFy() * scale);
}

engine::ScaleTo* scaleAction(float seconds, float scale)
{
    return QelScaleTo::applyScale(seconds, layoutFx() * scale, layoutFy() * scale);
}

} // namespace

PatientPicker::PatientPicker(engine::Node* layer)
{
    engine::Vec2 first = designPoint(kFacesX[0], kFacesY);
    m_ring = QelImage::imageAdd(layer, "patient_pick_ring.png", first.x, first.y);
    for (int k = 0; k < kPatients; ++k)
    {
        engine::Vec2 at = designPoint(kFacesX[k], kFacesY);
        m_faces[k] = QelImage::imageAdd(layer, facePicture(k + 1, false), at.x, at.y);
    }
    ring(Character_Selected);
}

bool PatientPicker::touchBegan(engine::Vec2 point)
{
    for (int k = 0; k < kPatients; ++k)
        if (m_faces[k]->boundingBox().containsPoint(point))
        {
            Character_Selected = k + 1;
            ring(k + 1);
            greet(k + 1);
            return true;
        }
    return false;
}

void PatientPicker::ring(int patient)
{
    for (int k = 0; k < kPatients; ++k)
    {
        // A face picked a moment ago may still be greeting: it stops and is still again.
        if (k + 1 != patient)
        {
            m_faces[k]->stopAllActions();
            m_faces[k]->imageChange(facePicture(k + 1, false));
        }
        scaleTo(m_faces[k], k + 1 == patient ? kChosenScale : kFaceScale);
    }
    bool known = patient >= 1 && patient <= kPatients;
    m_ring->setVisible(known);
    if (known)
    {
        m_ring->setPosition(m_faces[patient - 1]->getPosition());
        scaleTo(m_ring, kChosenScale);
    }
}

void PatientPicker::greet(int patient)
{
    QelImage* face = m_faces[patient - 1];
    face->stopAllActions();
    // The smile holds for a moment, then the face is still again.
    std::vector<std::string> frames(3, facePicture(patient, true));
    frames.push_back(facePicture(patient, false));
    face->runAction(QelFrameAnimation::applyFrame(kGreetingFrameSeconds, pictureNames(frames)));
    // A little hop of joy that settles at the chosen size.
    face->runAction(QelSequence::applySequence(scaleAction(0.15f, kChosenScale * 1.2f),
                                               scaleAction(0.15f, kChosenScale * 0.95f),
                                               scaleAction(0.15f, kChosenScale), nullptr));
    QelSound::playEffect("patient_hello_" + std::to_string(patient) + ".mp3");
}
