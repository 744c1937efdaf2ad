/*
 * Captures a node's drawing in a render target and draws the picture back as the grid's mesh. A
 * draw calls beforeDraw, draws the content if that returned true, then calls afterDraw, which ends
 * the capture, sets a perspective camera and calls the subclass's blit. A kept capture may be
 * filled in two steps: beginLowerHalf and endCapture first, the upper half at the next beforeDraw.
 * Four flags, from m_capturing to m_captured, carry this progress between calls.
 */
#include "engine/render/GridBase.h"

#include "engine/core/Log.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>

namespace engine
{

namespace
{
int clampCells(float requested, int most, const char* what)
{
    // Casting NaN or infinity to int is undefined, so they become one cell. Fractions are cut: 7.9
    // gives 7, while 0.5 gives 0, which is logged and raised to 1.
    int cells = std::isfinite(requested) ? static_cast<int>(requested) : 1;
    if (cells < 1 || cells > most)
    {
        logError("grid: %d %s is out of range, using %d", cells, what, std::clamp(cells, 1, most));
        cells = std::clamp(cells, 1, most);
    }
    return cells;
}
} // namespace

GridBase::GridBase(Size gridSize, Size windowSize, Rect captureArea, int maxCellsEachWay)
    : m_columns(clampCells(gridSize.width, maxCellsEachWay, "columns")),
      m_rows(clampCells(gridSize.height, maxCellsEachWay, "rows")),
      m_capture(captureArea.size.width > 0 && captureArea.size.height > 0 ? captureArea.size : windowSize),
      m_origin(captureArea.size.width > 0 && captureArea.size.height > 0 ? captureArea.origin : Vec2()),
      m_window(windowSize),
      m_textureSize(std::max(1.0f, std::ceil(m_capture.width)), std::max(1.0f, std::ceil(m_capture.height)))
{
    // Set in the body because m_step is declared before m_capture and would be initialised ahead
    // of it. A capture 480.5 wide in 10 columns has steps of 48.05, though its target is 481
    // pixels wide.
    m_step = Vec2(m_capture.width / static_cast<float>(m_columns), m_capture.height / static_cast<float>(m_rows));
}

GridBase::~GridBase() = default;

Size GridBase::getGridSize() const
{
    return Size(static_cast<float>(m_columns), static_cast<float>(m_rows));
}

bool GridBase::ensureTarget()
{
    if (m_target || m_targetFailed)
        return m_target != nullptr;
    m_target = RenderTarget::create(static_cast<int>(m_textureSize.width), static_cast<int>(m_textureSize.height));
    // A failure is remembered, so that later draws do not attempt the creation again.
    m_targetFailed = !m_target;
    return m_target != nullptr;
}

bool GridBase::useTarget(RenderTarget* target)
{
    if (m_target || !target || target->getWidth() != static_cast<int>(m_textureSize.width) ||
        target->getHeight() != static_cast<int>(m_textureSize.height))
        return false;
    m_target = target;
    // Whatever a borrowed target already shows is not this grid's capture.
    m_captured = m_lowerTaken = false;
    return true;
}

void GridBase::pushCapture(Renderer& renderer)
{
    renderer.pushTarget(m_target.get());
    // The target's pixels start at the capture's origin (popping the target restores the camera).
    if (m_origin.x != 0 || m_origin.y != 0)
        renderer.setProjection(Mat4::orthographic(m_origin.x, m_origin.x + m_textureSize.width, m_origin.y,
                                                  m_origin.y + m_textureSize.height, -1024, 1024));
}

bool GridBase::beginLowerHalf(Renderer& renderer)
{
    if (!m_keepsCapture || m_captured || m_lowerTaken || m_capturing || !ensureTarget())
        return false;
    pushCapture(renderer);
    // Clears both halves at once, as beforeDraw does not clear when it adds the upper one. At a
    // height of 321, rows 0 to 159 are drawn now and 160 to 320 then.
    renderer.clear(Color4F{0, 0, 0, 0});
    renderer.setClip(Rect(0, 0, m_textureSize.width, static_cast<float>(halfRow())));
    m_capturing = m_lowerHalf = true;
    return true;
}

bool GridBase::beforeDraw(Renderer& renderer)
{
    if (m_keepsCapture && m_captured && m_target)
        return false;
    m_capturing = ensureTarget();
    if (!m_capturing)
        return true;
    pushCapture(renderer);
    // The halves meet on a whole row, so that no pixel is drawn twice.
    if (m_lowerTaken)
        renderer.setClip(Rect(0, static_cast<float>(halfRow()), m_textureSize.width,
                              m_textureSize.height - static_cast<float>(halfRow())));
    else
        renderer.clear(Color4F{0, 0, 0, 0});
    return true;
}

void GridBase::endCapture(Renderer& renderer)
{
    if (!m_capturing)
        return;
    m_capturing = false;
    renderer.popTarget(); // and the clip set before it
    // Both flags are derived from m_lowerHalf, which is therefore reset last.
    m_lowerTaken = m_lowerHalf;
    m_captured = !m_lowerHalf;
    m_lowerHalf = false;
}

void GridBase::afterDraw(Renderer& renderer)
{
    if (m_capturing)
        endCapture(renderer);
    else if (!(m_keepsCapture && m_captured && m_target))
        return; // no picture: the node was drawn as it is
    // The camera must span the space the mesh is drawn into: the window, or the render target
    // that the node's parent is being drawn into.
    Size space = m_window;
    // Read after endCapture has popped the grid's own target, which would otherwise be taken for
    // the outer one.
    if (RenderTarget* outer = renderer.getCurrentTarget())
        space = Size(static_cast<float>(outer->getWidth()), static_cast<float>(outer->getHeight()));
    m_drawSpace = space;
    Mat4 saved = renderer.getProjection();
    renderer.setProjection(Renderer::perspectiveFor(space));
    blit(renderer, m_target->getTexture());
    renderer.setProjection(saved);
}

} // namespace engine
