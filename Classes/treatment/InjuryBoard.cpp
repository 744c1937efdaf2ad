/*
 * Runs the injury board on a treatment scene's layer: a small board and stick that slide in and
 * out, and a full board that opens from them and shows a tick for each completed entry. Opening
 * builds the backdrop, board and close button, then a per-frame update walks the shared
 * Injury_Complete flags and reveals the ticks made earlier and kept in the shared image_tick
 * array. Closing stops that walk, shrinks the board and hides the ticks, which stay on the layer
 * for the next opening. InjuryBoard_Create has to run before the other methods, because they use
 * its nodes without checking them; add takes care of that order.
 */
#include "Classes/treatment/InjuryBoard.h"

#include "Classes/kit/QelActions.h"
#include "Classes/kit/QelButton.h"
#include "Classes/kit/QelButtonImage.h"
#include "Classes/kit/QelImage.h"
#include "Classes/kit/QelParticle.h"
#include "Classes/kit/QelSound.h"
#include "Classes/state/GameState.h"
#include "Classes/state/Layout.h"
#include "Classes/treatment/FrameParts.h"

namespace
{

// Also the number of elements used in Injury_Complete and image_tick. The tick grid has 3 x 5 = 15
// cells, so a value above 15 would index past kTickX.
constexpr int kEntries = 14;
const engine::Vec2 kStickAt{766, 316};
const engine::Vec2 kSmallBoardAt{655, 312};
/// Off the window to the right, while the panel is open or a tool is in use.
const engine::Vec2 kBoardAway{2000, 312};
// A parking place for new ticks until placeTicks gives them their real positions.
const engine::Vec2 kFar{10000, 10000};
const engine::Vec2 kCentre{384, 512};

// Ticks stand five to a column, top to bottom, columns left to right.
const float kTickX[3] = {107, 305, 502};
const float kTickY[5] = {723, 597, 471, 346, 220};
const float kTallTickY[5] = {698, 587, 478, 366, 255};

const char* const kButtonSound = "button sound.mp3";
const char* const kBoardPicture = "playarea_injury_complete_board.png";

// Swings to 5 degrees, to -5 and back upright, taking 2 * seconds + lastSeconds: wobble(0.2, 0.2)
// lasts 0.6 s. The angles are absolute, so the node ends at 0 whatever angle it started from.
engine::FiniteTimeAction* wobble(float seconds, float lastSeconds)
{
    return QelSequence::applySequence(QelRotateTo::applyRotate(seconds, 5), QelRotateTo::applyRotate(seconds, -5),
                                      QelRotateTo::applyRotate(lastSeconds, 0), nullptr);
}

engine::Action* slideIn(engine::Vec2 to)
{
    return QelEaseBounceOut::applyEaseBounceOut(moveToDesign(1.0f, to));
}

} // namespace

InjuryBoard* InjuryBoard::add(engine::Node* layer)
{
    // The layer's reference keeps the board alive once the autoreleased one is dropped, so it has
    // to be added as a child.
    auto* board = engine::autoreleased(new InjuryBoard(layer));
    layer->addChild(board);
    board->InjuryBoard_Create();
    return board;
}

void InjuryBoard::InjuryBoard_Create()
{
    const char* small = "playarea_injury_complete_smallboard.png";
    m_smallBoardItem =
        QelButtonImage::imageAdd(small, kBoardPicture, this, engine::menuSelector(&InjuryBoard::InjuryBoard_Show));
    scaleToWindow(m_smallBoardItem);
    m_smallBoardMenu = frameMenu(m_layer, m_smallBoardItem, {2000, 321}, 9);
    m_stick = unscaledPicture(m_layer, "playarea_injury_complete_stick.png", {2000, 361}, 8);
    scaleToWindow(m_stick);
    // With the anchor at the middle of the right edge, the stick's position is its right end and
    // the picture reaches left from there.
    m_stick->setAnchorPoint(engine::Vec2(1, 0.5f));
    bringBoardBack();

    for (int i = 0; i < kEntries; ++i)
    {
        QelImage* tick = unscaledPicture(m_layer, "playarea_right.png", kFar, 605);
        tick->setScale(layoutScale());
        tick->setVisible(false);
        image_tick[i] = tick;
    }
    placeTicks();
}

void InjuryBoard::placeTicks()
{
    // Entry i goes to column i / 5 and row i % 5. Entry 7 is column 1, row 2, so it stands at
    // (305, 471), or at (305, 478) with the tall rows. The last entry, 13, is column 2, row 3.
    const float* rows = checkwinsize == 1 ? kTallTickY : kTickY;
    for (int i = 0; i < kEntries; ++i)
        image_tick[i]->setPosition(designPoint(kTickX[i / 5], rows[i % 5]));
}

void InjuryBoard::moveBoardAway()
{
    // A slide still running would carry the board back under the panel.
    m_stick->stopAllActions();
    m_smallBoardMenu->stopAllActions();
    m_stick->setPosition(designPoint(kBoardAway.x, kBoardAway.y));
    m_smallBoardMenu->setPosition(designPoint(kBoardAway.x, kBoardAway.y));
}

void InjuryBoard::bringBoardBack()
{
    m_stick->stopAllActions();
    m_stick->runAction(slideIn(kStickAt));
    m_smallBoardMenu->stopAllActions();
    m_smallBoardMenu->runAction(slideIn(kSmallBoardAt));
}

// Does the same as bringBoardBack without the one-second slide. Running slides are stopped first,
// since they would go on overwriting the positions set here.
void InjuryBoard::placeBoardBack()
{
    m_stick->stopAllActions();
    m_smallBoardMenu->stopAllActions();
    m_stick->setPosition(designPoint(kStickAt.x, kStickAt.y));
    m_smallBoardMenu->setPosition(designPoint(kSmallBoardAt.x, kSmallBoardAt.y));
}

void InjuryBoard::InjuryBoard_Show(engine::Object*)
{
    // Closing stops the update without resetting the cursor, so each opening has to start again
    // from entry 0.
    board_cursor = 0;
    QelSound::playEffect(kButtonSound);
    // Layers from back to front: blocker 601, board and close button 602, ticks 605, bursts 700. A
    // new node must fit into this order, or it may cover the ticks or end up behind the backdrop.
    addBlocker();
    m_boardPicture = unscaledPicture(m_layer, kBoardPicture, kCentre, 602);
    scaleToWindow(m_boardPicture);
    m_closeItem = QelButtonImage::imageAdd("playarea_injury_complete_close.png", "playarea_injury_complete_close.png",
                                           this, engine::menuSelector(&InjuryBoard::InjuryBoard_Close));
    scaleToWindow(m_closeItem);
    m_closeMenu = frameMenu(m_layer, m_closeItem, {664, 866}, 602);
    swingBoard();
    schedule(engine::scheduleSelector(&InjuryBoard::InjuryBoard_Update));
}

void InjuryBoard::addBlocker()
{
    auto handler = engine::menuSelector(&InjuryBoard::bg_menu);
    // The tall picture keeps its natural scale; only the other one is stretched to the window.
    if (checkwinsize == 1)
        m_blockerItem = QelButtonImage::imageAdd("bandaid_bg_iphone5.png", "bandaid_bg_iphone5.png", this, handler);
    else
    {
        m_blockerItem = QelButtonImage::imageAdd("bandaid_bg.png", "bandaid_bg.png", this, handler);
        scaleToWindow(m_blockerItem);
    }
    m_blockerMenu = frameMenu(m_layer, m_blockerItem, kCentre, 601);
}

void InjuryBoard::swingBoard()
{
    // The single scale value replaces the separate x and y scales set by scaleToWindow. The board
    // takes 0.2 s to scale and 0.6 s to wobble; the close button starts at 0.6 s, during the
    // board's last swing, and settles at 1.4 s.
    m_boardPicture->runAction(
        QelSequence::applySequence(QelScaleTo::applyScale(0.2f, layoutFx()), wobble(0.2f, 0.2f), nullptr));
    m_closeItem->runAction(QelSequence::applySequence(
        QelDelayTime::applyDelayTime(0.6f), QelScaleTo::applyScale(0.2f, layoutScale()), wobble(0.2f, 0.2f), nullptr));
}

// Examines one entry per frame. The call after the last entry finds the cursor at 14, enables the
// close button and ends the schedule, so a full walk takes fifteen calls. If no entry is
// completed, the close button is never disabled.
void InjuryBoard::InjuryBoard_Update(float)
{
    int n = board_cursor;
    if (n >= kEntries)
    {
        board_cursor = 0;
        m_closeMenu->setEnabled(true);
        unschedule(engine::scheduleSelector(&InjuryBoard::InjuryBoard_Update));
        return;
    }
    if (Injury_Complete[n])
    {
        // One frame apart, so the ticks pop up one after the other; close waits for the last.
        engine::Node* tick = image_tick[n];
        // The sparkle starts at once and the tick appears 0.3 s later, inside it. With entries 0
        // and 3 completed, the second tick follows the first by three frames.
        tick->runAction(QelSequence::applySequence(QelDelayTime::applyDelayTime(0.3f), QelShow::create(), nullptr));
        burstAt("Cavitiy_Find_Particals.plist", tick->getPosition());
        m_closeMenu->setEnabled(false);
    }
    board_cursor += 1;
}

void InjuryBoard::InjuryBoard_Close(engine::Object*)
{
    QelSound::playEffect(kButtonSound);
    // Has to stop before the ticks are hidden, or a later frame could queue another tick to show
    // on a closed board.
    unschedule(engine::scheduleSelector(&InjuryBoard::InjuryBoard_Update));
    m_closeMenu->stopAllActions();
    // The item's own entry (its delayed scale-up) would otherwise bring it back after the close.
    m_closeItem->stopAllActions();
    m_boardPicture->stopAllActions();

    // The button wobbles for 0.3 s and vanishes. The board waits for that, then is gone at about
    // 0.6 s, before the backdrop hides at 0.8 s.
    m_closeItem->runAction(QelSequence::applySequence(wobble(0.1f, 0.1f), QelScaleTo::applyScale(0.001f, 0), nullptr));
    m_boardPicture->runAction(QelSequence::applySequence(QelDelayTime::applyDelayTime(0.3f), wobble(0.1f, 0.001f),
                                                         QelScaleTo::applyScale(0.1f, 0), nullptr));
    // The backdrop fades with the board but takes no touch once close is pressed: the scene
    // behind already looks ready.
    m_blockerMenu->setEnabled(false);
    m_blockerMenu->runAction(
        QelSequence::applySequence(QelDelayTime::applyDelayTime(0.8f), QelHide::create(), nullptr));
    for (engine::Node* tick : image_tick)
    {
        // Cancels a show still waiting out its 0.3 s delay, so that it cannot compete with the
        // hide queued next.
        tick->stopAllActions();
        tick->runAction(QelSequence::applySequence(QelDelayTime::applyDelayTime(0.35f), QelHide::create(), nullptr));
    }
}

void InjuryBoard::Injury_CompleteParticle(float)
{
    float s = layoutScale();
    m_smallBoardMenu->stopAllActions();
    // The pulse scales the item while slides move the menu around it, so the two do not fight over
    // one property. It ends at the resting scale after 0.5 s.
    m_smallBoardItem->runAction(
        QelSequence::applySequence(QelScaleTo::applyScale(0.15f, s * 1.3f), QelScaleTo::applyScale(0.15f, s),
                                   QelScaleTo::applyScale(0.1f, s * 1.1f), QelScaleTo::applyScale(0.1f, s), nullptr));
    burstAt("injury_complete_particle.plist", m_smallBoardMenu->getPosition());
}

void InjuryBoard::bg_menu(engine::Object*) {}

void InjuryBoard::pulseSoon(float delaySeconds)
{
    scheduleOnce(engine::scheduleSelector(&InjuryBoard::Injury_CompleteParticle), delaySeconds);
}

// Takes a position already in layer coordinates, such as another node's getPosition(), not a
// design point. Converting it again would misplace the burst.
void InjuryBoard::burstAt(const char* file, engine::Vec2 nodePoint)
{
    QelParticle* burst = QelParticle::particleAdd(nullptr, file, nodePoint.x, nodePoint.y);
    scaleToWindow(burst);
    m_layer->addChild(burst, 700);
}
