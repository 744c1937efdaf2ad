#pragma once

#include "engine/core/Ref.h"
#include "engine/render/DamageRegion.h"
#include "engine/render/FrameRecord.h"
#include "engine/render/GLProgram.h"
#include "engine/render/GLResource.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Renderer.h"
#include "engine/render/ReplayPlan.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

namespace engine
{

/// The renderer on OpenGL ES 2.0 (and WebGL 1): one shader, one big streamed vertex buffer of
/// quads over a fixed index buffer, 16-bit indices, no vertex array objects. A batch is sent when
/// the texture, blend pair, colour mask, projection or target changes, when it is full
/// (`MaxQuadsPerBatch`), before triangles are drawn, and at the end of the frame.
///
/// Typical host use, with a current GL ES 2 context:
///     auto renderer = GLRenderer::create();
///     renderer->setFrameTarget(offscreen);        // headless; a window host leaves it null
///     renderer->beginFrame({0, 0, 0, 1}); scene->visit(*renderer, ...); renderer->endFrame();
class GLRenderer final : public Renderer, private GLResource
{
public:
    /// The largest quad count that 16-bit indices can address in one call.
    static constexpr std::size_t MaxQuadsPerBatch = 65536 / 4;

    /// Needs a current GL ES 2 context. Logs and returns null when the shaders cannot be built.
    static std::unique_ptr<GLRenderer> create();
    ~GLRenderer() override;

    /// Frames are drawn into `target` (retained; the headless host's offscreen framebuffer), or
    /// into framebuffer 0 when null. Resets the frame viewport to the whole target.
    void setFrameTarget(RenderTarget* target);
    RenderTarget* getFrameTarget() const { return m_frameTarget.get(); }
    /// Size in pixels of framebuffer 0 (the window), used while no frame target is set.
    void setWindowSize(int widthPixels, int heightPixels);

    /// Partial redraw (on by default): a frame is kept as a record while it is drawn and, at its
    /// end, compared with the picture the frame target holds; only the pixels that differ are drawn
    /// again (a few scissored areas, or the whole frame when they cover most of it), and a frame
    /// that changes nothing draws nothing (`changedLastFrame` is then false and a window host does
    /// not swap). Off: every frame is drawn whole as it comes.
    void setPartialRedraw(bool partial) { m_partialRedraw = partial; }
    bool isPartialRedraw() const { return m_partialRedraw; }
    /// How many presented frames ago the frame target's contents were drawn: 1 for an offscreen
    /// target or a window whose back buffer is preserved across swaps, N for a swap chain reporting
    /// its buffer age, 0 when unknown (every frame is then drawn whole, the default for a window).
    /// Hosts drawing into a window set it (before every frame, if it varies); setting a frame
    /// target makes it 1, until a host that swaps buffers behind that target says otherwise.
    void setBackBufferAge(int frames) { m_backBufferAge = frames; }

    /// Rebuilds the shader, buffers and white texture and invalidates the cached GL state,
    /// without deleting what it held. A context loss does this itself (GLResource): while the
    /// context is lost nothing is drawn, and once it is back the renderer is made again after
    /// every texture and render target.
    bool resetGLState();

    void beginFrame(Color4F clear) override;
    void endFrame() override;
    void setFrameViewport(Rect viewportPixels, Size designSize) override;
    void drawQuad(const Quad& whole, Texture2D* texture, BlendFunc blend) override;
    void drawTriangles(const Vertex* vertices, std::size_t vertexCount, const std::uint16_t* indices,
                       std::size_t indexCount, Texture2D* texture, BlendFunc blend, const Mat4& transform) override;
    void clear(Color4F color) override;
    void setClip(const Rect& area) override;
    void clearClip() override;
    void setColorMask(ColorMask mask) override;
    ColorMask getColorMask() const override { return m_colorMask; }
    void setDepthTest(bool enabled) override;
    bool isDepthTest() const override { return m_depthTest; }
    void setProjection(const Mat4& projection) override;
    Mat4 getProjection() const override { return m_projection; }
    void pushTarget(RenderTarget* target) override;
    void popTarget() override;
    RenderTarget* getCurrentTarget() const override;
    void flush() override;
    bool holdsLastFrame() const override { return m_holdsLastFrame; }
    bool changedLastFrame() const override { return m_changedLastFrame; }
    float getDamagedFractionLastFrame() const override { return m_damagedFraction; }
    std::uint32_t getDrawCallsLastFrame() const override { return m_lastDrawCalls; }
    std::uint32_t getQuadsLastFrame() const override { return m_lastQuads; }

private:
    struct PushedTarget
    {
        Ref<RenderTarget> target;
        Mat4 savedProjection;
        bool savedClipped;
        Rect savedClip;
    };
    enum class Geometry
    {
        None,
        Quads,
        Triangles
    };

    GLRenderer();
    bool createObjects();
    void forgetGLObjects() override;
    void remakeGLObjects() override;
    void invalidateStateCache();
    void clearBuffers(Color4F color, bool depth);
    void clearPendingDepth();
    void bindCurrentTarget();
    /// Pixels of the frame target, or of the window while there is none.
    Size frameSize() const;
    void updateFrameFit();
    /// Sends the clip of the current target to GL (the scissor test).
    void applyClip();
    /// `opaque`: every fragment has alpha one and the blend pair then replaces the target.
    void applyState(std::uint32_t texture, BlendFunc blend, const Mat4& mvp, bool opaque);
    static bool isOpaqueTexture(Texture2D* texture);
    /// Adds a quad to the batch, which must take it (same texture and state, room left).
    void batchQuad(const Quad& quad, std::uint32_t texture, bool opaqueTexture, BlendFunc blend, const Mat4& mvp);
    void bindGeometry(Geometry geometry);
    void submitTriangles(const Vertex* vertices, std::size_t vertexCount, const std::uint16_t* indices,
                         std::size_t indexCount, std::uint32_t texture, bool opaqueTexture, BlendFunc blend,
                         const Mat4& mvp);
    // Partial redraw (FrameRedraw.cpp).
    bool isRecordingFrame() const { return m_recording && m_targets.empty(); }
    PixelRect frameArea() const;
    PixelRect clipPixels() const;
    DrawState stateFor(Texture2D* texture, BlendFunc blend, const Mat4& mvp) const;
    /// Where a picture drawn with `blend` can change anything, in texture coordinates; false when
    /// it may anywhere.
    static bool visibleCoordinates(Texture2D* texture, BlendFunc blend, UvBox& visible);
    /// Where a picture is fully opaque, a texel in from the edges of that part, in texture
    /// coordinates (all of it for flat colours); false when nowhere.
    static bool opaqueCoordinates(Texture2D* texture, UvBox& opaque);
    void startRecording(Color4F clear);
    void recordQuad(const Quad& quad, Texture2D* texture, BlendFunc blend);
    void finishRecordedFrame();
    DamageRegion damageToDraw();
    void replay(const DamageRegion& damage);
    void replayArea(const PixelRect& area);
    void replayPiece(const ReplayPiece& piece);
    void replayItem(const FrameRecord::Item& item, const PixelRect& area, std::uint32_t& appliedState);
    void restoreStateAfterReplay();
    /// A target that the recorded frame samples is about to be drawn into: what is recorded is
    /// drawn now, whole, and the rest of the frame is drawn as it comes.
    void drawRecordingNow();
    std::uint32_t textureName(Texture2D* texture) const;
    /// Notes drawing that lands in the frame target outside a frame (the last frame's picture is
    /// then no longer whole).
    void noteDrawing();

    GLProgram m_program;
    std::uint32_t m_quadBuffer = 0;
    std::uint32_t m_quadIndexBuffer = 0;
    std::uint32_t m_triangleBuffer = 0;
    std::uint32_t m_triangleIndexBuffer = 0;
    std::uint32_t m_whiteTexture = 0;

    // The batch: quads waiting for one draw call, all with the same texture and blend pair.
    std::vector<Quad> m_quads;
    std::size_t m_quadCount = 0;
    std::uint32_t m_batchTexture = 0;
    BlendFunc m_batchBlend;
    Mat4 m_batchMvp;
    bool m_batchOpaque = false;

    Ref<RenderTarget> m_frameTarget;
    int m_windowWidth = 768;
    int m_windowHeight = 1024;
    Rect m_frameViewport{0, 0, 768, 1024};
    // Applied after the projection while drawing into the frame: the viewport is the whole frame
    // and this puts the design rectangle into its box (identity when the box is the frame).
    Mat4 m_frameFit;
    Size m_designSize{768, 1024};
    std::vector<PushedTarget> m_targets;
    Mat4 m_projection = orthographicFor({768, 1024});
    ColorMask m_colorMask;
    bool m_clipped = false;
    Rect m_clip; // while clipped, in the space of the current target's default projection
    bool m_depthTest = false;
    bool m_depthClearPending = true;
    bool m_inFrame = false;        // between beginFrame and endFrame
    bool m_holdsLastFrame = false; // see holdsLastFrame

    // Partial redraw: the frame being recorded, the record of what the frame target shows, and the
    // damage of the last presented frames (newest last), for back buffers older than one frame.
    bool m_partialRedraw = true;
    int m_backBufferAge = 0; // of the window, or 1 for a frame target unless told otherwise
    bool m_recording = false;
    bool m_shownValid = false;
    FrameRecord m_record;
    FrameRecord m_shown;
    // What the last recorded quad was drawn with: a quad alike goes in the same state at once.
    bool m_recordStateValid = false;
    Texture2D* m_recordTexture = nullptr;
    std::uint64_t m_recordVersion = 0;
    BlendFunc m_recordBlend;
    bool m_recordTrimmed = false;
    UvBox m_recordVisible;
    bool m_recordOpaque = false;
    UvBox m_recordOpaqueBox;
    std::deque<DamageRegion> m_history;
    bool m_changedLastFrame = true;
    float m_damagedFraction = 1;

    // What GL currently has, so unchanged state is not sent again. Invalid after a context loss.
    Geometry m_boundGeometry = Geometry::None;
    BlendFunc m_appliedBlend;
    bool m_appliedBlending = true;
    Mat4 m_appliedMvp;
    bool m_stateKnown = false;

    std::uint32_t m_drawCalls = 0;
    std::uint32_t m_quadsDrawn = 0;
    std::uint32_t m_lastDrawCalls = 0;
    std::uint32_t m_lastQuads = 0;
};

} // namespace engine
