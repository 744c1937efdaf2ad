#pragma once

#include "engine/scene/Layer.h"

#include <string>

namespace engine
{
class HttpClient;
class HttpResponse;
} // namespace engine

/// Sends one analytics screen-view hit per scene shown. A scene adds one instance to its layer
/// and calls `call_google_analytics` with its screen name; the outcome is only logged. A build
/// with no property id sends nothing, and one that has one sends only once a grown-up allowed it.
class GoogleAnalytics : public engine::Layer
{
public:
    /// An autoreleased instance.
    static GoogleAnalytics* create();
    GoogleAnalytics();

    /// Builds the hit for `screenName` and hands it to the HTTP client; returns at once.
    void call_google_analytics(const std::string& screenName);
    /// Logs the outcome of a hit; runs on the drawing thread.
    void onHttpRequestCompleted(engine::HttpClient* sender, engine::HttpResponse* response);

    /// The hit's full address for `screenName` at the current window size, or an empty string
    /// when no endpoint or no property id is configured.
    static std::string buildHitUrl(const std::string& screenName);

    /// Run-time replacements of the build's endpoint base address (scheme, host and port, to
    /// which "/collect?..." is appended) and property id; an empty value restores the build's.
    static void setEndpointOverride(const std::string& base);
    static void setPropertyOverride(const std::string& propertyId);
    static std::string getEndpoint();
    static std::string getProperty();

    /// Whether a grown-up has turned usage hits on (the grown-ups' corner's switch); off until
    /// then. A host without a corner, the scenario runner, turns it on when told where hits go.
    static void setSendingAllowed(bool allowed);
};
