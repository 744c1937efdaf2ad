/*
 * Feeds the page's audio code with blocks mixed by the engine. The page calls an exported
 * function, which runs the callback that open stored and returns a shared buffer; callback and
 * buffer are file-wide, as the page's call carries no device.
 */
#include "hosts/web/WebAudioDevice.h"

#include "engine/core/Log.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <vector>

namespace
{

// JavaScript, kept as written.
// clang-format off
EM_JS(bool, quillon_open_audio, (), { return QuillonWeb.openAudio(); });
EM_JS(void, quillon_close_audio, (), { QuillonWeb.closeAudio(); });
// clang-format on

engine::AudioDevice::PullCallback g_pull;
std::vector<float> g_block;

} // namespace

extern "C" EMSCRIPTEN_KEEPALIVE const float* quillon_web_audio_pull(int frames)
{
    return host::WebAudioDevice::pullForPage(frames);
}

namespace host
{

WebAudioDevice::~WebAudioDevice()
{
    close();
}

bool WebAudioDevice::open(PullCallback pull)
{
    close();
    if (!quillon_open_audio())
    {
        engine::logError("This browser has no Web Audio: the game runs silent");
        return false;
    }
    g_pull = std::move(pull);
    m_open = true;
    return true;
}

void WebAudioDevice::close()
{
    if (!m_open)
        return;
    // The page is told to stop before the callback goes away.
    quillon_close_audio();
    g_pull = nullptr;
    m_open = false;
}

const float* WebAudioDevice::pullForPage(int frames)
{
    std::size_t count = static_cast<std::size_t>(std::max(frames, 0));
    // Filled with silence first, so the page gets zeros when no callback is set. A negative frame
    // count is treated as 0.
    g_block.assign(count * engine::AudioFormat::kChannels, 0.0f);
    if (g_pull && count > 0)
        g_pull(g_block.data(), count);
    return g_block.data();
}

} // namespace host
