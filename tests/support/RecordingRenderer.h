/*
 * Stands in for a real renderer by appending each drawQuad() call to a public list, in call order.
 * beginFrame() empties that list, so a test reads it after the frame it cares about and before the
 * next one begins. Colour mask, depth test and projection are remembered and read back; the other
 * drawing and target calls do nothing.
 */
#pragma once

#include "engine/render/Renderer.h"

#include <vector>

namespace testsupport
{

/// A renderer without GL that records what nodes draw, for order and geometry tests.
class RecordingRenderer : public engine::Renderer
{
public:
    struct Draw
    {
        engine::Quad quad;
        // Not owned: the pointer is good for comparing, but the texture must still be alive if a
        // test looks inside it.
        engine::Texture2D* texture;
        engine::BlendFunc blend;
    };

    std::vector<Draw> draws;

    void beginFrame(engine::Color4F) override { draws.clear(); }
    void endFrame() override {}
    void setFrameViewport(engine::Rect, engine::Size) override {}
    void drawQuad(const engine::Quad& quad, engine::Texture2D* texture, engine::BlendFunc blend) override
    {
        draws.push_back({quad, texture, blend});
    }
    // Leaves no record, so triangles appear neither in `draws` nor in the counts below.
    void drawTriangles(const engine::Vertex*, std::size_t, const std::uint16_t*, std::size_t, engine::Texture2D*,
                       engine::BlendFunc, const engine::Mat4&) override
    {
    }
    void clear(engine::Color4F) override {}
    void setClip(const engine::Rect&) override {}
    void clearClip() override {}
    void setColorMask(engine::ColorMask mask) override { m_mask = mask; }
    engine::ColorMask getColorMask() const override { return m_mask; }
    void setDepthTest(bool enabled) override { m_depth = enabled; }
    bool isDepthTest() const override { return m_depth; }
    void setProjection(const engine::Mat4& projection) override { m_projection = projection; }
    engine::Mat4 getProjection() const override { return m_projection; }
    void pushTarget(engine::RenderTarget*) override {}
    void popTarget() override {}
    // Stays null even between pushTarget() and popTarget(), since targets are not tracked.
    engine::RenderTarget* getCurrentTarget() const override { return nullptr; }
    void flush() override {}
    // Nothing is batched, so draw calls equal quads: three drawQuad() calls since beginFrame()
    // give 3 for both counts.
    std::uint32_t getDrawCallsLastFrame() const override { return static_cast<std::uint32_t>(draws.size()); }
    std::uint32_t getQuadsLastFrame() const override { return static_cast<std::uint32_t>(draws.size()); }

private:
    engine::ColorMask m_mask;
    engine::Mat4 m_projection;
    bool m_depth = false;
};

} // namespace testsupport
