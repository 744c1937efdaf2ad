#pragma once

#include "engine/render/GLRenderer.h"
#include "hosts/headless/EglContext.h"

#include <gtest/gtest.h>

#include <memory>

namespace testsupport
{

/// The headless GL context of this test program: made on first use and kept until exit, since
/// making one costs far more than a test.
host::EglContext& sharedEglContext();

/// A test with a current GL ES 2 context and a fresh renderer drawing into the context's frame.
/// Drains the autorelease pool and empties the texture cache after each test.
class GlFixture : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    engine::GLRenderer& renderer() { return *m_renderer; }
    host::EglContext& context() { return sharedEglContext(); }

    std::unique_ptr<engine::GLRenderer> m_renderer;
};

} // namespace testsupport
