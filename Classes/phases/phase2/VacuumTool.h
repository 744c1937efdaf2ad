#pragma once

#include "Classes/phases/phase2/HintedTool.h"

class QelParticle;

/// The vacuum cleaner: thirteen pieces of trash lie on the head; a piece the nozzle rests over
/// for a second, finger still, flies into it and vanishes. Released once every piece is gone (or
/// the last piece arriving after the release), the vacuuming is done; that is rewarded once per visit of the scene.
class VacuumTool : public HintedTool
{
public:
    static constexpr int TrashCount = 13;

    VacuumTool(ToolContext& context, CleaningState& cleaning, BrainTopFaces& faces);

    /// Makes the trash, the vacuum, the nozzle's two corners and the suction.
    void create() override { vaccumeCreate(); }
    void takeOut(const ToolTouch& touch) override;
    void putAway() override { vaccumeHide(); }
    bool touchMoved(const ToolTouch& touch) override;
    void touchEnded(const ToolTouch& touch) override;
    void sceneExit() override;

    void vaccumeCreate();
    void vaccumeAction();
    /// Stops the trash where it is, parks the vacuum and restores the injection's bag entry.
    void vaccumeHide();
    void vaccumeHide(float) { vaccumeHide(); }
    /// The vacuum's bag entry and hint back.
    void vaccumeMenuHide(float dt);

    bool active() const { return m_active; }
    QelImage* trash(int k) const { return m_trash[k]; }
    QelImage* cleaner() const { return m_vacuum; }

private:
    void suck(const ToolTouch& touch);
    bool caught(const QelImage* piece) const;
    bool flying(const QelImage* piece) const;
    /// The caught piece leaves for the nozzle.
    void flyIn(engine::Node* piece);
    void pieceIn();
    /// Ticks the board once every piece is gone (once a visit).
    void rewardWhenClean();

    QelImage* m_trash[TrashCount] = {};
    QelImage* m_vacuum = nullptr;
    QelImage* m_lowerCorner = nullptr;
    QelImage* m_upperCorner = nullptr;
    QelParticle* m_suction = nullptr;
    bool m_active = false;
    /// The finger still holds the vacuum.
    bool m_held = false;
    unsigned int m_vacuumSound = 0;
};
