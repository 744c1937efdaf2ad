#pragma once

// Private to engine/render: the one place that includes the graphics library's headers. Every GL
// call in the engine goes through GL_CALL so that a debug build names the file and line of the
// first call that left an error behind, instead of a black frame much later.

#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>

namespace engine
{
namespace gl
{
/// Logs every pending GL error with the call text, file and line. Returns true when there was none.
bool checkErrors(const char* call, const char* file, int line);

template <typename T> T checked(T value, const char* call, const char* file, int line)
{
    checkErrors(call, file, line);
    return value;
}
} // namespace gl
} // namespace engine

#ifdef NDEBUG
#define GL_CALL(call) call
#define GL_CALL_VALUE(call) (call)
#else
/// For calls that return a value: `GLuint shader = GL_CALL_VALUE(glCreateShader(type));`
#define GL_CALL_VALUE(call) ::engine::gl::checked((call), #call, __FILE__, __LINE__)
#define GL_CALL(call)                                                                                                  \
    do                                                                                                                 \
    {                                                                                                                  \
        call;                                                                                                          \
        ::engine::gl::checkErrors(#call, __FILE__, __LINE__);                                                          \
    } while (false)
#endif
