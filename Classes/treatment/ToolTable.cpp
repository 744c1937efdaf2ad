#include "Classes/treatment/ToolTable.h"

#include "Classes/kit/QelImage.h"
#include "Classes/kit/QelSound.h"
#include "Classes/treatment/ToolHost.h"
#include "Classes/treatment/TreatmentTool.h"

const ToolRow* ToolTable::rowForSlot(int slot) const
{
    for (const ToolRow& row : m_rows)
        if (row.slot == slot)
            return &row;
    return nullptr;
}

bool ToolTable::underTouch(const ToolRow& row) const
{
    if (row.slot < 0)
        return false;
    // Only a picture the child can see starts its tool: in the closed bag they wait hidden, all
    // in one place under the bag button.
    QelImage* picture = m_host.bagToolPicture(row.slot);
    return picture && picture->isVisible() && picture->boundingBox().containsPoint(m_host.toolTouchPoint());
}

void ToolTable::start(const ToolRow& row)
{
    if (row.pickSound)
        QelSound::playEffect(row.pickSound);
    takeOut(row);
    if (row.face)
        row.face();
}

void ToolTable::takeOut(const ToolRow& row)
{
    for (TreatmentTool* other : row.putsAway)
        other->putAway();
    row.tool->takeOut();
}

void ToolTable::takeOut(int slot)
{
    if (const ToolRow* row = rowForSlot(slot))
        takeOut(*row);
}

void ToolTable::startToolsUnderTouch()
{
    for (const ToolRow& row : m_rows)
        if (underTouch(row))
            start(row);
}

void ToolTable::touchBegan()
{
    for (const ToolRow& row : m_rows)
        row.tool->touchBegan();
}

void ToolTable::startAndOfferTouch()
{
    for (const ToolRow& row : m_rows)
    {
        if (underTouch(row))
            start(row);
        row.tool->touchBegan();
    }
}

bool ToolTable::touchMoved()
{
    for (const ToolRow& row : m_rows)
        if (row.tool->touchMoved())
            return true;
    return false;
}

void ToolTable::touchEnded()
{
    for (const ToolRow& row : m_rows)
        row.tool->touchEnded();
}

void ToolTable::sceneExit()
{
    for (const ToolRow& row : m_rows)
        row.tool->sceneExit();
}
