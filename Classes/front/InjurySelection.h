#pragma once

#include "Classes/front/PatientPicker.h"
#include "engine/scene/Layer.h"

#include <memory>

namespace engine
{
class Scene;
}
class QelImage;
class QelParticle;

/// The injury selection: four cards slide in; touching one sends them all away and, 1.5 s later,
/// opens the treatment scene of that phase. Below the cards the child picks the patient.
class InjurySelection : public engine::Layer
{
public:
    static engine::Scene* scene();
    static InjurySelection* create();

    bool init();
    void ScaleMyView(float dt);
    void ScaleMyView_Init();
    void character_Entry(float dt);
    void Injury_Selected();
    void Phase1Screen(float dt);

    void touchesBegan(const std::vector<engine::Touch*>& touches) override;
    void touchesMoved(const std::vector<engine::Touch*>& touches) override;
    void touchesEnded(const std::vector<engine::Touch*>& touches) override;
    void backKeyPressed() override;
    /// The back button: what the back key does here, for a child who has no back key.
    void press_back(engine::Object* sender);

    int getSelection() const { return m_selection; }

private:
    void addBackground();
    void addBackButton();
    /// The dots of card k (0 to 3) for its treatments done in this series.
    void fillDots(int card);
    void storeLocation(const std::vector<engine::Touch*>& touches);

    engine::Vec2 m_location;
    int m_selection = 0;
    QelImage* m_background = nullptr;
    QelImage* m_cards[4] = {};
    QelParticle* m_sparkle = nullptr;
    std::unique_ptr<PatientPicker> m_picker;
};
