/*
 * Creates a tool's hint card at its waiting point and slides it between there and its shown point,
 * both held in design coordinates.
 */
#include "Classes/treatment/HintCard.h"

#include "Classes/kit/QelImage.h"
#include "Classes/treatment/FrameParts.h"
#include "Classes/treatment/ToolParts.h"
#include "engine/actions/MoveTo.h"

QelImage* hintCard(engine::Node* parent, const std::string& file, int z)
{
    return windowScaledPicture(parent, file, kHintAway, z);
}

void slideHint(QelImage* hint, bool shown, float seconds)
{
    // Otherwise an unfinished slide and the new one would both be moving the card.
    hint->stopAllActions();
    hint->runAction(moveToDesign(seconds, shown ? kHintShown : kHintAway));
}
