/*
 * Builds a screen-view hit as one GET address and sends it through the shared HTTP client, then
 * logs how it went. A hit passes two gates in turn: an endpoint and a property id must both be
 * configured, and sending must be allowed. The overrides, the permission and the notice flags are
 * file-level, so all instances share them. The answer arrives later in onHttpRequestCompleted,
 * which changes none of that state.
 */
#include "Classes/platform/GoogleAnalytics.h"

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/scene/Director.h"
#include "engine/services/HttpClient.h"
#include "engine/services/HttpResponse.h"

#include <cstdio>

#ifndef QUILLON_ANALYTICS_ENDPOINT
#define QUILLON_ANALYTICS_ENDPOINT ""
#endif
#ifndef QUILLON_ANALYTICS_PROPERTY
#define QUILLON_ANALYTICS_PROPERTY ""
#endif

namespace
{

const char* const kApplicationName = "Quillon"; // already URL-safe
const char* const kApplicationId = "com.vantrel.quillon";
const char* const kApplicationVersion = "33.1.1";
const char* const kRequestTag = "POST test1";
// A hit is fire-and-forget: one that has not been answered by then is given up.
constexpr double kHitTimeLimitSeconds = 5.0;

std::string g_endpointOverride;
std::string g_propertyOverride;
// Set after the first notice, so that a game showing many screens logs the reason once and not at
// every hit.
bool g_reportedNotConfigured = false;
bool g_sendingAllowed = false;
bool g_reportedNotAllowed = false;

std::string withoutTrailingSlashes(std::string base)
{
    // "host//" becomes "host", so appending "/collect" leaves a single slash. A base of nothing
    // but slashes ends up empty, which buildHitUrl takes as not configured.
    while (!base.empty() && base.back() == '/')
        base.pop_back();
    return base;
}

void dumpBody(const std::vector<char>& body)
{
    std::printf("Http Test, dump data: ");
    // An empty body (a 204, or a 200 of length 0) has no data pointer, which fwrite may not get.
    if (!body.empty())
        std::fwrite(body.data(), 1, body.size(), stdout);
    std::printf("\n");
    std::fflush(stdout);
}

} // namespace

GoogleAnalytics* GoogleAnalytics::create()
{
    return engine::autoreleased(new GoogleAnalytics());
}

GoogleAnalytics::GoogleAnalytics()
{
    setTouchEnabled(true);
}

void GoogleAnalytics::setEndpointOverride(const std::string& base)
{
    g_endpointOverride = base;
    g_reportedNotConfigured = false; // a new configuration gets its own notice
}

void GoogleAnalytics::setPropertyOverride(const std::string& propertyId)
{
    g_propertyOverride = propertyId;
    g_reportedNotConfigured = false;
}

std::string GoogleAnalytics::getEndpoint()
{
    // The override is chosen before trimming, so an override of "/" does not fall back to the
    // build's value; it yields an empty endpoint.
    return withoutTrailingSlashes(g_endpointOverride.empty() ? QUILLON_ANALYTICS_ENDPOINT : g_endpointOverride);
}

std::string GoogleAnalytics::getProperty()
{
    return g_propertyOverride.empty() ? QUILLON_ANALYTICS_PROPERTY : g_propertyOverride;
}

void GoogleAnalytics::setSendingAllowed(bool allowed)
{
    g_sendingAllowed = allowed;
    // Cleared on every call, even when the value stays the same, so the next hit held back is
    // reported again.
    g_reportedNotAllowed = false;
}

std::string GoogleAnalytics::buildHitUrl(const std::string& screenName)
{
    std::string endpoint = getEndpoint();
    std::string property = getProperty();
    // One missing half is enough to give up; the empty string is what call_google_analytics tests
    // for.
    if (endpoint.empty() || property.empty())
        return {};
    engine::Size window = engine::Director::getInstance().getWinSize();
    // The casts drop fractions: a window of 1024.5 by 768 is reported as "1024x768".
    std::string sr =
        std::to_string(static_cast<int>(window.width)) + "x" + std::to_string(static_cast<int>(window.height));
    // The same client id for every installation: nothing identifies the child playing.
    std::string cid = std::string(kApplicationName) + property;
    // The screen name goes in unescaped, so it must already be URL-safe: a space or "&" in it
    // would break the query.
    return endpoint + "/collect?v=1&ul=en-us&t=appview&sr=" + sr + "&an=" + kApplicationName +
           "&a=448166238&tid=" + property + "&aid=" + kApplicationId + "&cid=" + cid +
           "&_u=.sB&av=" + kApplicationVersion + "&_v=ma1b3&cd=" + screenName + "&qt=2500&z=185";
}

void GoogleAnalytics::call_google_analytics(const std::string& screenName)
{
    std::string url = buildHitUrl(screenName);
    if (url.empty())
    {
        if (!g_reportedNotConfigured)
            engine::log("Analytics: no endpoint or property id configured, screen hits are not sent");
        g_reportedNotConfigured = true;
        return;
    }
    // Checked after the configuration, so a build without an endpoint reports that reason and
    // leaves this notice unused.
    if (!g_sendingAllowed)
    {
        if (!g_reportedNotAllowed)
            engine::log("Analytics: usage hits are off until a grown-up turns them on, screen hits are not sent");
        g_reportedNotAllowed = true;
        return;
    }
    auto request = engine::Ref<engine::HttpRequest>::adopt(new engine::HttpRequest());
    request->setUrl(url);
    request->setMethod(engine::HttpRequest::Method::Get);
    request->setTag(kRequestTag);
    // Only the status is logged; what an endpoint sends back is never read, however long it is.
    request->setKeepsResponseBody(false);
    request->setTimeLimitSeconds(kHitTimeLimitSeconds);
    // Set before the request is handed over, since the outcome comes back only through this
    // callback.
    request->setResponseCallback(this, engine::httpResponseSelector(&GoogleAnalytics::onHttpRequestCompleted));
    engine::HttpClient::getInstance().send(request.get());
}

void GoogleAnalytics::onHttpRequestCompleted(engine::HttpClient*, engine::HttpResponse* response)
{
    if (!response)
        return;
    const std::string& tag = response->getHttpRequest()->getTag();
    if (!tag.empty())
        engine::log("%s completed", tag.c_str());
    int code = static_cast<int>(response->getResponseCode());
    char statusText[64];
    // snprintf cuts the text to fit the 64 bytes, terminator included, so a long tag is shortened
    // and never overruns the buffer.
    std::snprintf(statusText, sizeof statusText, "HTTP Status Code: %d, tag = %s", code, tag.c_str());
    engine::log("response code: %d", code);
    engine::log("response code: %s", statusText);
    if (code == 200)
        engine::log("Success. Thank You");
    // The status has been logged by now, so a failed request still leaves its code in the log
    // beside the error text.
    if (!response->isSucceeded())
    {
        engine::log("response failed");
        engine::log("error buffer: %s", response->getErrorBuffer().c_str());
        return;
    }
    dumpBody(response->getResponseData());
}
