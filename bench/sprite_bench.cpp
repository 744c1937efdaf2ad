// Sprite throughput: N sprites of one texture, each with its own position, rotation, scale, tint
// and opacity, alpha-blended into the 768 x 1024 headless frame. Measured twice in the same run:
// through the engine (Sprite nodes in a Scene, visited into the GLRenderer) and through a
// reference loop that writes the same quads straight into one vertex buffer and draws them with
// one call. Every frame each sprite turns by one degree, so both pay for the transform.
//
// Usage: sprite_bench [frames [screenshot.png]]: the median of `frames` timed frames per case
// (default 40); with a file name, the engine's last frame of 1000 large sprites is saved there.

#include "engine/core/AutoreleasePool.h"
#include "engine/core/Ref.h"
#include "engine/render/GLRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/resources/Image.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "hosts/commandline/CommandLine.h"
#include "hosts/headless/EglContext.h"

#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace
{

using engine::Color4B;
using engine::Vertex;

// The input both cases share, so they draw the same quads. Position is in frame pixels and marks
// the sprite's centre, rotation is in degrees, clockwise on screen, and the tint is not yet
// multiplied by its alpha.
struct SpriteParams
{
    float x, y, rotation, scale;
    Color4B tint;
};

// What one case yields: the median time of a timed frame, and the draw calls a single frame takes,
// not the sum over the run.
struct Result
{
    double medianMs;
    std::uint32_t drawCalls;
};

std::vector<SpriteParams> makeSprites(int count)
{
    // The fixed seed gives the same sprites at every call, so sizes 8 and 64 are measured on one
    // layout, and the 1000 sprites of the small case are also the first 1000 of the larger ones.
    std::mt19937 random(12345);
    auto uniform = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(random); };
    // Drawn as int because the standard distribution does not accept 8-bit types.
    auto byte = [&](int lo) { return static_cast<std::uint8_t>(std::uniform_int_distribution<int>(lo, 255)(random)); };
    std::vector<SpriteParams> sprites(static_cast<std::size_t>(count));
    // A braced list is evaluated from left to right, so the order of the random draws is fixed.
    // Alpha starts at 96, which leaves every sprite visible and still blended.
    for (SpriteParams& s : sprites)
        s = {uniform(0, 768),
             uniform(0, 1024),
             uniform(0, 360),
             uniform(0.75f, 1.25f),
             {byte(0), byte(0), byte(0), byte(96)}};
    return sprites;
}

/// A soft white disc: opaque in the middle, fading to transparent at the rim.
engine::Ref<engine::Texture2D> makeDisc(int size)
{
    // Everything starts as opaque white; the loop below only rewrites the alpha byte of each
    // pixel.
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(size * size * 4), 255);
    float r = size * 0.5f;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
        {
            // Distance of the pixel's centre from the disc's, in radii. Alpha is full up to d =
            // 1/3 and zero from d = 1. For size 8, pixel (0, 3) has d = 0.884, so 1.5 - 1.326 =
            // 0.174 and alpha 44; the corner pixel has d = 1.24 and is clamped to 0.
            float d = std::hypot(x + 0.5f - r, y + 0.5f - r) / r;
            rgba[static_cast<std::size_t>((y * size + x) * 4 + 3)] =
                static_cast<std::uint8_t>(255 * std::clamp(1.5f - d * 1.5f, 0.0f, 1.0f) + 0.5f);
        }
    return engine::Texture2D::createWithImage(engine::Image(size, size, std::move(rgba)));
}

// Sorts its own copy, so the caller's order survives. An even count gives the upper of the two
// middle values: of 40 times, the 21st smallest. The list must not be empty.
double medianOf(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

/// Runs `frame(i)` for warm-up and timed frames; each timed frame ends with glFinish.
double timeFrames(int frames, const std::function<void(int)>& frame)
{
    // Warm-up frames 0 to 4 are not timed; the timed ones carry on from 5, so the sprites keep
    // turning without a jump.
    for (int i = 0; i < 5; ++i)
        frame(i);
    // Waits for the warm-up's GPU work, which would otherwise be charged to the first timed frame.
    glFinish();
    std::vector<double> ms;
    for (int i = 0; i < frames; ++i)
    {
        auto start = std::chrono::steady_clock::now();
        frame(i + 5);
        // GL calls may return before the GPU has drawn; without this wait the clock would mostly
        // measure the submitting of commands.
        glFinish();
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    return medianOf(ms);
}

// Builds the scene once, outside the timing; a timed frame then covers turning every sprite,
// visiting the scene and drawing it.
Result runEngine(engine::GLRenderer& renderer, engine::Texture2D* texture, const std::vector<SpriteParams>& params,
                 int frames)
{
    engine::Ref<engine::Scene> scene = engine::Scene::create();
    std::vector<engine::Sprite*> sprites;
    for (const SpriteParams& p : params)
    {
        engine::Sprite* sprite = engine::Sprite::createWithTexture(texture);
        sprite->setPosition(p.x, p.y);
        sprite->setRotation(p.rotation);
        sprite->setScale(p.scale);
        sprite->setColor({p.tint.r, p.tint.g, p.tint.b});
        sprite->setOpacity(p.tint.a);
        scene->addChild(sprite);
        sprites.push_back(sprite);
    }
    // The raw pointers in `sprites` are used after this drain, so they rely on the scene keeping
    // its children alive, and the scene itself is held by the Ref above.
    engine::AutoreleasePool::shared().drain();
    double ms = timeFrames(frames,
                           [&](int frame)
                           {
                               // The angle is worked out from the starting one rather than added
                               // up, so frame n has the same angles here as in the reference: a
                               // sprite starting at 90 degrees stands at 95 in frame 5.
                               for (std::size_t i = 0; i < sprites.size(); ++i)
                                   sprites[i]->setRotation(params[i].rotation + static_cast<float>(frame));
                               renderer.beginFrame({0, 0, 0, 1});
                               scene->visit(renderer, engine::AffineTransform::identity());
                               renderer.endFrame();
                           });
    return {ms, renderer.getDrawCallsLastFrame()};
}

/// The reference: the same shader, vertex layout and quads, no scene graph and no batching rules.
class ReferenceRenderer
{
public:
    // Needs a current GL context and must succeed before run. `maxSprites` bounds every later run,
    // as both the index buffer and m_vertices are sized by it.
    bool create(int maxSprites);
    // Deletes GL objects, so the context must still be there; main declares its EglContext first,
    // which makes it outlive this object.
    ~ReferenceRenderer();
    Result run(GLuint texture, float textureSize, const std::vector<SpriteParams>& params, int frames,
               GLuint framebuffer);

private:
    void writeQuads(const std::vector<SpriteParams>& params, float size, float degreesAdded);
    void draw(GLuint texture, std::size_t quads);

    GLuint m_program = 0, m_vertexBuffer = 0, m_indexBuffer = 0;
    GLint m_mvp = -1;
    // True when indices are 32 bits wide; it settles the index buffer's contents, the way draw
    // splits its calls and the call count run reports.
    bool m_wideIndices = false;
    // Sized once in create and overwritten each frame, so no allocation falls into the timed part.
    std::vector<Vertex> m_vertices;
};

// Does not report a compile error itself: a shader that failed to compile makes the link fail, and
// create returns false for that.
GLuint compileShader(GLenum type, const char* source)
{
    GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    return shader;
}

bool ReferenceRenderer::create(int maxSprites)
{
    const char* vs = "attribute vec4 a_position; attribute vec4 a_color; attribute vec2 a_texCoord;"
                     "uniform mat4 u_mvp; varying lowp vec4 v_color; varying mediump vec2 v_texCoord;"
                     "void main() { gl_Position = u_mvp * a_position; v_color = a_color; v_texCoord = a_texCoord; }";
    const char* fs = "precision mediump float; varying lowp vec4 v_color; varying mediump vec2 v_texCoord;"
                     "uniform sampler2D u_texture;"
                     "void main() { gl_FragColor = texture2D(u_texture, v_texCoord) * v_color; }";
    m_program = glCreateProgram();
    glAttachShader(m_program, compileShader(GL_VERTEX_SHADER, vs));
    glAttachShader(m_program, compileShader(GL_FRAGMENT_SHADER, fs));
    // Locations take effect at the next link, so they are bound before it. They must match slots
    // 0, 1 and 2 in draw.
    glBindAttribLocation(m_program, 0, "a_position");
    glBindAttribLocation(m_program, 1, "a_color");
    glBindAttribLocation(m_program, 2, "a_texCoord");
    glLinkProgram(m_program);
    GLint linked = 0;
    glGetProgramiv(m_program, GL_LINK_STATUS, &linked);
    m_mvp = glGetUniformLocation(m_program, "u_mvp");
    glGenBuffers(1, &m_vertexBuffer);
    glGenBuffers(1, &m_indexBuffer);
    // One call for every quad needs 32-bit indices where the extension has them.
    const char* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    m_wideIndices = extensions && std::strstr(extensions, "GL_OES_element_index_uint");
    std::vector<std::uint32_t> indices;
    // Each quad is two triangles, 0-1-2 and 3-2-1, sharing the diagonal between corners 1 and 2.
    // Sixteen bits reach 65536 vertices, or 16384 quads, so narrow indices begin again at 0 there:
    // quad 16385 gets 4 to 7, the same as quad 1.
    for (std::uint32_t q = 0; q < static_cast<std::uint32_t>(maxSprites); ++q)
        for (std::uint32_t k : {0u, 1u, 2u, 3u, 2u, 1u})
            indices.push_back((m_wideIndices ? q * 4 : (q % 16384) * 4) + k);
    std::vector<std::uint16_t> narrow(indices.begin(), indices.end());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(m_wideIndices ? indices.size() * 4 : narrow.size() * 2),
                 m_wideIndices ? static_cast<const void*>(indices.data()) : narrow.data(), GL_STATIC_DRAW);
    m_vertices.resize(static_cast<std::size_t>(maxSprites) * 4);
    return linked == GL_TRUE;
}

ReferenceRenderer::~ReferenceRenderer()
{
    glDeleteBuffers(1, &m_vertexBuffer);
    glDeleteBuffers(1, &m_indexBuffer);
    glDeleteProgram(m_program);
}

// Turns, scales and places each sprite's quad on the CPU, filling m_vertices from its start. It
// does not check the room: `params` may hold at most the `maxSprites` given to create.
void ReferenceRenderer::writeQuads(const std::vector<SpriteParams>& params, float size, float degreesAdded)
{
    Vertex* out = m_vertices.data();
    const float h = size * 0.5f;
    for (const SpriteParams& p : params)
    {
        // Negated because a positive angle turns anticlockwise with y pointing up. At 90 degrees
        // the lower right corner moves to the lower left, which is clockwise.
        float radians = -(p.rotation + degreesAdded) * 3.14159265358979f / 180.0f;
        float c = std::cos(radians) * p.scale, s = std::sin(radians) * p.scale;
        // Colour is multiplied by alpha here because draw blends with GL_ONE for the source. Red
        // 200 at alpha 128 becomes 25600 / 255 = 100, rounded down.
        unsigned a = p.tint.a;
        Color4B color{static_cast<std::uint8_t>(p.tint.r * a / 255), static_cast<std::uint8_t>(p.tint.g * a / 255),
                      static_cast<std::uint8_t>(p.tint.b * a / 255), p.tint.a};
        // Each row is x, y, u, v, ordered lower left, lower right, upper left, upper right; the
        // index pattern in create depends on this order.
        const float corners[4][4] = {{-h, -h, 0, 1}, {h, -h, 1, 1}, {-h, h, 0, 0}, {h, h, 1, 0}};
        for (const auto& k : corners)
            *out++ = Vertex{p.x + c * k[0] - s * k[1], p.y + s * k[0] + c * k[1], 0, color, k[2], k[3]};
    }
}

// Draws the first `quads` quads of m_vertices into the framebuffer and viewport that run has set;
// writeQuads must have filled them for this frame.
void ReferenceRenderer::draw(GLuint texture, std::size_t quads)
{
    glUseProgram(m_program);
    engine::Mat4 projection = engine::Mat4::orthographic(0, 768, 0, 1024, -1024, 1024);
    glUniformMatrix4fv(m_mvp, 1, GL_FALSE, projection.m);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glBindBuffer(GL_ARRAY_BUFFER, m_vertexBuffer);
    // Giving the buffer a new store each frame lets the driver avoid waiting for a previous frame
    // that still reads the old one.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(quads * 4 * sizeof(Vertex)), m_vertices.data(),
                 GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_indexBuffer);
    const auto stride = static_cast<GLsizei>(sizeof(Vertex));
    // With a buffer bound, the pointer arguments are byte offsets into it. Colour bytes are
    // normalised, so 255 reaches the shader as 1.0.
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(Vertex, x)));
    glVertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, color)));
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(Vertex, u)));
    for (GLuint slot : {0u, 1u, 2u})
        glEnableVertexAttribArray(slot);
    if (m_wideIndices)
    {
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(quads * 6), GL_UNSIGNED_INT, nullptr);
        return;
    }
    // 20000 quads take two calls, of 16384 and 3616. Both read the index buffer from its start;
    // only the attribute offsets move on, by `base` bytes.
    for (std::size_t first = 0; first < quads; first += 16384)
    {
        // Without 32-bit indices each block of 16384 quads starts its vertices afresh.
        std::size_t count = std::min<std::size_t>(16384, quads - first);
        for (GLuint slot : {0u, 1u, 2u})
            glDisableVertexAttribArray(slot);
        const auto base = first * 4 * sizeof(Vertex);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(base));
        glVertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                              reinterpret_cast<const void*>(base + offsetof(Vertex, color)));
        glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(base + offsetof(Vertex, u)));
        for (GLuint slot : {0u, 1u, 2u})
            glEnableVertexAttribArray(slot);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count * 6), GL_UNSIGNED_SHORT, nullptr);
    }
}

// Clears, writes and draws every quad inside the timed frame, so the CPU transform and the upload
// count here as they do for the engine.
Result ReferenceRenderer::run(GLuint texture, float textureSize, const std::vector<SpriteParams>& params, int frames,
                              GLuint framebuffer)
{
    double ms = timeFrames(frames,
                           [&](int frame)
                           {
                               // The same framebuffer the engine case draws to, bound anew for
                               // each frame.
                               glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
                               glViewport(0, 0, 768, 1024);
                               glClearColor(0, 0, 0, 1);
                               glClear(GL_COLOR_BUFFER_BIT);
                               writeQuads(params, textureSize, static_cast<float>(frame));
                               draw(texture, params.size());
                           });
    // Rounds up to match the loop in draw: (20000 + 16383) / 16384 = 2.
    std::uint32_t calls = m_wideIndices ? 1u : static_cast<std::uint32_t>((params.size() + 16383) / 16384);
    return {ms, calls};
}

} // namespace

int main(int argc, char** argv)
{
    int frames = 40;
    std::string screenshot;
    host::CommandLine line("sprite_bench", "Draws N alpha-blended sprites through the engine and through a reference "
                                           "loop that draws the same quads in one call, and compares their times.");
    line.addInteger("frames", "N", "timed frames a case (default 40)", frames, 1, 100000);
    line.addText("screenshot", "FILE", "write the engine's frame of 1000 64 x 64 sprites here", screenshot);
    if (std::optional<int> done = line.parse(argc, argv))
        return *done;
    host::EglContext egl;
    if (!egl.create(768, 1024))
        return 1;
    ReferenceRenderer reference;
    // Must be at least the largest sprite count measured below.
    if (!reference.create(20000))
    {
        std::fprintf(stderr, "reference shader failed\n");
        return 1;
    }
    std::printf("sprite_bench: median of %d frames, 768 x 1024, %s\n", frames,
                reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    std::printf("%-6s %6s | %10s %6s | %12s %6s | %6s\n", "size", "N", "engine ms", "calls", "reference ms", "calls",
                "ratio");
    for (int size : {8, 64})
    {
        engine::Ref<engine::Texture2D> texture = makeDisc(size);
        for (int count : {1000, 5000, 20000})
        {
            std::vector<SpriteParams> params = makeSprites(count);
            // A fresh renderer each time: the reference loop leaves GL state the renderer does not track.
            std::unique_ptr<engine::GLRenderer> renderer = engine::GLRenderer::create();
            renderer->setFrameTarget(egl.getFrameTarget());
            Result engineResult = runEngine(*renderer, texture.get(), params, frames);
            // Saved before the reference run, which clears and redraws the same framebuffer.
            if (!screenshot.empty() && size == 64 && count == 1000)
                egl.saveScreenshot(screenshot);
            renderer.reset();
            Result referenceResult = reference.run(texture->getName(), static_cast<float>(size), params, frames,
                                                   egl.getFrameTarget()->getFramebuffer());
            // A ratio above 1 means the engine took longer than the reference.
            std::printf("%2dx%-3d %6d | %10.2f %6u | %12.2f %6u | %6.2f\n", size, size, count, engineResult.medianMs,
                        engineResult.drawCalls, referenceResult.medianMs, referenceResult.drawCalls,
                        engineResult.medianMs / referenceResult.medianMs);
            // Shows each row as soon as it is measured, even when the output goes to a pipe or
            // file.
            std::fflush(stdout);
        }
    }
    // Releases what is still in the pool while the GL context exists, before main's locals are
    // destroyed.
    engine::AutoreleasePool::shared().drain();
    return 0;
}
