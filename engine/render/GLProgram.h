#pragma once

#include <cstdint>

namespace engine
{

/// The renderer's one shader program: position, colour and texture coordinates in, texture
/// times vertex colour out. Written in GLSL ES 1.00 so that it also runs on WebGL 1.
class GLProgram
{
public:
    /// Fixed attribute slots, bound before linking, so vertex layouts need no look-ups.
    static constexpr std::uint32_t PositionSlot = 0;
    static constexpr std::uint32_t ColorSlot = 1;
    static constexpr std::uint32_t TexCoordSlot = 2;

    GLProgram() = default;
    GLProgram(const GLProgram&) = delete;
    GLProgram& operator=(const GLProgram&) = delete;
    ~GLProgram();

    /// Compiles and links; logs the compiler's message and returns false on failure.
    bool build();
    /// Forgets the GL name without deleting it (after a context loss it means nothing).
    void forget();

    std::uint32_t getName() const { return m_program; }
    int getMvpLocation() const { return m_mvpLocation; }
    int getTextureLocation() const { return m_textureLocation; }

private:
    std::uint32_t m_program = 0;
    int m_mvpLocation = -1;
    int m_textureLocation = -1;
};

} // namespace engine
