#pragma once

#include <functional>
#include <vector>

class ToolHost;
class TreatmentTool;

/// One row of a scene's tool table.
struct ToolRow
{
    TreatmentTool* tool = nullptr;
    /// The bag slot whose picture starts the tool; -1 when no bag picture starts it.
    int slot = -1;
    /// Put away, in this order, before the tool comes out.
    std::vector<TreatmentTool*> putsAway;
    /// Played as the tool is started from the bag; null for none.
    const char* pickSound = "button sound.mp3";
    /// What the patient does as the tool comes out (may be empty).
    std::function<void()> face;
};

/// A scene's tools in the order its touch handlers visit them. A touch that begins on a tool's shown
/// bag picture starts that tool: its pick sound, the tools it puts away, the tool itself, then the
/// patient's face. Every tool is then offered the touch in table order.
///
/// Adding a tool to a scene is one row here plus the tool's class.
class ToolTable
{
public:
    explicit ToolTable(ToolHost& host) : m_host(host) {}

    void add(ToolRow row) { m_rows.push_back(std::move(row)); }
    const std::vector<ToolRow>& rows() const { return m_rows; }
    /// The row whose bag picture is slot k, or null.
    const ToolRow* rowForSlot(int slot) const;

    /// Starts, in table order, every tool whose shown bag picture's box holds the touch point.
    void startToolsUnderTouch();
    /// Offers the touch to every tool, in table order.
    void touchBegan();
    /// Row by row: the tool starts if its bag picture holds the touch, then is offered the touch.
    void startAndOfferTouch();
    /// Offers the move to every tool until one says nothing after it may handle it; true then.
    bool touchMoved();
    void touchEnded();
    /// The scene is leaving: every tool stops what would outlive it.
    void sceneExit();

    /// Starts the tool of `row` as a touch on its bag picture does.
    void start(const ToolRow& row);
    /// The tools `row` puts away, then its tool out, without the pick sound and the face (what a
    /// scene's `...Action` method does when called by name).
    void takeOut(const ToolRow& row);
    /// takeOut for the row of bag slot k (nothing when no row has that slot).
    void takeOut(int slot);

private:
    bool underTouch(const ToolRow& row) const;

    ToolHost& m_host;
    std::vector<ToolRow> m_rows;
};
