/*
 * Turns calls from the platform side into jobs for the main thread queue. Nothing but the parsing
 * of the zoom text happens on the calling thread; logging, message boxes, the stored ad flag and
 * the zoom globals are all touched inside the queued jobs.
 */
#include "Classes/platform/PlatformCallbacks.h"

#include "Classes/state/GameState.h"
#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/services/KeyValueStore.h"
#include "engine/services/MessageBox.h"

#include <algorithm>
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
    // strtol stops at the first non-digit, so "42px" gives 42; with no number at all it leaves end
    // at text.
    long value = std::strtol(text, &end, 10);
    if (end == text)
        return 0;
    // Where long is wider than int, a plain cast could turn a huge value into an unrelated one.
    if (value > INT_MAX)
        return INT_MAX;
    if (value < INT_MIN)
        return INT_MIN;
    return static_cast<int>(value);
}

void ScaleMyView(const char* text)
{
    // Parsed before posting, so the job carries its own int and does not depend on the caller's
    // text staying alive.
    int n = parseViewScaleReport(text);
    engine::MainThreadQueue::shared().post(
        [n]
        {
            engine::log("%d View Scale", n);
            // 0 to 99 give 1 % to 100 %: a scale of nothing hides the scene, and one past the
            // screen puts every button out of reach, until the next report.
            int kept = std::clamp(n, 0, 99);
            if (kept != n)
                engine::log("View Scale %d is outside 0 to 99: %d is used", n, kept);
            // A report of 49 gives 50 percent; 150 is held at 99 and gives 100.
            ScalePixels = static_cast<float>(kept) + 1.0f;
            IsScaleWithAnimation = true;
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
