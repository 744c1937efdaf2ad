#include "hosts/native/NativeServices.h"

#include "Classes/platform/demoClass.h"
#include "engine/core/Log.h"
#include "engine/services/HttpClient.h"
#include "engine/services/MessageBox.h"
#include "engine/services/PlatformCalls.h"
#include "hosts/native/CurlHttpTransport.h"

#include <memory>
#include <string>

namespace
{

/// A dialog would stop the frame loop until dismissed; the native hosts log the message instead.
class LogMessageBox final : public engine::MessageBoxBackend
{
public:
    void show(const std::string& text, const std::string& title) override
    {
        engine::log("Message box \"%s\": %s", title.c_str(), text.c_str());
    }
};

// The methods that the game's activity and its base activity offer. On the phone they drive
// promotion and advertising views; the native hosts have neither, so a call is only noted.
void registerActivityMethods(PlatformCallLogging logging, Promotion promotion)
{
    auto& calls = engine::PlatformCalls::getInstance();
    for (const QelPlatform::Method& method : QelPlatform::Methods)
    {
        if (method.promotion && promotion == Promotion::None)
            continue;
        std::string label = std::string(method.className) + "." + method.name;
        calls.registerStaticMethod(method.className, method.name, method.signature,
                                   [logging, label](const std::vector<engine::PlatformArgument>&)
                                   {
                                       if (logging == PlatformCallLogging::On)
                                           engine::log("Platform call %s", label.c_str());
                                   });
    }
}

} // namespace

void installNativeServices(PlatformCallLogging logging, Promotion promotion)
{
    engine::HttpClient::getInstance().setTransport(std::make_unique<CurlHttpTransport>());
    engine::MessageBox::setBackend(std::make_unique<LogMessageBox>());
    registerActivityMethods(logging, promotion);
}

void shutdownNativeServices()
{
    engine::HttpClient::getInstance().shutdown();
    engine::PlatformCalls::getInstance().unregisterAll();
    engine::MessageBox::setBackend(nullptr);
}
