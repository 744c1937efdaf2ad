#pragma once

#include "engine/core/Geometry.h"

#include <functional>
#include <vector>

class TreatmentTool;
struct ToolTouch;

/// One row of a scene's tool table.
struct ToolRow
{
    ToolRow() = default;
    ToolRow(TreatmentTool* rowTool, int rowSlot, std::vector<TreatmentTool*> rowPutsAway = {},
            const char* rowPickSound = "button sound.mp3", std::function<void()> rowFace = {},
            bool rowToolPutsAway = false, std::function<void()> rowAlsoPutAway = {})
        : tool(rowTool), slot(rowSlot), putsAway(std::move(rowPutsAway)), pickSound(rowPickSound),
          face(std::move(rowFace)), toolPutsAway(rowToolPutsAway), alsoPutAway(std::move(rowAlsoPutAway))
    {
    }

    TreatmentTool* tool = nullptr;
    /// The bag slot whose picture starts the tool; -1 when no bag picture starts it.
    int slot = -1;
    /// Put away, in this order, as the tool comes out.
    std::vector<TreatmentTool*> putsAway;
    /// Played as the tool is started from the bag; null for none.
    const char* pickSound = "button sound.mp3";
    /// What the patient does as the tool comes out (may be empty).
    std::function<void()> face;
    /// False: the table puts the tools away before the tool comes out. True: the tool does so
    /// itself (TreatmentTool::putOthersAway), at the moments it chooses.
    bool toolPutsAway = false;
    /// Called off after the put-aways, where a tool leaves more than its pictures out (may be
    /// empty).
    std::function<void()> alsoPutAway;
    /// Puts away every other tool of the table, in table order, instead of the list above: a tool
    /// added later is put away without naming it here.
    bool putsAwayEveryOther = false;
};

/// A scene's tools in the order its touch handlers visit them. A touch that begins on a tool's shown
/// bag picture starts that tool: its pick sound, the tools it puts away, the tool itself, then the
/// patient's face. Every tool is then offered the touch in table order.
///
/// Adding a tool to a scene is one row here plus the tool's class.
class ToolTable
{
public:
    /// Whether bag slot k's tool picture is shown and its box holds a point; false for a slot
    /// without one.
    using SlotHolds = std::function<bool(int slot, engine::Vec2 point)>;

    explicit ToolTable(SlotHolds slotHolds) : m_slotHolds(std::move(slotHolds)) {}

    void add(ToolRow row);
    const std::vector<ToolRow>& rows() const { return m_rows; }
    /// The row whose bag picture is slot k, or null.
    const ToolRow* rowForSlot(int slot) const;

    /// Starts, in table order, every tool whose shown bag picture's box holds the touch point.
    void startToolsUnderTouch(const ToolTouch& touch);
    /// Offers the touch to every tool, in table order.
    void touchBegan(const ToolTouch& touch);
    /// Row by row: the tool starts if its bag picture holds the touch, then is offered the touch.
    void startAndOfferTouch(const ToolTouch& touch);
    /// Offers the move to every tool until one says nothing after it may handle it; true then.
    bool touchMoved(const ToolTouch& touch);
    void touchEnded(const ToolTouch& touch);
    /// Makes every tool its scene has not made yet, in table order.
    void createTools();
    /// The scene is leaving: every tool stops what would outlive it.
    void sceneExit();

    /// Starts the tool of `row` as a touch on its bag picture does.
    void start(const ToolRow& row, const ToolTouch& touch);
    /// The tools `row` puts away, then its tool out, without the pick sound and the face.
    void takeOut(const ToolRow& row, const ToolTouch& touch);
    /// takeOut for the row of bag slot k (nothing when no row has that slot).
    void takeOut(int slot, const ToolTouch& touch);

private:
    bool underTouch(const ToolRow& row, const ToolTouch& touch) const;
    /// What `row` puts away: its list, or every other tool.
    std::vector<TreatmentTool*> putAwayBy(const ToolRow& row) const;
    /// Hands each row whose tool puts the others away itself what it puts away now.
    void bindPutAways();
    static void putAway(const std::vector<TreatmentTool*>& tools, const std::function<void()>& alsoPutAway);

    SlotHolds m_slotHolds;
    std::vector<ToolRow> m_rows;
};
