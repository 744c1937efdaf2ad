#include "engine/render/GLCheck.h"

#include "engine/core/Log.h"

namespace engine
{
namespace gl
{

namespace
{
const char* errorName(GLenum error)
{
    switch (error)
    {
    case GL_INVALID_ENUM:
        return "GL_INVALID_ENUM";
    case GL_INVALID_VALUE:
        return "GL_INVALID_VALUE";
    case GL_INVALID_OPERATION:
        return "GL_INVALID_OPERATION";
    case GL_INVALID_FRAMEBUFFER_OPERATION:
        return "GL_INVALID_FRAMEBUFFER_OPERATION";
    case GL_OUT_OF_MEMORY:
        return "GL_OUT_OF_MEMORY";
    default:
        return "unknown GL error";
    }
}
} // namespace

bool checkErrors(const char* call, const char* file, int line)
{
    bool clean = true;
    // A lost context reports errors forever; a bounded loop keeps one bad call from hanging us.
    for (int i = 0; i < 8; ++i)
    {
        GLenum error = glGetError();
        if (error == GL_NO_ERROR)
            break;
        clean = false;
        logError("%s (0x%04x) after %s at %s:%d", errorName(error), error, call, file, line);
    }
    return clean;
}

} // namespace gl
} // namespace engine
