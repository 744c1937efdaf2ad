#include "engine/render/GLResource.h"

#include "engine/render/GLCheck.h"

#include <map>
#include <utility>
#include <vector>

namespace engine
{

namespace
{

using Key = std::pair<int, std::uint64_t>; // stage, then the order of making

struct Registry
{
    std::map<Key, GLResource*> live;
    std::uint64_t nextSerial = 1;
    bool lost = false;
};

Registry& registry()
{
    // Never destroyed: resources held by other statics leave the list at the very end.
    static Registry* instance = new Registry();
    return *instance;
}

/// The live resources in stage order, then oldest first; a copy, so that a resource made or
/// dropped by another's remaking does not disturb the walk.
std::vector<GLResource*> snapshot()
{
    std::vector<GLResource*> out;
    out.reserve(registry().live.size());
    for (const auto& entry : registry().live)
        out.push_back(entry.second);
    return out;
}

} // namespace

/// Calls the protected hooks for the static operations.
struct GLResourceAccess
{
    static void forget(GLResource* r) { r->forgetGLObjects(); }
    static void remake(GLResource* r) { r->remakeGLObjects(); }
    static void preserve(GLResource* r) { r->preserveGLContents(); }
};

GLResource::GLResource(Stage stage) : m_stage(stage), m_serial(registry().nextSerial++)
{
    registry().live[{static_cast<int>(m_stage), m_serial}] = this;
}

GLResource::~GLResource()
{
    registry().live.erase({static_cast<int>(m_stage), m_serial});
}

void GLResource::preserveContents()
{
    if (registry().lost)
        return;
    for (GLResource* resource : snapshot())
        GLResourceAccess::preserve(resource);
}

void GLResource::contextLost()
{
    registry().lost = true;
    for (GLResource* resource : snapshot())
        GLResourceAccess::forget(resource);
}

void GLResource::contextRestored()
{
    registry().lost = false;
    // Errors left from calls made while the context was going belong to it, not to the new one.
    for (int i = 0; i < 16 && glGetError() != GL_NO_ERROR; ++i)
    {
    }
    for (GLResource* resource : snapshot())
        GLResourceAccess::remake(resource);
}

bool GLResource::isContextLost()
{
    return registry().lost;
}

std::size_t GLResource::getLiveCount()
{
    return registry().live.size();
}

} // namespace engine
