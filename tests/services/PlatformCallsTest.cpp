/*
 * Checks the PlatformCalls registry, which finds a handler by class, method and signature, and the
 * demoClass functions that call through it. Handlers registered by the tests record what reaches
 * them. A call reports whether a handler was found and leaves a "platform" trace event either way,
 * but no log line. The registry is one shared instance, so the fixture empties it before and after
 * each test.
 */
#include "engine/services/PlatformCalls.h"
#include "Classes/platform/demoClass.h"
#include "tests/services/ServicesTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace
{

class PlatformCallsTest : public ::testing::Test
{
protected:
    void SetUp() override { engine::PlatformCalls::getInstance().unregisterAll(); }
    // Handlers refer to this fixture or to a test's locals, so none may remain registered once the
    // test is over.
    void TearDown() override { engine::PlatformCalls::getInstance().unregisterAll(); }

    /// Registers a handler that records "class.method" for each of `methods`.
    void recordCalls(const std::string& className, const std::vector<std::string>& methods,
                     const std::string& signature)
    {
        // Class and method names are copied into each handler, because the parameters are gone by
        // the time it is called.
        for (const std::string& method : methods)
            engine::PlatformCalls::getInstance().registerStaticMethod(
                className, method, signature,
                [this, className, method](const std::vector<engine::PlatformArgument>&)
                { m_calls.push_back(className + "." + method); });
    }

    // "class.method" for each handled call, in call order.
    std::vector<std::string> m_calls;
    servicestest::Capture m_capture;
};

TEST_F(PlatformCallsTest, RegisteredMethodGetsItsArgumentsAndUnregisteredIsSkipped)
{
    auto& calls = engine::PlatformCalls::getInstance();
    std::vector<engine::PlatformArgument> received;
    // The handler copies its arguments out, so they can be examined after the call has returned.
    calls.registerStaticMethod("app/Main", "open", "(Ljava/lang/String;I)V",
                               [&](const std::vector<engine::PlatformArgument>& arguments) { received = arguments; });

    EXPECT_TRUE(calls.callStaticMethod("app/Main", "open", "(Ljava/lang/String;I)V", {std::string("page"), 3}));
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(std::get<std::string>(received[0]), "page");
    EXPECT_EQ(std::get<int>(received[1]), 3);

    // Emptied so that the later check for an empty list shows that none of the three failing calls
    // reached the handler.
    received.clear();
    EXPECT_FALSE(calls.callStaticMethod("app/Main", "open", "()V")) << "the signature is part of the name";
    // The same method and signature under another class must not match.
    EXPECT_FALSE(calls.callStaticMethod("app/Other", "open", "(Ljava/lang/String;I)V"));
    calls.unregisterStaticMethod("app/Main", "open", "(Ljava/lang/String;I)V");
    // The very call that succeeded above now fails, so removal takes effect at once.
    EXPECT_FALSE(calls.callStaticMethod("app/Main", "open", "(Ljava/lang/String;I)V"));
    EXPECT_TRUE(received.empty());
    EXPECT_TRUE(m_capture.lines().empty()) << "a failed lookup is silent";

    auto events = m_capture.events("platform");
    // One successful call and three failed ones: a call is traced whether or not it is handled.
    // Entry 0 is the success and entry 3 the call made after unregistering.
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[0]["class"], "\"app/Main\"");
    EXPECT_EQ(events[0]["method"], "\"open\"");
    EXPECT_EQ(events[0]["signature"], "\"(Ljava/lang/String;I)V\"");
    EXPECT_EQ(events[0]["handled"], "true");
    EXPECT_EQ(events[3]["handled"], "false");
}

TEST_F(PlatformCallsTest, DemoClassCallsTheActivityMethodsByNameAndSignature)
{
    // The signature is part of the lookup, so these handlers are reached only if demoClass passes
    // exactly this text, including the returned class.
    recordCalls("com/vantrel/quillon/Quillon", {"showMore", "hideMore", "mainScreenTrue", "mainScreenFalse"},
                "()Lcom/vantrel/quillon/Quillon;");
    // The full-screen ad goes to a different class and has a signature that returns nothing, so it
    // is registered separately.
    recordCalls(QelPlatform::BaseActivityClass, {"showInterstitialAd"}, "()V");

    // Repeats some calls on purpose: each must reach the platform again, even when it asks for the
    // state already in force. The flag of ShowHomeScreenPopup selects between mainScreenTrue and
    // mainScreenFalse.
    demoClass::QelPromotion_ShowMoreButton();
    demoClass::QelPromotion_ShowHomeScreenPopup(true);
    demoClass::QelPromotion_ShowMoreButton();
    demoClass::QelPromotion_ShowHomeScreenPopup(true);
    demoClass::QelPromotion_HideMoreButton();
    demoClass::QelPromotion_ShowHomeScreenPopup(false);
    demoClass::ShowFullScreenAd();

    std::string activity = "com/vantrel/quillon/Quillon.";
    EXPECT_EQ(m_calls, (std::vector<std::string>{activity + "showMore", activity + "mainScreenTrue",
                                                 activity + "showMore", activity + "mainScreenTrue",
                                                 activity + "hideMore", activity + "mainScreenFalse",
                                                 std::string(QelPlatform::BaseActivityClass) + ".showInterstitialAd"}));
}

// With nothing registered, the four calls must return quietly. The four trace events show that
// they were attempted and not skipped inside demoClass.
TEST_F(PlatformCallsTest, DemoClassWithNoPlatformSideDoesNothing)
{
    demoClass::QelPromotion_ShowMoreButton();
    demoClass::QelPromotion_HideMoreButton();
    demoClass::QelPromotion_ShowHomeScreenPopup(true);
    demoClass::ShowFullScreenAd();
    EXPECT_TRUE(m_capture.lines().empty());
    EXPECT_EQ(m_capture.events("platform").size(), 4u);
}

} // namespace
