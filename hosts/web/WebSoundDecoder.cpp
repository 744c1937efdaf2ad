#include "hosts/web/WebSoundDecoder.h"

#include <emscripten/emscripten.h>

#include <cstdlib>

namespace
{

// Frames decoded for `path`; -1 and a malloc'd reason in `*error` when there are none.
// JavaScript, kept as written.
// clang-format off
EM_JS(int, quillon_sound_frames, (const char* path, char** error), {
    var entry = QuillonWeb.sound(UTF8ToString(path));
    if (entry.pcm)
        return entry.pcm.length / 2;
    var reason = entry.error;
    var size = lengthBytesUTF8(reason) + 1;
    var copy = _malloc(size);
    stringToUTF8(reason, copy, size);
    HEAP32[error >> 2] = copy;
    return -1;
});

EM_JS(void, quillon_sound_copy, (const char* path, float* out),
      { HEAPF32.set(QuillonWeb.sound(UTF8ToString(path)).pcm, out >> 2); });
// clang-format on

} // namespace

namespace host
{

bool WebSoundDecoder::decode(const std::string& path, std::vector<float>& samples, std::string& error)
{
    samples.clear();
    char* reason = nullptr;
    int frames = quillon_sound_frames(path.c_str(), &reason);
    if (frames < 0)
    {
        error = reason ? reason : "not decoded";
        std::free(reason);
        return false;
    }
    samples.resize(static_cast<std::size_t>(frames) * 2);
    if (frames > 0)
        quillon_sound_copy(path.c_str(), samples.data());
    return true;
}

} // namespace host
