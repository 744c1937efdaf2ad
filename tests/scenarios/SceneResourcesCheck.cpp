// After every scenario test: each game scene read only files that the list shipped with the game
// names under it; a file missing there would be neither preloaded on the desktop nor downloaded
// before its scene in a browser. (Runs of the scenario runner are checked as they end.)

#include "tests/support/SceneResourcesCheck.h"
#include "engine/resources/SceneResources.h"

#include <gtest/gtest.h>

namespace
{

class SceneResourcesCheck : public ::testing::Environment
{
public:
    void TearDown() override { testsupport::expectReadsListed(engine::SceneResources::shared().learntText()); }
};

const auto* const registered = ::testing::AddGlobalTestEnvironment(new SceneResourcesCheck);

} // namespace
