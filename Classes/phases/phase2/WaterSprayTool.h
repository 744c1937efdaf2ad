#pragma once

#include "Classes/phases/phase2/HintedTool.h"

/// The water spray: the sprayer follows the finger with a stream of water below it that washes
/// the dust off the head, wets the water patches and sets the drips it touches dripping. Released
/// with every patch nearly opaque, the washing is done.
class WaterSprayTool : public HintedTool
{
public:
    WaterSprayTool(ToolContext& context, CleaningState& cleaning, BrainTopFaces& faces);

    /// Makes the sprayer, its stream and the drips.
    void create() override { SprayCreate(); }
    void takeOut(const ToolTouch& touch) override;
    void putAway() override { sprayHide(); }
    bool touchMoved(const ToolTouch& touch) override;
    void touchEnded(const ToolTouch& touch) override;
    void sceneExit() override;

    void SprayCreate();
    void sprayAction();
    /// The sprayer off the window, the stream parked, and the injection's bag entry back.
    void sprayHide();

    bool active() const { return m_active; }
    QelImage* sprayer() const { return m_sprayer; }
    QelImage* stream() const { return m_stream; }

private:
    void spray(const ToolTouch& touch);
    void release();
    void startDripping(QelImage* drip);

    QelImage* m_sprayer = nullptr;
    QelImage* m_stream = nullptr;
    bool m_active = false;
    unsigned int m_washSound = 0;
};
