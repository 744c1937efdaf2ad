#pragma once

#include "engine/scene/Node.h"

class QelButton;
class QelButtonImage;
class QelImage;

/// The injury board of a treatment scene: a small board on a stick at the lower right, which
/// opens the full board with a tick for every treatment of the chain completed so far
/// (Injury_Complete). Its pictures are on the scene layer, owned by the scene graph; image_tick
/// points at this scene's ticks while it runs. The board itself is an invisible node on that layer.
class InjuryBoard : public engine::Node
{
public:
    /// A new board on `layer`, made by InjuryBoard_Create; the layer owns it.
    static InjuryBoard* add(engine::Node* layer);

    /// Makes the small board, slides it in, and makes the fourteen hidden ticks.
    void InjuryBoard_Create();
    /// Opens the full board and reveals the ticks of completed treatments, one entry a frame.
    void InjuryBoard_Show(engine::Object* sender);
    void InjuryBoard_Update(float dt);
    void InjuryBoard_Close(engine::Object* sender);
    /// The small board pulses and sparkles: a treatment has just been completed.
    void Injury_CompleteParticle(float dt);
    /// The blocker's handler: it only swallows the touches under the open board.
    void bg_menu(engine::Object* sender);

    /// The stick and small board off the window (the panel is open, or a tool is out).
    void moveBoardAway();
    /// Back with a bounce.
    void bringBoardBack();
    /// Stick and small board back at their places at once (a tool let go without completing).
    void placeBoardBack();
    /// The small board pulses `delaySeconds` from now (a pending pulse restarts).
    void pulseSoon(float delaySeconds);

    QelImage* stick() const { return m_stick; }
    QelButton* smallBoardMenu() const { return m_smallBoardMenu; }
    QelButton* closeMenu() const { return m_closeMenu; }

    /// Index of the next board entry InjuryBoard_Update examines.
    int board_cursor = 0;

private:
    explicit InjuryBoard(engine::Node* layer) : m_layer(layer) {}

    void placeTicks();
    void addBlocker();
    void swingBoard();
    void burstAt(const char* file, engine::Vec2 nodePoint);

    engine::Node* m_layer;
    QelImage* m_stick = nullptr;
    QelButtonImage* m_smallBoardItem = nullptr;
    QelButton* m_smallBoardMenu = nullptr;
    QelButtonImage* m_blockerItem = nullptr;
    QelButton* m_blockerMenu = nullptr;
    QelImage* m_boardPicture = nullptr;
    QelButtonImage* m_closeItem = nullptr;
    QelButton* m_closeMenu = nullptr;
};
