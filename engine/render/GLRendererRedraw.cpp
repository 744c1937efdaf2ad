// GLRenderer's partial redraw: a frame drawn into the frame target is recorded, compared with the
// record of what the target shows, and only the damaged pixels are drawn again.

#include "engine/core/Log.h"
#include "engine/render/GLCheck.h"
#include "engine/render/GLRenderer.h"
#include "engine/render/Texture2D.h"

#include <algorithm>
#include <utility>

namespace engine
{

namespace
{

/// Past this share of the frame, one whole redraw costs about what the scissored areas would.
constexpr double FullRedrawShare = 0.75;
/// The oldest back buffer whose damage is still remembered.
constexpr std::size_t MaxBufferAge = 4;

// Turns corners into the origin and size glScissor takes. Inverted corners, say x0 = 50 and x1 =
// 30, give a width of 0 and nothing is drawn; GL would refuse -20 and keep the previous box.
void scissorTo(const PixelRect& area)
{
    GL_CALL(glScissor(area.x0, area.y0, std::max(0, area.x1 - area.x0), std::max(0, area.y1 - area.y0)));
}

} // namespace

PixelRect GLRenderer::frameArea() const
{
    if (m_frameTarget)
        return {0, 0, m_frameTarget->getWidth(), m_frameTarget->getHeight()};
    return {0, 0, m_windowWidth, m_windowHeight};
}

// Copies what replayItem needs later, since the members may change before the frame is replayed.
// The content version tells apart two pictures held under the same GL name.
DrawState GLRenderer::stateFor(Texture2D* texture, BlendFunc blend, const Mat4& mvp) const
{
    DrawState state;
    state.texture = textureName(texture);
    state.textureVersion = texture && texture->getName() ? texture->getContentVersion() : 0;
    state.textureOpaque = isOpaqueTexture(texture);
    state.blend = blend;
    state.mvp = mvp;
    state.clipped = m_clipped;
    if (m_clipped)
        state.clip = clipPixels();
    state.mask = m_colorMask;
    state.depthTest = m_depthTest;
    return state;
}

bool GLRenderer::visibleCoordinates(Texture2D* texture, BlendFunc blend, UvBox& visible)
{
    PixelRect texels;
    if (!texture || !blend.keepsTargetForClearSource() || !texture->getVisibleTexels(texels))
        return false;
    if (texels.isEmpty())
    {
        visible = {1, 1, 0, 0};
        return true;
    }
    // A texel more on each side: linear filtering blends a visible texel into its neighbours.
    auto w = static_cast<float>(texture->getPixelsWide()), h = static_cast<float>(texture->getPixelsHigh());
    // Texels 10 to 20 of a texture 100 wide give 0.09 to 0.21. The box is not clamped: a part
    // starting at texel 0 gives -0.01.
    visible = {static_cast<float>(texels.x0 - 1) / w, static_cast<float>(texels.y0 - 1) / h,
               static_cast<float>(texels.x1 + 1) / w, static_cast<float>(texels.y1 + 1) / h};
    return true;
}

bool GLRenderer::opaqueCoordinates(Texture2D* texture, UvBox& opaque)
{
    PixelRect texels;
    if (!texture)
    {
        opaque = {0, 0, 1, 1}; // the white texture
        return true;
    }
    if (!texture->getName() || !texture->getOpaqueTexels(texels))
        return false;
    // A texel in on each side: linear filtering blends the texels beyond the edge into those on it.
    auto w = static_cast<float>(texture->getPixelsWide()), h = static_cast<float>(texture->getPixelsHigh());
    opaque = {static_cast<float>(texels.x0 + 1) / w, static_cast<float>(texels.y0 + 1) / h,
              static_cast<float>(texels.x1 - 1) / w, static_cast<float>(texels.y1 - 1) / h};
    // Texels 10 to 20 of 100 give 0.11 to 0.19; a part two texels wide or less shrinks to nothing
    // and counts as not opaque.
    return opaque.u0 < opaque.u1 && opaque.v0 < opaque.v1;
}

void GLRenderer::recordQuad(const Quad& quad, Texture2D* texture, BlendFunc blend)
{
    std::uint64_t version = texture ? texture->getContentVersion() : 0;
    // Projection, clip, colour mask and depth test are not compared here, so the short path holds
    // only if m_recordStateValid is cleared whenever one of them changes. The last item must be a
    // quad, as addQuadInLastState reuses the state entered last.
    bool alike = m_recordStateValid && texture == m_recordTexture && version == m_recordVersion &&
                 blend == m_recordBlend && !m_record.getItems().empty() &&
                 m_record.getItems().back().kind == FrameRecord::Kind::Quad;
    if (!alike)
    {
        m_recordTrimmed = visibleCoordinates(texture, blend, m_recordVisible);
        m_recordOpaque = opaqueCoordinates(texture, m_recordOpaqueBox);
        m_record.addQuad(stateFor(texture, blend, m_projection), quad, m_recordTrimmed ? &m_recordVisible : nullptr,
                         m_recordOpaque ? &m_recordOpaqueBox : nullptr);
        m_recordStateValid = true;
        m_recordTexture = texture, m_recordVersion = version, m_recordBlend = blend;
        return;
    }
    m_record.addQuadInLastState(quad, m_recordTrimmed ? &m_recordVisible : nullptr,
                                m_recordOpaque ? &m_recordOpaqueBox : nullptr);
}

void GLRenderer::startRecording(Color4F clear)
{
    m_recording = true;
    // The first quad must enter its state in the new record, even if it matches the last quad of
    // the previous frame.
    m_recordStateValid = false;
    m_record.begin(clear, frameArea(), m_frameViewport);
}

void GLRenderer::finishRecordedFrame()
{
    m_recording = false;
    DamageRegion damage = damageToDraw();
    std::int64_t whole = frameArea().area();
    m_changedLastFrame = !damage.isEmpty();
    m_damagedFraction = whole > 0 ? static_cast<float>(static_cast<double>(damage.area()) / whole) : 0.0f;
    if (m_changedLastFrame && !GLResource::isContextLost())
        replay(damage);
    // Swapped only now, because the comparison reads m_shown as the old frame and the replay reads
    // m_record as the new one. If the context is lost nothing was drawn, so the next frame must
    // not be compared with this record.
    std::swap(m_shown, m_record);
    m_shownValid = !GLResource::isContextLost();
}

DamageRegion GLRenderer::damageToDraw()
{
    DamageRegion damage;
    auto age = static_cast<std::size_t>(std::max(0, m_backBufferAge));
    // Age N needs the damage of the N - 1 frames before this one: age 3 needs two history entries,
    // age 1 none. Age 0 or one above MaxBufferAge gives a whole redraw.
    bool known = m_shownValid && age >= 1 && age <= MaxBufferAge && m_history.size() + 1 >= age;
    // For 768 x 1024 pixels this is 589824; the limit passed on is one more, the smallest area
    // that the test below turns into a whole redraw.
    auto enough = static_cast<std::int64_t>(FullRedrawShare * static_cast<double>(m_record.getFrameArea().area()));
    if (known)
        m_record.damageSince(m_shown, damage, enough + 1);
    else
        damage.add(m_record.getFrameArea());
    if (damage.isEmpty())
        return damage; // nothing is presented, so the back buffers stay as they were
    // Stored before older damage is merged in, so that an entry stands for one frame. It is now
    // the newest entry, so the loop starts at k = 2: with age 3 and three entries it adds indexes
    // 1 and 0.
    m_history.push_back(damage);
    if (m_history.size() > MaxBufferAge)
        m_history.pop_front();
    // A back buffer drawn N frames ago also misses what the N - 1 frames since then changed.
    for (std::size_t k = 2; known && k <= age; ++k)
        damage.add(m_history[m_history.size() - k]);
    if (static_cast<double>(damage.area()) > FullRedrawShare * static_cast<double>(m_record.getFrameArea().area()))
    {
        damage.clear();
        damage.add(m_record.getFrameArea());
    }
    return damage;
}

void GLRenderer::replay(const DamageRegion& damage)
{
    GL_CALL(glEnable(GL_SCISSOR_TEST));
    for (const PixelRect& area : damage.getRects())
        replayArea(area);
    restoreStateAfterReplay();
}

void GLRenderer::replayArea(const PixelRect& area)
{
    for (const ReplayPiece& piece : ReplayPlan::plan(m_record, area))
        replayPiece(piece);
}

void GLRenderer::replayPiece(const ReplayPiece& piece)
{
    const PixelRect& area = piece.area;
    // glClear obeys the scissor box and the colour and depth masks, so the box is set and the
    // masks are opened first. Without fromBackground the old pixels stay, and the items from
    // piece.first on have to cover them.
    scissorTo(area);
    if (piece.fromBackground)
    {
        Color4F background = m_record.getBackground();
        GL_CALL(glClearColor(background.r, background.g, background.b, background.a));
        GL_CALL(glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE));
        GL_CALL(glDepthMask(GL_TRUE));
        GL_CALL(glClear(GL_COLOR_BUFFER_BIT | (m_record.usesDepth() ? GL_DEPTH_BUFFER_BIT : 0)));
    }
    std::uint32_t appliedState = UINT32_MAX;
    const std::vector<FrameRecord::Item>& items = m_record.getItems();
    for (std::size_t i = piece.first; i < items.size(); ++i)
        if (items[i].bounds.intersects(area))
            replayItem(items[i], area, appliedState);
    // Waiting quads must go out while this piece's scissor box holds, before the next piece moves
    // it.
    flush();
}

void GLRenderer::replayItem(const FrameRecord::Item& item, const PixelRect& area, std::uint32_t& appliedState)
{
    const DrawState& state = m_record.getState(item);
    // Waiting quads belong to the state and scissor box now in GL, so they are sent before either
    // changes. Triangles and clears force this too, to keep the drawing order, as does a full
    // batch, since batchQuad needs room.
    if (item.state != appliedState || item.kind != FrameRecord::Kind::Quad || m_quadCount == MaxQuadsPerBatch)
        flush();
    if (item.state != appliedState)
    {
        appliedState = item.state;
        GL_CALL(glColorMask(state.mask.r, state.mask.g, state.mask.b, state.mask.a));
        if (state.depthTest)
            GL_CALL(glEnable(GL_DEPTH_TEST));
        else
            GL_CALL(glDisable(GL_DEPTH_TEST));
        scissorTo(state.clipped ? area.intersection(state.clip) : area);
    }
    switch (item.kind)
    {
    case FrameRecord::Kind::Quad:
        batchQuad(m_record.getQuad(item), state.texture, state.textureOpaque, state.blend, state.mvp);
        break;
    case FrameRecord::Kind::Triangles:
        submitTriangles(m_record.getVertices(item), item.vertexCount, m_record.getIndices(item), item.indexCount,
                        state.texture, state.textureOpaque, state.blend, state.mvp);
        break;
    case FrameRecord::Kind::Clear:
        // A clear ignores the clip, not the damaged area; it also clears depth.
        scissorTo(area);
        GL_CALL(glClearColor(item.color.r, item.color.g, item.color.b, item.color.a));
        GL_CALL(glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE));
        GL_CALL(glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT));
        // The clear changed the scissor box and colour mask, so the next item must send its state
        // again even if it shares this one's.
        appliedState = UINT32_MAX;
        break;
    }
}

// Replayed items leave their own mask, depth test and scissor box in GL; this puts back the values
// the members hold, so that later drawing matches them.
void GLRenderer::restoreStateAfterReplay()
{
    GL_CALL(glColorMask(m_colorMask.r, m_colorMask.g, m_colorMask.b, m_colorMask.a));
    if (m_depthTest)
        GL_CALL(glEnable(GL_DEPTH_TEST));
    else
        GL_CALL(glDisable(GL_DEPTH_TEST));
    applyClip();
}

void GLRenderer::drawRecordingNow()
{
    DamageRegion whole;
    whole.add(m_record.getFrameArea());
    m_recording = false;
    replay(whole);
    m_shownValid = false; // the rest of the frame is not recorded: the next one is drawn whole
    m_history.clear();
    // replayPiece clears depth with the background only if the record uses it; otherwise that
    // clear is still owed to the rest of the frame.
    m_depthClearPending = !m_record.usesDepth();
}

} // namespace engine
