#pragma once

#include <cstddef>
#include <cstdint>

namespace engine
{

/// Something that holds GL objects, which a lost graphics context takes with it. Every live one is
/// listed, so that after a loss each can drop the names it held (they mean nothing in the new
/// context, and deleting them there could delete someone else's objects) and make its objects
/// again from what it was made of: a texture from its picture, a render target from its texture.
///
/// A host that sees its context go and come back (a phone switching apps, a GPU reset, a browser
/// restoring WebGL) calls:
///     GLResource::contextLost();       // at once; nothing is drawn until the restore
///     GLResource::contextRestored();   // with the new context current
/// and, where it can see a loss coming (the application goes to the background), first
///     GLResource::preserveContents();  // keeps a copy of pictures that exist only on the GPU
class GLResource
{
public:
    /// Objects are remade in this order, so that what one uses already exists: textures before
    /// the framebuffers they are attached to, and the renderer, which binds the current target,
    /// last.
    enum class Stage
    {
        Textures,
        Framebuffers,
        Renderer
    };

    GLResource(const GLResource&) = delete;
    GLResource& operator=(const GLResource&) = delete;

    /// Copies pictures that exist only on the GPU (what was drawn into render textures) to
    /// memory, where a later restore finds them. Does nothing while the context is lost.
    static void preserveContents();
    /// The context is gone: every resource forgets its GL names. New resources made before the
    /// restore hold no GL objects until then.
    static void contextLost();
    /// A new context is current: every resource makes its GL objects again, in stage order.
    static void contextRestored();
    /// Between contextLost and contextRestored.
    static bool isContextLost();
    /// Resources alive now (for tests and the usage report).
    static std::size_t getLiveCount();

protected:
    explicit GLResource(Stage stage);
    virtual ~GLResource();

    /// Drops every GL name without deleting the object.
    virtual void forgetGLObjects() = 0;
    /// Makes the GL objects again, with the new context current.
    virtual void remakeGLObjects() = 0;
    /// Copies GPU-only content to memory; most resources can be remade without it.
    virtual void preserveGLContents() {}

private:
    friend struct GLResourceAccess;

    Stage m_stage;
    std::uint64_t m_serial;
};

} // namespace engine
