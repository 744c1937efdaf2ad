/*
 * Checks the order in which a ToolTable calls the tools in its rows. Fake tools and a row's hook
 * append to one shared log, and each test compares the whole log, so a missing, extra or misplaced
 * call fails. The cases cover starting a tool, putting the others away, offering the touch, and
 * moves that one tool stops for the rest.
 */
#include "Classes/treatment/ToolTable.h"
#include "Classes/treatment/ToolContext.h"
#include "Classes/treatment/TreatmentTool.h"
#include "tests/support/DirectorFixture.h"

#include <functional>
#include <string>
#include <vector>

namespace
{

/// A tool that writes down each call the table makes, and may stop the move or put the others
/// away itself.
class FakeTool : public TreatmentTool
{
public:
    FakeTool(ToolContext& context, std::string name, std::vector<std::string>& log)
        : TreatmentTool(context), m_name(std::move(name)), m_log(log)
    {
    }

    // Logs before putting the others away, so in that mode "B out" comes ahead of "C away" and "A
    // away".
    void takeOut(const ToolTouch&) override
    {
        m_log.push_back(m_name + " out");
        if (putsAwayItself)
            putOthersAway();
    }
    void putAway() override { m_log.push_back(m_name + " away"); }
    void touchBegan(const ToolTouch&) override { m_log.push_back(m_name + " began"); }
    bool touchMoved(const ToolTouch&) override
    {
        m_log.push_back(m_name + " moved");
        return stopsMove;
    }
    void touchEnded(const ToolTouch&) override { m_log.push_back(m_name + " ended"); }

    // Returned from touchMoved, where true keeps the move from the rows that follow.
    bool stopsMove = false;
    bool putsAwayItself = false;

private:
    std::string m_name;
    // Refers to the fixture's log, which has to outlive the tool.
    std::vector<std::string>& m_log;
};

/// Three rows A, B, C for bag slots 0, 1, 2; slot 1's picture holds the touch.
class ToolTableTest : public testsupport::DirectorFixture
{
protected:
    void SetUp() override
    {
        DirectorFixture::SetUp();
        for (const char* name : {"A", "B", "C"})
        {
            // The fixture keeps plain pointers; adding each tool to the scene keeps it alive
            // beyond the autorelease.
            m_tools.push_back(engine::autoreleased(new FakeTool(m_context, name, log)));
            scene()->addChild(m_tools.back());
        }
    }

    FakeTool& tool(int k) { return *m_tools[static_cast<std::size_t>(k)]; }
    /// The table with B putting away C then A (itself or by the table), and a hook after them.
    ToolTable table(bool toolPutsAway)
    {
        // The hit test ignores the position and accepts slot 1 only, so any touch, even a default
        // one, lies on B and on nothing else.
        ToolTable made([](int slot, engine::Vec2) { return slot == 1; });
        made.add({&tool(0), 0, {}, nullptr});
        // The list names C before A, the reverse of the row order, so the log shows that tools are
        // put away in list order.
        made.add({&tool(1), 1, {&tool(2), &tool(0)}, nullptr, {}, toolPutsAway, [this] { log.push_back("hook"); }});
        made.add({&tool(2), 2, {}, nullptr});
        // The row's flag leaves the putting away to the tool, so the fake has to be told to do it.
        // With only the row's flag set, nobody would put C and A away.
        tool(1).putsAwayItself = toolPutsAway;
        return made;
    }

    std::vector<std::string> log;

private:
    ToolContext m_context{nullptr, nullptr, nullptr, nullptr};
    std::vector<FakeTool*> m_tools;
};

using Strings = std::vector<std::string>;

TEST_F(ToolTableTest, WhatEachTouchDoesToTheRowsInOrder)
{
    struct Case
    {
        const char* name;
        bool toolPutsAway;
        std::function<void(ToolTable&, const ToolTouch&)> act;
        Strings expected;
    };
    // When the table puts the others away, the hook runs before B is taken out; when the tool does
    // it, the hook runs after. The first two cases differ in passes: one walks the rows once, so A
    // is offered the touch before B starts, the other starts B first and then offers the touch to
    // all three.
    const Case cases[] = {
        {"row by row, a tool starts before it is offered the touch",
         false,
         [](ToolTable& t, const ToolTouch& touch) { t.startAndOfferTouch(touch); },
         {"A began", "C away", "A away", "hook", "B out", "B began", "C began"}},
        {"every tool under the touch starts before any is offered it",
         false,
         [](ToolTable& t, const ToolTouch& touch)
         {
             t.startToolsUnderTouch(touch);
             t.touchBegan(touch);
         },
         {"C away", "A away", "hook", "B out", "A began", "B began", "C began"}},
        {"a tool that puts the others away itself does so when it says",
         true,
         [](ToolTable& t, const ToolTouch& touch) { t.startToolsUnderTouch(touch); },
         {"B out", "C away", "A away", "hook"}},
        {"taking a tool out by its slot is the start without sound and face",
         false,
         [](ToolTable& t, const ToolTouch& touch) { t.takeOut(1, touch); },
         {"C away", "A away", "hook", "B out"}},
        {"every tool hears the touch end",
         false,
         [](ToolTable& t, const ToolTouch& touch) { t.touchEnded(touch); },
         {"A ended", "B ended", "C ended"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The tools and the log are shared by all cases, while the table is built anew for each.
        log.clear();
        ToolTable t = table(c.toolPutsAway);
        c.act(t, ToolTouch{});
        EXPECT_EQ(log, c.expected);
    }
}

// The tool that stops the move still receives it: B is logged and C is not, and the table returns
// true to report the stop.
TEST_F(ToolTableTest, AToolThatStopsTheMoveStopsItForTheRowsAfterIt)
{
    ToolTable t = table(false);
    tool(1).stopsMove = true;
    EXPECT_TRUE(t.touchMoved(ToolTouch{}));
    EXPECT_EQ(log, (Strings{"A moved", "B moved"}));
    log.clear();
    tool(1).stopsMove = false;
    EXPECT_FALSE(t.touchMoved(ToolTouch{}));
    EXPECT_EQ(log, (Strings{"A moved", "B moved", "C moved"}));
}

TEST_F(ToolTableTest, ARowThatPutsAwayEveryOtherToolCountsTheRowsAddedAfterIt)
{
    for (bool toolPutsAway : {false, true})
    {
        SCOPED_TRACE(toolPutsAway ? "by the tool" : "by the table");
        log.clear();
        // No slot is ever hit here, yet takeOut works, because it finds the row by its slot number
        // and not by the touch.
        ToolTable t([](int, engine::Vec2) { return false; });
        ToolRow first(&tool(0), 0);
        first.putsAwayEveryOther = true;
        first.toolPutsAway = toolPutsAway;
        tool(0).putsAwayItself = toolPutsAway;
        // The row is added while the table is still empty, so B and C can be put away only if
        // "every other" is worked out when the tool is taken out.
        t.add(first);
        t.add({&tool(1), 1});
        t.add({&tool(2), 2});
        t.takeOut(0, ToolTouch{});
        Strings expected = toolPutsAway ? Strings{"A out", "B away", "C away"} : Strings{"B away", "C away", "A out"};
        EXPECT_EQ(log, expected);
    }
}

} // namespace
