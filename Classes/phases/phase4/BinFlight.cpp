#include "Classes/phases/phase4/BinFlight.h"

#include "Classes/kit/QelActions.h"
#include "Classes/kit/QelImage.h"
#include "Classes/state/GameState.h"
#include "Classes/state/Layout.h"
#include "Classes/treatment/FrameParts.h"

namespace
{

/// The flight goes over the bin first, so that the drop into it reads from any start point.
const engine::Vec2 kOverTheBin{170, 400};
/// Just above the bin's mouth at its rest position (208, 95).
constexpr float kIntoTheBinX = 170;
constexpr float kIntoTheBinY = 180;

} // namespace

void binFlight(QelImage* picture)
{
    picture->getParent()->reorderChild(picture, 200);
    float s = layoutScale();
    picture->runAction(moveToDesign(0.5f, kOverTheBin));
    // After its first turn the picture simply stays at 60°.
    picture->runAction(QelRepeatForever::applyRepeatForever(QelRotateTo::applyRotate(0.4f, 60)));
    picture->runAction(QelScaleTo::applyScale(0.8f, s));

    engine::Vec2 intoTheBin{kIntoTheBinX, kIntoTheBinY - static_cast<float>(I5_Heigt)};
    picture->runAction(QelSequence::applySequence(QelDelayTime::applyDelayTime(0.5f), moveToDesign(0.5f, intoTheBin),
                                                  QelHide::create(), nullptr));
    picture->runAction(QelSequence::applySequence(QelDelayTime::applyDelayTime(0.5f),
                                                  QelScaleTo::applyScale(0.5f, s * 0.4f), QelHide::create(), nullptr));
}
