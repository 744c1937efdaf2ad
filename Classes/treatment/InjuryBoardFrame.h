#pragma once

#include "Classes/treatment/TreatmentFrame.h"

/// A treatment frame with the injury board: a small board on a stick at the lower right, which
/// opens the full board with a tick for every treatment of the chain completed so far
/// (Injury_Complete). The board's nodes are children of the scene layer; image_tick points at
/// this scene's ticks while it runs.
template <typename Base> class InjuryBoardFrame : public TreatmentFrame<Base>
{
public:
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

    void moveBoardAway() override;
    void bringBoardBack() override;
    /// Stick and small board back at their places at once (a tool let go without completing).
    void placeBoardBack() override;
    /// Ticks the entry and has the small board pulse a moment later (a pending pulse restarts).
    void completeTreatment(int boardIndex, float particleDelaySeconds) override;

    /// Index of the next board entry InjuryBoard_Update examines.
    int board_cursor = 0;

protected:
    using TreatmentFrame<Base>::TreatmentFrame;

    void createBoard() override { InjuryBoard_Create(); }

    QelImage* m_stick = nullptr;
    QelButtonImage* m_smallBoardItem = nullptr;
    QelButton* m_smallBoardMenu = nullptr;
    QelButtonImage* m_blockerItem = nullptr;
    QelButton* m_blockerMenu = nullptr;
    QelImage* m_boardPicture = nullptr;
    QelButtonImage* m_closeItem = nullptr;
    QelButton* m_closeMenu = nullptr;

private:
    void placeTicks();
    void addBlocker();
    void swingBoard();
    void burstAt(const char* file, engine::Vec2 nodePoint);
};
