#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine
{

class Renderer;
class RenderTarget;
class Texture2D;

/// The surface a node is drawn through while a grid effect runs on it. The node and its subtree
/// are drawn into a render target covering the capture area at their world position (`beforeDraw`), and that
/// picture is then drawn as a mesh of columns x rows cells (`afterDraw`) through the perspective
/// camera, so cells lifted in z come towards the viewer. Grid actions move the mesh's vertices.
/// A node retains its grid; the render target is made on first use and kept with the grid.
class GridBase : public Object
{
public:
    ~GridBase() override;

    int getColumns() const { return m_columns; }
    int getRows() const { return m_rows; }
    /// The cell count as a size (columns, rows), the form the effects are given.
    Size getGridSize() const;
    /// One cell in design points.
    Vec2 getStep() const { return m_step; }
    /// The size of the area the grid covers, in design points. The grid's own coordinates (its
    /// vertices, what effects move) run from 0 to this size.
    Size getCaptureSize() const { return m_capture; }
    /// Where the grid's (0, 0) lies in the node's space: the design origin, or for a whole window
    /// that shows more than the design rectangle, the window's bottom-left corner.
    Vec2 getCaptureOrigin() const { return m_origin; }

    bool isActive() const { return m_active; }
    void setActive(bool active) { m_active = active; }
    /// While positive, the next grid effect on the node starts from the current shape instead
    /// of the flat one; each such start uses up one.
    int getReuseGrid() const { return m_reuse; }
    void setReuseGrid(int times) { m_reuse = times; }

    virtual bool isTiled() const = 0;
    /// Makes the current shape the one the next effect starts from.
    virtual void reuse() = 0;
    /// Puts every vertex back where the flat grid has it.
    virtual void restore() = 0;

    /// With a kept capture the node is drawn into the picture once, on the first draw, and that
    /// picture is reused by every later draw: for a node that the effect only deforms as a whole
    /// while nothing about it needs to change on screen (a scene turned away by a transition), it
    /// saves redrawing the whole subtree every frame. Off by default; `restore` captures anew.
    void setKeepsCapture(bool keep) { m_keepsCapture = keep; }
    bool keepsCapture() const { return m_keepsCapture; }

    /// Redirects drawing into the grid's render target (cleared) and returns true: the node's
    /// content is to be drawn now. Returns false, redirecting nothing, when a kept capture is
    /// reused. With no render target the node is drawn as it is (true, nothing redirected).
    bool beforeDraw(Renderer& renderer);
    /// Ends the redirection and draws the captured picture as the deformed mesh.
    void afterDraw(Renderer& renderer);
    /// For a kept capture not yet begun: redirects drawing into the render target (cleared),
    /// limited to its lower half of rows, and returns true: the node's content is to be drawn
    /// now, ahead of the draw that shows it, which then draws only the upper half. The capture's
    /// cost is so shared between two frames. False, redirecting nothing, else.
    bool beginLowerHalf(Renderer& renderer);
    /// Ends the redirection that `beforeDraw` or `beginLowerHalf` began, drawing nothing.
    void endCapture(Renderer& renderer);

    /// The captured picture (null before the first draw).
    RenderTarget* getTarget() const { return m_target.get(); }
    /// Captures into `target` instead of making a render target of its own, when the grid has
    /// none yet and `target` has the capture's size (what a caller keeps from one use to the
    /// next: making a window-sized target costs a frame dearly). False, changing nothing, else.
    bool useTarget(RenderTarget* target);

protected:
    /// The next draw captures the node anew (for `restore` of the shapes).
    void forgetCapture() { m_captured = m_lowerTaken = false; }
    /// Cell counts below 1 or above `maxCellsEachWay` (what 16-bit indices can address) are
    /// clamped with a log line.
    /// The grid covers `captureArea` of the node's space, or the window's design rectangle when
    /// that is empty; `windowSize` is the design size that the window's camera spans.
    GridBase(Size gridSize, Size windowSize, Rect captureArea, int maxCellsEachWay);
    /// Puts the grid's own coordinates where they lie in the node's space.
    Mat4 placement() const { return Mat4::translation(m_origin.x, m_origin.y, 0); }

    /// Draws the mesh with `texture` in world space; the projection is the perspective camera.
    virtual void blit(Renderer& renderer, Texture2D* texture) = 0;
    /// The space the mesh is being drawn into (the window, or the target the node's parent is
    /// drawn into), valid during `blit`: its orthographic projection shows the flat grid as it is.
    Size getDrawSpace() const { return m_drawSpace; }
    /// Texture coordinates of a design point in the capture (render targets are bottom-up).
    float textureU(float x) const { return x / m_textureSize.width; }
    float textureV(float y) const { return y / m_textureSize.height; }

private:
    bool ensureTarget();
    /// Pushes the render target with the camera on the capture area.
    void pushCapture(Renderer& renderer);
    /// The first row of the upper half, in the target's pixels.
    int halfRow() const { return static_cast<int>(m_textureSize.height) / 2; }

    int m_columns = 1;
    int m_rows = 1;
    Vec2 m_step;
    Size m_capture;
    Vec2 m_origin;
    Size m_window;
    Size m_textureSize;
    Size m_drawSpace;
    bool m_active = false;
    int m_reuse = 0;
    bool m_capturing = false;
    bool m_keepsCapture = false;
    bool m_captured = false;   // the target holds a finished picture of the node
    bool m_lowerHalf = false;  // the redirection under way is of the lower half
    bool m_lowerTaken = false; // the target holds the lower half, the upper one still to come
    bool m_targetFailed = false;
    Ref<RenderTarget> m_target;
};

} // namespace engine
