/*
 * Runs a scene's tools from one ordered list of rows, which decides who starts, who is put away
 * and who sees a touch first. Starting a tool goes through start and then takeOut, which puts
 * other tools away unless the tool does that itself. The handlers iterate over the rows directly,
 * so nothing they call may add a row.
 */
#include "Classes/treatment/ToolTable.h"

#include "Classes/kit/QelSound.h"
#include "Classes/treatment/ToolTouch.h"
#include "Classes/treatment/TreatmentTool.h"

void ToolTable::add(ToolRow row)
{
    m_rows.push_back(std::move(row));
    bindPutAways();
}

// Compares tools, not rows, so a tool listed twice is not told to put itself away. For rows A, B,
// C, row B yields A and C.
std::vector<TreatmentTool*> ToolTable::putAwayBy(const ToolRow& row) const
{
    if (!row.putsAwayEveryOther)
        return row.putsAway;
    std::vector<TreatmentTool*> others;
    for (const ToolRow& other : m_rows)
        if (other.tool != row.tool)
            others.push_back(other.tool);
    return others;
}

// If A puts away every other tool and is added first, its list is empty until adding B rebinds it.
void ToolTable::bindPutAways()
{
    // A row added later joins the every-other lists of the rows before it, so all are bound anew;
    // each tool holds its own copy, which outlives nothing of the table.
    for (const ToolRow& row : m_rows)
        if (row.toolPutsAway)
            row.tool->setPutOthersAway([tools = putAwayBy(row), also = row.alsoPutAway] { putAway(tools, also); });
}

// The first match wins when rows share a slot. The pointer is valid only until the next add.
const ToolRow* ToolTable::rowForSlot(int slot) const
{
    for (const ToolRow& row : m_rows)
        if (row.slot == slot)
            return &row;
    return nullptr;
}

bool ToolTable::underTouch(const ToolRow& row, const ToolTouch& touch) const
{
    // The slot is tested first, so m_slotHolds is not asked about -1.
    return row.slot >= 0 && m_slotHolds(row.slot, touch.point);
}

void ToolTable::putAway(const std::vector<TreatmentTool*>& tools, const std::function<void()>& alsoPutAway)
{
    for (TreatmentTool* other : tools)
        other->putAway();
    if (alsoPutAway)
        alsoPutAway();
}

void ToolTable::start(const ToolRow& row, const ToolTouch& touch)
{
    if (row.pickSound)
        QelSound::playEffect(row.pickSound);
    takeOut(row, touch);
    if (row.face)
        row.face();
}

void ToolTable::takeOut(const ToolRow& row, const ToolTouch& touch)
{
    // A tool that puts others away itself uses the function bound in bindPutAways, so doing it
    // here would repeat it.
    if (!row.toolPutsAway)
        putAway(putAwayBy(row), row.alsoPutAway);
    row.tool->takeOut(touch);
}

void ToolTable::takeOut(int slot, const ToolTouch& touch)
{
    if (const ToolRow* row = rowForSlot(slot))
        takeOut(*row, touch);
}

// All starts finish before touchBegan offers the touch, whereas startAndOfferTouch lets an earlier
// row handle it before a later one starts.
void ToolTable::startToolsUnderTouch(const ToolTouch& touch)
{
    for (const ToolRow& row : m_rows)
        if (underTouch(row, touch))
            start(row, touch);
}

void ToolTable::touchBegan(const ToolTouch& touch)
{
    for (const ToolRow& row : m_rows)
        row.tool->touchBegan(touch);
}

void ToolTable::startAndOfferTouch(const ToolTouch& touch)
{
    for (const ToolRow& row : m_rows)
    {
        if (underTouch(row, touch))
            start(row, touch);
        row.tool->touchBegan(touch);
    }
}

// Row order is priority here: rows after the one that returns true do not see the move.
bool ToolTable::touchMoved(const ToolTouch& touch)
{
    for (const ToolRow& row : m_rows)
        if (row.tool->touchMoved(touch))
            return true;
    return false;
}

// Unlike a move, the end reaches every tool.
void ToolTable::touchEnded(const ToolTouch& touch)
{
    for (const ToolRow& row : m_rows)
        row.tool->touchEnded(touch);
}

void ToolTable::createTools()
{
    for (const ToolRow& row : m_rows)
        row.tool->createOnce();
}

void ToolTable::sceneExit()
{
    for (const ToolRow& row : m_rows)
        row.tool->sceneExit();
}
