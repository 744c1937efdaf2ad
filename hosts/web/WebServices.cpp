#include "hosts/web/WebServices.h"

#include "Classes/platform/GoogleAnalytics.h"
#include "Classes/platform/PlatformCallbacks.h"
#include "Classes/platform/demoClass.h"
#include "engine/core/Trace.h"
#include "engine/services/HttpClient.h"
#include "engine/services/KeyValueStore.h"
#include "engine/services/MessageBox.h"
#include "engine/services/PlatformCalls.h"
#include "hosts/web/FetchHttpTransport.h"
#include "hosts/web/LocalStorageKeyValueStorage.h"
#include "hosts/web/WebPage.h"

#include <emscripten/emscripten.h>

#include <memory>
#include <string>

namespace
{

/// The page shows it (or an embedding page does what it likes); the game never waits for it.
class PageMessageBox final : public engine::MessageBoxBackend
{
public:
    void show(const std::string& text, const std::string& title) override
    {
        host::page::dispatch("messagebox",
                             "{\"title\":" + engine::jsonQuote(title) + ",\"text\":" + engine::jsonQuote(text) + "}");
    }
};

std::string argumentsJson(const std::vector<engine::PlatformArgument>& arguments)
{
    std::string json = "[";
    for (const engine::PlatformArgument& argument : arguments)
    {
        if (json.size() > 1)
            json += ",";
        if (const int* number = std::get_if<int>(&argument))
            json += std::to_string(*number);
        else
            json += engine::jsonQuote(std::get<std::string>(argument));
    }
    return json + "]";
}

// The methods of the game's activity and its base activity. On a phone they drive promotion and
// advertising views; in the browser the page decides what, if anything, they show. The page has
// no cross-promotion, so its methods are not offered and the game shows no button for it.
void registerActivityMethods()
{
    auto& calls = engine::PlatformCalls::getInstance();
    for (const QelPlatform::Method& method : QelPlatform::Methods)
    {
        if (method.promotion)
            continue;
        std::string detail = "{\"className\":" + engine::jsonQuote(method.className) +
                             ",\"method\":" + engine::jsonQuote(method.name) +
                             ",\"signature\":" + engine::jsonQuote(method.signature) + ",\"arguments\":";
        calls.registerStaticMethod(method.className, method.name, method.signature,
                                   [detail](const std::vector<engine::PlatformArgument>& arguments)
                                   { host::page::dispatch("platform", detail + argumentsJson(arguments) + "}"); });
    }
}

} // namespace

// The platform's callbacks, for the page. Each only queues its effect for the next frame.
extern "C"
{

    EMSCRIPTEN_KEEPALIVE void quillon_web_scale_view(const char* text)
    {
        ScaleMyView(text);
    }

    EMSCRIPTEN_KEEPALIVE void quillon_web_ad_available()
    {
        isAdColonyAdAvailable();
    }

    EMSCRIPTEN_KEEPALIVE void quillon_web_video_shown()
    {
        AdColonyVideoShown();
    }

    /// 1 when this build sends usage hits at all (it names a property id), for the corner.
    EMSCRIPTEN_KEEPALIVE int quillon_web_usage_hits_configured()
    {
        return GoogleAnalytics::getProperty().empty() ? 0 : 1;
    }

    /// The corner's switch: whether a grown-up allows usage hits.
    EMSCRIPTEN_KEEPALIVE void quillon_web_set_usage_hits(int on)
    {
        GoogleAnalytics::setSendingAllowed(on != 0);
    }

} // extern "C"

namespace host
{

void installWebServices()
{
    engine::HttpClient::getInstance().setTransport(std::make_unique<FetchHttpTransport>());
    engine::KeyValueStore::getInstance().setStorage(std::make_unique<LocalStorageKeyValueStorage>("quillon.settings"));
    engine::MessageBox::setBackend(std::make_unique<PageMessageBox>());
    registerActivityMethods();
}

void shutdownWebServices()
{
    engine::HttpClient::getInstance().shutdown();
    engine::PlatformCalls::getInstance().unregisterAll();
    engine::MessageBox::setBackend(nullptr);
}

} // namespace host
