/*
 * Gives brain cleaning tests a lookup for hint pictures and a direct way to set the water's
 * opacity.
 */
#include "tests/scenarios/BrainCleaningStage.h"

#include "Classes/kit/QelImage.h"
#include "engine/scene/Layer.h"

namespace testsupport
{

engine::Vec2 BrainCleaningStage::hintAt(const std::string& file) const
{
    auto found = picturesShowing(m_layer, file);
    // None or several both count as a failure, but the test runs on with a default position.
    if (found.size() != 1)
    {
        ADD_FAILURE() << "no single hint " << file;
        return {};
    }
    return found.front()->getPosition();
}

void BrainCleaningStage::setWater(int opacity)
{
    for (WaterPatch& patch : brain()->cleaning().water)
        patch.picture->applyAlpha(static_cast<float>(opacity));
}

} // namespace testsupport
