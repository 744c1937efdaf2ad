/*
 * Builds the one shader program that sprites are drawn with and keeps its name and uniform
 * locations. Both shaders are compiled from the sources below, then linked, and the result is
 * stored only when every step succeeded, so a failed build leaves the members as they were.
 * Building, and destroying an object that holds a program, need a current GL context.
 */
#include "engine/render/GLProgram.h"

#include "engine/core/Log.h"
#include "engine/render/GLCheck.h"

#include <vector>

namespace engine
{

namespace
{

// The vertex layout supplies three floats for a_position; GL fills the missing w with 1, so the
// matrix's translation applies.
const char* const VertexSource = R"(
attribute vec4 a_position;
attribute vec4 a_color;
attribute vec2 a_texCoord;
uniform mat4 u_mvp;
varying lowp vec4 v_color;
varying mediump vec2 v_texCoord;
void main()
{
    gl_Position = u_mvp * a_position;
    v_color = a_color;
    v_texCoord = a_texCoord;
}
)";

const char* const FragmentSource = R"(
precision mediump float;
varying lowp vec4 v_color;
varying mediump vec2 v_texCoord;
uniform sampler2D u_texture;
void main()
{
    gl_FragColor = texture2D(u_texture, v_texCoord) * v_color;
}
)";

GLuint compile(GLenum type, const char* source)
{
    GLuint shader = GL_CALL_VALUE(glCreateShader(type));
    GL_CALL(glShaderSource(shader, 1, &source, nullptr));
    GL_CALL(glCompileShader(shader));
    GLint ok = 0;
    GL_CALL(glGetShaderiv(shader, GL_COMPILE_STATUS, &ok));
    if (ok)
        return shader;
    GLint length = 0;
    GL_CALL(glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length));
    // At least one zeroed byte, so an empty log still prints as a valid empty string.
    std::vector<char> text(static_cast<size_t>(length > 1 ? length : 1), '\0');
    GL_CALL(glGetShaderInfoLog(shader, static_cast<GLsizei>(text.size()), nullptr, text.data()));
    logError("Cannot compile the %s shader: %s", type == GL_VERTEX_SHADER ? "vertex" : "fragment", text.data());
    GL_CALL(glDeleteShader(shader));
    return 0;
}

bool linkStatus(GLuint program)
{
    GLint ok = 0;
    GL_CALL(glGetProgramiv(program, GL_LINK_STATUS, &ok));
    if (ok)
        return true;
    GLint length = 0;
    GL_CALL(glGetProgramiv(program, GL_INFO_LOG_LENGTH, &length));
    std::vector<char> text(static_cast<size_t>(length > 1 ? length : 1), '\0');
    GL_CALL(glGetProgramInfoLog(program, static_cast<GLsizei>(text.size()), nullptr, text.data()));
    logError("Cannot link the sprite shader: %s", text.data());
    return false;
}

} // namespace

GLProgram::~GLProgram()
{
    if (m_program)
        GL_CALL(glDeleteProgram(m_program));
}

bool GLProgram::build()
{
    GLuint vertex = compile(GL_VERTEX_SHADER, VertexSource);
    GLuint fragment = compile(GL_FRAGMENT_SHADER, FragmentSource);
    // Zero from either compile skips the program, yet the shader that did compile is still deleted
    // below.
    GLuint program = vertex && fragment ? GL_CALL_VALUE(glCreateProgram()) : 0;
    if (program)
    {
        GL_CALL(glAttachShader(program, vertex));
        GL_CALL(glAttachShader(program, fragment));
        GL_CALL(glBindAttribLocation(program, PositionSlot, "a_position"));
        GL_CALL(glBindAttribLocation(program, ColorSlot, "a_color"));
        GL_CALL(glBindAttribLocation(program, TexCoordSlot, "a_texCoord"));
        GL_CALL(glLinkProgram(program));
    }
    // Shaders are only needed until the link; the program keeps what it needs.
    if (vertex)
        GL_CALL(glDeleteShader(vertex));
    if (fragment)
        GL_CALL(glDeleteShader(fragment));
    // The zero test comes first, so linkStatus is never asked about program 0.
    if (!program || !linkStatus(program))
    {
        if (program)
            GL_CALL(glDeleteProgram(program));
        return false;
    }
    m_program = program;
    // Locations are fixed by a successful link, so each build asks for them again.
    m_mvpLocation = GL_CALL_VALUE(glGetUniformLocation(program, "u_mvp"));
    m_textureLocation = GL_CALL_VALUE(glGetUniformLocation(program, "u_texture"));
    return true;
}

// With the name at 0 the destructor deletes nothing, and GL silently ignores a uniform sent to
// location -1.
void GLProgram::forget()
{
    m_program = 0;
    m_mvpLocation = -1;
    m_textureLocation = -1;
}

} // namespace engine
