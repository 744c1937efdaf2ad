#include "Classes/platform/PlatformCallbacks.h"

#include "Classes/state/GameState.h"
#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/services/KeyValueStore.h"
#include "engine/services/MessageBox.h"

#include <climits>
#include <cstdlib>

namespace
{

const char* const kAdAvailableKey = "isAdColonyAdAvailable";

void storeAdAvailable(bool available)
{
    auto& store = engine::KeyValueStore::getInstance();
    store.setBool(kAdAvailableKey, available);
    store.flush();
}

} // namespace

int parseViewScaleReport(const char* text)
{
    if (!text)
        return 0;
    char* end = nullptr;
    long value = std::strtol(text, &end, 10);
    if (end == text)
        return 0;
    if (value > INT_MAX)
        return INT_MAX;
    if (value < INT_MIN)
        return INT_MIN;
    return static_cast<int>(value);
}

void ScaleMyView(const char* text)
{
    int n = parseViewScaleReport(text);
    engine::MainThreadQueue::shared().post(
        [n]
        {
            ScalePixels = static_cast<float>(n) + 1.0f;
            IsScaleWithAnimation = true;
            engine::log("%d View Scale", n);
        });
}

void isAdColonyAdAvailable()
{
    engine::MainThreadQueue::shared().post(
        []
        {
            engine::MessageBox::show("AdColony ad Available", "AdColony ad Available");
            storeAdAvailable(true);
        });
}

void AdColonyVideoShown()
{
    engine::MainThreadQueue::shared().post(
        []
        {
            engine::MessageBox::show("AdColony Video Compelte", "AdColony Video Compelte");
            storeAdAvailable(false);
        });
}
