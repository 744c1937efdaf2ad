#pragma once

#include "engine/scene/Node.h"

#include <string>

namespace engine
{

/// The root of a tree that the director runs. Window-sized; its anchor is ignored for position.
class Scene : public Node
{
public:
    static Scene* create();
    Scene();

    /// Transition scenes answer these: a transition enters and exits the scenes it shows itself,
    /// and the director traces the change once, when the transition starts.
    virtual bool isTransition() const { return false; }
    virtual Scene* getInScene() const { return nullptr; }
    virtual Scene* getOutScene() const { return nullptr; }
    /// True while the transition's next picture would be its out-scene alone, whole and as it
    /// is (a page not yet lifted): a picture of that scene already on screen can stand for it.
    virtual bool showsOnlyOutScene() const { return false; }
    /// Called instead of drawing while the window's picture stands for this one: draws off
    /// screen, ahead, what the next frames would otherwise have to draw on top of their own.
    virtual void drawAhead(Renderer&) {}
    virtual std::string getTransitionName() const { return {}; }
    virtual float getTransitionDuration() const { return 0; }
};

} // namespace engine
