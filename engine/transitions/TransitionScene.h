#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Scene.h"

#include <string>
#include <utility>

namespace engine
{

/// A scene that shows the change from the running scene (the out-scene) to a new one (the
/// in-scene) over a duration, then hands the window to the in-scene.
///
/// Contract with the director: replacing the running scene by a transition does not exit the
/// running scene; the transition enters the in-scene itself when it starts (so the new scene's
/// animations run during the change) and, when its time is up, asks the director to replace it
/// by the in-scene, which the director then neither enters nor traces again. Leaving, the
/// transition exits the out-scene and cleans it up; releasing the transition releases the
/// out-scene and all its nodes. While it runs, touches are dropped, so neither scene's buttons
/// react. A transition started while another runs takes over that one's in-scene as its
/// out-scene and ends the other's out-scene at once.
///
/// Kinds implement `startEffect` and `updateEffect(t)` (t from 0 to 1, once per frame) and may
/// draw the two scenes their own way in `drawScenes`.
class TransitionScene : public Scene
{
public:
    ~TransitionScene() override;

    bool isTransition() const override { return true; }
    Scene* getInScene() const override { return m_inScene.get(); }
    Scene* getOutScene() const override { return m_outScene.get(); }
    std::string getTransitionName() const override { return m_name; }
    float getTransitionDuration() const override { return m_duration; }
    /// How far the transition has come, 0 to 1.
    float getProgress() const { return m_progress; }
    bool isFinished() const { return m_finished; }

    void onEnter() override;
    void onExit() override;
    void cleanup() override;
    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

    /// Applies progress `t` (the transition's own timed action calls this every frame).
    void setProgress(float t);
    /// Ends the effect: the scenes get their plain state back and the director is asked to
    /// replace the transition by the in-scene. Runs once; the timed action calls it at the end.
    void finish();

protected:
    TransitionScene() = default;
    /// False, with a log line, when `inScene` is null or is the running scene.
    bool init(float durationSeconds, Scene* inScene, std::string name);
    /// For factories: `transition` initialised and autoreleased, or deleted and null.
    template <typename T> static T* created(T* transition, float durationSeconds, Scene* inScene, std::string name)
    {
        if (transition->init(durationSeconds, inScene, std::move(name)))
            return autoreleased(transition);
        delete transition;
        return nullptr;
    }
    /// Draws `scene` (which may be null: a transition into the first scene has no out-scene).
    static void drawScene(Renderer& renderer, Scene* scene);

    /// Prepares the scenes when the transition starts (both scenes are running then).
    virtual void startEffect() {}
    virtual void updateEffect(float t) = 0;
    /// Undoes what the effect did to the scenes; the base puts back position, scale, rotation,
    /// anchor, visibility and grid of both.
    virtual void restoreScenes();
    /// Draws the two scenes; the base draws the out-scene, then the in-scene over it.
    virtual void drawScenes(Renderer& renderer);

private:
    void abandon();
    static void restore(Scene* scene);

    Ref<Scene> m_inScene;
    Ref<Scene> m_outScene;
    Ref<TransitionScene> m_replaced; // a transition this one interrupted, ended when this starts
    float m_duration = 0;
    float m_progress = 0;
    std::string m_name;
    bool m_started = false;
    bool m_finished = false;
};

} // namespace engine
