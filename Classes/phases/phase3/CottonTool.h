#pragma once

#include "Classes/treatment/TreatmentTool.h"

class QelImage;
class WoundCareFaces;

/// The cotton, third tool of the wound-care bag: four blood stains on the head are wiped away,
/// 5 opacity per move under the cotton, while a red cotton over the clean one shows the blood it
/// has taken. The patient frowns and twitches its eyebrows at each new touch. Put away with every
/// stain nearly gone, it ticks board entry 11, once a visit.
class CottonTool : public TreatmentTool
{
public:
    static constexpr int kSlot = 2;
    static constexpr int kStains = 4;

    CottonTool(ToolContext& context, WoundCareFaces& faces, QelImage* hint)
        : TreatmentTool(context), m_faces(faces), m_hint(hint)
    {
    }

    /// The four stains on the head and the two cotton pictures, made with the scene's art.
    void createStains();
    void cottonAction();
    void cottonHide();
    void cottonHide(float) { cottonHide(); }
    void backInBag(float dt);

    void takeOut(const ToolTouch& touch) override;
    void putAway() override { cottonHide(); }
    /// Every touch marks its first move, at which the patient reacts.
    void touchBegan(const ToolTouch&) override { first_move_of_touch = 1; }
    bool touchMoved(const ToolTouch& touch) override;
    void touchEnded(const ToolTouch& touch) override;
    void sceneExit() override;

    int cotton_active = 0;
    int cotton_sound_playing = 0;
    int red_cotton_done = 0;
    bool cotton_reward_armed = true;
    int first_move_of_touch = 0;

    QelImage* stain(int i) const { return m_stains[i]; }
    QelImage* cotton() const { return m_cotton; }
    QelImage* redCotton() const { return m_red; }

private:
    void wipeStains();
    void twitchEyebrows();
    void bringHome(QelImage* picture);

    WoundCareFaces& m_faces;
    QelImage* m_hint;
    QelImage* m_stains[kStains] = {};
    QelImage* m_cotton = nullptr;
    QelImage* m_red = nullptr;
    /// The looping wipe sound while it sounds, else 0.
    unsigned int m_wipeSound = 0;
};
