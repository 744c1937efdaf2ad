#pragma once

#include "Classes/treatment/ToolContext.h"
#include "Classes/treatment/ToolTouch.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Node.h"

#include <functional>

/// One treatment tool: its pictures, its state and its timers. It is an invisible node on the
/// scene layer, so its scheduled steps run, pause and die with the scene; its pictures are
/// children of the scene layer (or the patient layer), owned by the scene graph.
///
/// The scene lists its tools in a ToolTable, which starts a tool when a touch begins on its bag
/// picture and hands it each touch in the table's order. A tool overrides what it needs; it works
/// with the context it is made with and never with another tool.
class TreatmentTool : public engine::Node
{
public:
    /// Makes the tool's pictures, parked out of sight.
    virtual void create() {}
    /// create() unless it ran already: a scene makes some tools at their own moment of its build
    /// (around the patient, say), and the frame then makes the rest of its table.
    void createOnce()
    {
        if (m_created)
            return;
        m_created = true;
        create();
    }
    /// The tool comes out of the bag (the tools its row puts away first have been put away).
    virtual void takeOut(const ToolTouch&) {}
    /// Put away at once, by the table as another tool comes out, or by the scene: pictures
    /// parked, state idle.
    virtual void putAway() {}

    /// A touch began (after every tool of the table was started that its bag picture holds).
    virtual void touchBegan(const ToolTouch&) {}
    /// The finger moved; true when nothing after this tool may handle this move.
    virtual bool touchMoved(const ToolTouch&) { return false; }
    virtual void touchEnded(const ToolTouch&) {}
    /// The scene is leaving: stop what would outlive it (looping sounds).
    virtual void sceneExit() {}

    /// What putOthersAway() does: set by the tool table from the tool's row.
    void setPutOthersAway(std::function<void()> putAway) { m_putOthersAway = std::move(putAway); }

protected:
    explicit TreatmentTool(ToolContext& context) : m_context(context) {}

    /// Puts away the tools this tool's row names, for a tool that does so itself at the moment it
    /// chooses (as it comes out, or at a later step) rather than before it comes out.
    void putOthersAway() const
    {
        if (m_putOthersAway)
            m_putOthersAway();
    }

    ToolContext& m_context;

private:
    std::function<void()> m_putOthersAway;
    bool m_created = false;
};

/// A new tool of type T working with `context`, added to the context's scene layer, which owns it.
template <typename T, typename... Args> T* addTool(ToolContext& context, Args&&... args)
{
    T* tool = engine::autoreleased(new T(context, std::forward<Args>(args)...));
    context.toolLayer()->addChild(tool);
    return tool;
}
