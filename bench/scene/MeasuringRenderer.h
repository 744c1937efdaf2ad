#pragma once

#include "engine/render/Renderer.h"

#include <chrono>
#include <cstdint>
#include <vector>

namespace bench
{

/// A renderer that passes everything on to the real one and measures, per frame, how many
/// pixels the geometry sent covers (after projection, clipped to the target it lands in):
/// the fill that the frame pays for, overdraw included.
class MeasuringRenderer final : public engine::Renderer
{
public:
    explicit MeasuringRenderer(engine::Renderer& inner) : m_inner(inner) {}

    /// Pixels covered in the last finished frame, frame and render targets together.
    double getCoveredPixelsLastFrame() const { return m_lastCovered; }
    /// When the last frame began to draw (what came before it in the frame was updating).
    std::chrono::steady_clock::time_point getFrameBegan() const { return m_frameBegan; }

    void beginFrame(engine::Color4F clear) override;
    void endFrame() override;
    void setFrameViewport(engine::Rect viewportPixels, engine::Size designSize) override;
    void drawQuad(const engine::Quad& quad, engine::Texture2D* texture, engine::BlendFunc blend) override;
    void drawTriangles(const engine::Vertex* vertices, std::size_t vertexCount, const std::uint16_t* indices,
                       std::size_t indexCount, engine::Texture2D* texture, engine::BlendFunc blend,
                       const engine::Mat4& transform) override;
    void clear(engine::Color4F color) override;
    void setClip(const engine::Rect& area) override;
    void clearClip() override;
    void setColorMask(engine::ColorMask mask) override { m_inner.setColorMask(mask); }
    engine::ColorMask getColorMask() const override { return m_inner.getColorMask(); }
    void setDepthTest(bool enabled) override { m_inner.setDepthTest(enabled); }
    bool isDepthTest() const override { return m_inner.isDepthTest(); }
    void setProjection(const engine::Mat4& projection) override { m_inner.setProjection(projection); }
    engine::Mat4 getProjection() const override { return m_inner.getProjection(); }
    void pushTarget(engine::RenderTarget* target) override;
    void popTarget() override;
    engine::RenderTarget* getCurrentTarget() const override { return m_inner.getCurrentTarget(); }
    void flush() override { m_inner.flush(); }
    bool holdsLastFrame() const override { return m_inner.holdsLastFrame(); }
    bool changedLastFrame() const override { return m_inner.changedLastFrame(); }
    float getDamagedFractionLastFrame() const override { return m_inner.getDamagedFractionLastFrame(); }
    std::uint32_t getDrawCallsLastFrame() const override { return m_inner.getDrawCallsLastFrame(); }
    std::uint32_t getQuadsLastFrame() const override { return m_inner.getQuadsLastFrame(); }

    /// The frame target's whole size in pixels; the design rectangle lies in it where
    /// `setFrameViewport` says, and what is drawn around that box counts too.
    void setFramePixels(engine::Size pixels) { m_framePixels = pixels; }

private:
    /// Adds the area of a polygon given in the space of `mvp`, clipped to the current target.
    void addCovered(const engine::Vertex* const* corners, int count, const engine::Mat4& mvp);
    engine::Size targetPixels() const;
    /// What the current target's drawing is limited to, in its pixels.
    engine::Rect limitPixels() const;

    struct Clip
    {
        bool on = false;
        engine::Rect area; // in the current target's default projection
    };

    engine::Renderer& m_inner;
    engine::Size m_framePixels{768, 1024};
    engine::Rect m_box{0, 0, 768, 1024}; // where the design projection's square lands in the frame
    engine::Size m_designSize{768, 1024};
    Clip m_clip;
    std::vector<Clip> m_savedClips; // one for each pushed target
    double m_covered = 0;
    double m_lastCovered = 0;
    std::chrono::steady_clock::time_point m_frameBegan;
};

} // namespace bench
