#pragma once

#include "hosts/headless/HeadlessHost.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace engine
{
class Layer;
class Node;
class Scene;
} // namespace engine

namespace testsupport
{

/// Runs the real game headless with a treatment scene of the chain as the running scene: real
/// pictures, real frames, taps through the director as a host delivers them.
class FrameStageTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;
    void TearDown() override;

    /// Replaces the running scene by `scene` at once and runs one frame; returns its layer.
    engine::Layer* enter(engine::Scene* scene);
    template <typename L> L* enter() { return static_cast<L*>(enter(L::scene())); }
    void frames(int count);
    void tap(float x, float y);
    void down(float x, float y);
    void move(float x, float y);
    void up(float x, float y);
    /// Frames run since the scene was entered (its build counts as frame 0).
    int frameNow() const;

    static host::HeadlessHost& game() { return *s_game; }

    engine::Layer* m_layer = nullptr;

private:
    std::uint64_t m_firstFrame = 0;
    static std::unique_ptr<host::HeadlessHost> s_game;
};

/// The direct children of `parent` that show picture `file`, in drawing order.
std::vector<engine::Node*> picturesShowing(engine::Node* parent, const std::string& file);
/// The direct children of `parent` that are menus whose button shows `file`, in drawing order.
std::vector<engine::Node*> menusShowing(engine::Node* parent, const std::string& file);
/// The direct children of `parent` whose class is `className`.
std::vector<engine::Node*> childrenOfClass(engine::Node* parent, const std::string& className);
/// The running scene's first layer (during a transition: the incoming scene's), or null.
engine::Node* runningLayer();

} // namespace testsupport
