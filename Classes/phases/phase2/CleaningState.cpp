/*
 * Creates the water patches, drips and dust on the character layer and answers questions about how
 * wet the head is. A patch's opacity is its wetness, and the tools change it directly through the
 * public arrays, so the query methods read the pictures afresh instead of keeping a count.
 * createWaterPatches has to run before any query, since the queries use each patch's picture
 * without a null check.
 */
#include "Classes/phases/phase2/CleaningState.h"

#include "Classes/kit/QelActions.h"
#include "Classes/kit/QelImage.h"
#include "Classes/kit/QelParticle.h"
#include "Classes/state/Layout.h"
#include "Classes/treatment/FrameParts.h"
#include "Classes/treatment/ToolParts.h"

#include <cstdio>

namespace
{

// The order matters: entry k is the place of picture water(k + 1).png, so the first pair belongs
// to water1.png.
const engine::Vec2 kWaterAt[CleaningState::WaterCount] = {{317, 742}, {389, 733}, {283, 688}, {460, 699},
                                                          {350, 612}, {465, 610}, {305, 520}, {463, 523}};

const engine::Vec2 kDripAt[CleaningState::DripCount] = {
    {329, 732}, {374, 720}, {399, 725}, {425, 751}, {315, 743}, {256, 719}, {284, 676}, {318, 665}, {430, 684},
    {472, 673}, {483, 695}, {479, 728}, {291, 622}, {319, 595}, {353, 610}, {400, 635}, {418, 640}, {434, 562},
    {465, 573}, {470, 603}, {508, 596}, {261, 555}, {288, 505}, {339, 511}, {450, 502}, {475, 521}, {493, 553}};

const engine::Vec2 kDustAt[CleaningState::DustCount] = {{418, 784}, {330, 784}, {280, 704}, {488, 720},
                                                        {488, 630}, {280, 590}, {360, 714}, {440, 660},
                                                        {410, 590}, {445, 538}, {355, 532}};

/// Everything the tools clean lies above the head's other pictures.
constexpr int kCleanZ = 5;

/// A patch breathes a little on the vertical window factor: a pause, in, out.
engine::Action* waterPulse()
{
    // One cycle takes 0.7 + 0.5 + 0.5 = 1.7 s. With a factor of 1.2 the patch shrinks to 1.164 and
    // returns to 1.2, so repeating it does not drift.
    float fy = layoutFy();
    return QelRepeatForever::applyRepeatForever(QelSequence::applySequence(QelDelayTime::applyDelayTime(0.7f),
                                                                           QelScaleTo::applyScale(0.5f, 0.97f * fy),
                                                                           QelScaleTo::applyScale(0.5f, fy), nullptr));
}

} // namespace

void CleaningState::createWaterPatches(engine::Node* characterLayer)
{
    for (int k = 0; k < WaterCount; ++k)
    {
        char name[32];
        std::snprintf(name, sizeof name, "water%d.png", k + 1);
        QelImage* patch = designScaledPicture(characterLayer, name, kWaterAt[k], kCleanZ);
        // Dry at first: all but invisible, so that spraying visibly wets it.
        patch->applyAlpha(1);
        patch->runAction(waterPulse());
        // Both flags start at 1, so a new patch is open to wetting and to drying.
        water[k] = WaterPatch{patch, 1, 1};
    }
}

void CleaningState::createDrips(engine::Node* characterLayer)
{
    for (int k = 0; k < DripCount; ++k)
    {
        drips[k] = designScaledPicture(characterLayer, "WaterDrop.png", kDripAt[k], kCleanZ);
        // The drips exist from the start but stay hidden; the dryer skips those that are not
        // visible.
        drips[k]->setVisible(false);
    }
}

void CleaningState::createDust(engine::Node* characterLayer)
{
    for (int k = 0; k < DustCount; ++k)
    {
        char name[32];
        std::snprintf(name, sizeof name, "dust%d.png", k + 1);
        dust[k] = designScaledPicture(characterLayer, name, kDustAt[k], kCleanZ);
    }
}

// The limit itself does not count as above: with a limit of 100, one patch at exactly 100 makes
// the answer false.
bool CleaningState::everyWaterAbove(int opacity) const
{
    for (const WaterPatch& patch : water)
        if (patch.picture->getOpacity() <= opacity)
            return false;
    return true;
}

// Strict as well: a patch at 15 fails a limit of 15, while 14 passes. Freshly made patches are at
// 1, so an untouched head already counts as below 15.
bool CleaningState::everyWaterBelow(int opacity) const
{
    for (const WaterPatch& patch : water)
        if (patch.picture->getOpacity() >= opacity)
            return false;
    return true;
}

bool CleaningState::anyWaterAbove(int opacity) const
{
    for (const WaterPatch& patch : water)
        if (patch.picture->getOpacity() > opacity)
            return true;
    return false;
}

// Only the newest burst is remembered; a later one replaces the pointer.
void CleaningState::burstStars(engine::Node* parent, engine::Vec2 nodePoint)
{
    starsParticle = toolBurst(parent, "starsExplosion.plist", nodePoint, 500);
}
