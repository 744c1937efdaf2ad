#pragma once

#include "engine/core/Selectors.h"
#include "engine/scene/Node.h"

class ToolHost;

/// One treatment tool: its pictures, its state and its timers. It is an invisible node on the
/// scene layer, so its scheduled steps run, pause and die with the scene; its pictures are
/// children of the scene layer (or the patient layer), owned by the scene graph.
///
/// The scene lists its tools in a ToolTable, which starts a tool when a touch begins on its bag
/// picture and hands it each touch in the table's order. A tool overrides what it needs.
class TreatmentTool : public engine::Node
{
public:
    /// Makes the tool's pictures, parked out of sight.
    virtual void create() {}
    /// The tool comes out of the bag (the tools it puts away have already been put away).
    virtual void takeOut() {}
    /// Put away at once, by another tool or by the scene: pictures parked, state idle.
    virtual void putAway() {}

    /// A touch began at the host's touch point (after every tool of the table was offered it).
    virtual void touchBegan() {}
    /// The finger moved; true when nothing after this tool may handle this move.
    virtual bool touchMoved() { return false; }
    virtual void touchEnded() {}
    /// The scene is leaving: stop what would outlive it (looping sounds).
    virtual void sceneExit() {}

protected:
    explicit TreatmentTool(ToolHost& host) : m_host(host) {}

    ToolHost& m_host;
};

/// A new tool of type T for `host`, added to the host's scene layer, which owns it.
template <typename T, typename... Args> T* addTool(ToolHost& host, engine::Node* sceneLayer, Args&&... args)
{
    T* tool = engine::autoreleased(new T(host, std::forward<Args>(args)...));
    sceneLayer->addChild(tool);
    return tool;
}
