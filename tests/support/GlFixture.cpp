/*
 * Shares one GL context between tests but gives each its own renderer; a failed assertion in
 * SetUp() skips the test body.
 */
#include "tests/support/GlFixture.h"

#include "engine/root/Engine.h"

namespace testsupport
{

host::EglContext& sharedEglContext()
{
    static host::EglContext context;
    if (!context.isValid())
        context.create();
    return context;
}

void GlFixture::SetUp()
{
    ASSERT_TRUE(sharedEglContext().isValid()) << "no headless OpenGL ES 2 context";
    m_renderer = engine::GLRenderer::create();
    ASSERT_TRUE(m_renderer) << "the renderer's shader did not build";
    m_renderer->setFrameTarget(sharedEglContext().getFrameTarget());
}

void GlFixture::TearDown()
{
    // The engine is reset first, while the renderer and its context still exist.
    engine::Engine::get().reset();
    m_renderer.reset();
}

} // namespace testsupport
