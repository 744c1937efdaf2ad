#pragma once

#include "Classes/kit/QelLayer.h"
#include "Classes/treatment/ToolContext.h"
#include "Classes/treatment/ToolTable.h"
#include "Classes/treatment/ToolTouch.h"
#include "Classes/treatment/TreatmentSetup.h"
#include "engine/core/Geometry.h"
#include "engine/scene/Scene.h"

#include <memory>
#include <vector>

namespace engine
{
class Touch;
}
class Celebration;
class InjuryBoard;
class MedicalBag;
class QelImage;
class SettingsPanel;
class TreatmentLamp;

/// What every treatment scene stands on: the background, the breathing patient layer, and the
/// parts the scene owns: the settings panel and the lamp, and, where its setup asks for them, the
/// medical bag and the injury board. It also makes the tool context and the tool table that the
/// scene's tools work with, and turns the scene's touches into the value the tools are handed.
/// `Base` is the layer the scene derives from (the gesture layer or the plain one).
///
/// The scene's init() calls buildFrame(), which builds everything in a fixed order and calls the
/// scene's hooks at their places. Every node is a child of the scene layer, owned by the scene
/// graph; the frame keeps plain pointers to them.
template <typename Base> class TreatmentFrame : public Base
{
public:
    // Scheduled methods.
    void ScaleMyView(float dt);
    void ScaleMyView_Init();
    void character_breathing(float dt);

    /// Hides or shows the settings button and the panel, and the open bag where there is one; an
    /// open panel stays open.
    void button_Hide(bool hide);

    /// The back key leads to the injury selection at once.
    void backKeyPressed() override;

    SettingsPanel& panel() const { return *m_panel; }
    TreatmentLamp& lamp() const { return *m_lamp; }
    /// Null in a scene without a bag, or without a board.
    MedicalBag* bag() const { return m_bag; }
    InjuryBoard* board() const { return m_board; }
    ToolContext& context() const { return *m_context; }
    ToolTable& tools() const { return *m_tools; }
    engine::Node* patientLayer() const { return m_characterLayer; }
    /// The last touch as the tools were handed it.
    const ToolTouch& touch() const { return m_touch; }

    engine::Size win_size;

protected:
    explicit TreatmentFrame(const TreatmentSetup& setup) : m_setup(setup) {}

    /// Builds the scene; false only when the base layer could not be initialised.
    bool buildFrame();

    // Hooks of the scene, each called once by buildFrame at its place in the build.
    /// Pictures and tools of the scene made after the lamp, while touches are still off.
    virtual void createSceneArt() {}
    /// The scene's patient (and what stands around it), made once touches are on; the tools of the
    /// table it has not made by then are made after it, before the board.
    virtual void createContent() {}
    /// The scene's own timers, scheduled after the breathing and the bag's opening.
    virtual void startSceneTimers() {}

    // The scene's touches as the tools are handed them: the point in the layer's space, and for
    // a move, its x for the drag limits.
    const ToolTouch& touchBeganAt(const std::vector<engine::Touch*>& touches);
    const ToolTouch& touchMovedTo(const std::vector<engine::Touch*>& touches);
    const ToolTouch& touchEndedAt(const std::vector<engine::Touch*>& touches);

    const TreatmentSetup& setup() const { return m_setup; }
    /// The patient's happiest face, as the scene celebrates (the live patient's happy face).
    virtual void happiestFace();

    QelImage* m_background = nullptr;
    /// Holds the patient; breathing moves it.
    QelLayer* m_characterLayer = nullptr;

private:
    void addBackground();
    void addParts();
    /// The location of the first touch in the layer's space (the last one when there is none).
    engine::Vec2 frameTouchPoint(const std::vector<engine::Touch*>& touches) const;
    /// The point and the engine's locations of the first touch, into m_touch.
    void storeTouch(const std::vector<engine::Touch*>& touches);

    TreatmentSetup m_setup;
    SettingsPanel* m_panel = nullptr;
    TreatmentLamp* m_lamp = nullptr;
    MedicalBag* m_bag = nullptr;
    InjuryBoard* m_board = nullptr;
    Celebration* m_celebration = nullptr;
    std::unique_ptr<ToolContext> m_context;
    std::unique_ptr<ToolTable> m_tools;
    ToolTouch m_touch;
};

/// A new treatment layer of type L, built, or null when its build failed.
template <typename L> L* createTreatmentLayer()
{
    auto* layer = new L();
    if (!layer->init())
    {
        layer->release();
        return nullptr;
    }
    return engine::autoreleased(layer);
}

/// A new scene holding a new treatment layer of type L (nothing when the build failed).
template <typename L> engine::Scene* createTreatmentScene()
{
    engine::Scene* scene = engine::Scene::create();
    if (L* layer = createTreatmentLayer<L>())
        scene->addChild(layer);
    return scene;
}
