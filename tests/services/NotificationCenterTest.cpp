/*
 * Checks who NotificationCenter calls, in what order, and how long it keeps a target alive.
 * Listeners write their names into a log owned by the test and set a flag when destroyed, so calls
 * and lifetimes can both be observed. The centre is one shared instance and there is no fixture,
 * so each test has to remove its own observers before it ends.
 */
#include "engine/services/NotificationCenter.h"
#include "engine/core/Object.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

class Listener : public engine::Object
{
public:
    // The log and the flag are held by reference and must outlive the listener, whose destructor
    // still writes to the flag.
    Listener(std::vector<std::string>& log, std::string name, bool& destroyed)
        : m_log(log), m_name(std::move(name)), m_destroyed(destroyed)
    {
    }
    ~Listener() override { m_destroyed = true; }
    void onNotice(engine::Object*) { m_log.push_back(m_name); }

private:
    std::vector<std::string>& m_log;
    std::string m_name;
    bool& m_destroyed;
};

const char* const kForeground = engine::NotificationCenter::kComeToForeground;

TEST(NotificationCenter, PostReachesObserversInOrderAndKeepsTargetsUntilRemoved)
{
    auto& center = engine::NotificationCenter::getInstance();
    std::vector<std::string> log;
    bool firstGone = false, secondGone = false;
    auto* first = new Listener(log, "first", firstGone);
    auto* second = new Listener(log, "second", secondGone);
    center.addObserver(first, engine::notificationSelector(&Listener::onNotice), kForeground);
    center.addObserver(first, engine::notificationSelector(&Listener::onNotice), kForeground); // same observer
    center.addObserver(second, engine::notificationSelector(&Listener::onNotice), kForeground);
    center.addObserver(second, engine::notificationSelector(&Listener::onNotice), "other");
    // Gives up the reference that came with new. The raw pointers stay usable only as long as the
    // centre holds the listeners.
    first->release();
    second->release();
    EXPECT_FALSE(firstGone) << "the centre holds its observers' targets";

    center.postNotification(kForeground);
    // "first" appears once although it was registered twice, and "second" once because its other
    // registration is for a different name.
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));

    // A single removal must destroy the listener, so the repeated registration may not leave a
    // second hold behind. The pointer is dead from here on.
    center.removeObserver(first, kForeground);
    EXPECT_TRUE(firstGone);
    // Drops the target under both names at once; it would survive if either registration remained.
    center.removeAllObservers(second);
    EXPECT_TRUE(secondGone);
    EXPECT_EQ(center.getObserverCount(kForeground), 0u);
    EXPECT_EQ(center.getObserverCount("other"), 0u);
}

TEST(NotificationCenter, ObserverRemovedDuringAPostIsNotCalled)
{
    auto& center = engine::NotificationCenter::getInstance();
    std::vector<std::string> log;
    bool gone = false;
    auto* late = new Listener(log, "late", gone);
    // An observer without a target, registered first so that it runs before the listener it
    // removes.
    center.addObserver(
        nullptr,
        [&](engine::Object*)
        {
            log.push_back("remover");
            center.removeObserver(late, kForeground);
        },
        kForeground);
    center.addObserver(late, engine::notificationSelector(&Listener::onNotice), kForeground);
    late->release();

    center.postNotification(kForeground);
    EXPECT_EQ(log, std::vector<std::string>{"remover"});
    // The target may be kept during the post, but must be gone once it has returned.
    EXPECT_TRUE(gone);
    // A null target selects the observer registered without one. It has to go before the test
    // returns, because its function refers to locals.
    center.removeAllObservers(nullptr);
    EXPECT_EQ(center.getObserverCount(kForeground), 0u);
}

} // namespace
