/*
 * Compiles and links GLSL programs and holds their uniform values until the next draw. The `Set`
 * methods make no GL calls: they record values and textures in `uniforms`, and `Bind` passes them
 * on. A uniform's index is its place in the source's list, which the constructor maps to a GL
 * location.
 */
#include "engine/render/gpu/GlesProgram.h"

#include "engine/base/Error.h"
#include "engine/base/ScopeExit.h"

namespace vorpel {
namespace {

/// A compiler's or linker's message, on one line.
std::string MessageOf(GLuint object, void (*read)(GLuint, GLsizei, GLsizei*, GLchar*)) {
    constexpr GLsizei longest = 2000;
    std::string message(longest, '\0');
    GLsizei length = 0;
    read(object, longest, &length, message.data());
    // GL gives the length without the terminating zero, which is cut off here with the unused
    // rest.
    message.resize(length);
    std::ranges::replace(message, '\n', ' ');
    // For a message of nothing but spaces the search gives npos, and npos + 1 is 0, so all of it
    // is erased.
    return message.erase(message.find_last_not_of(' ') + 1);
}

void ReleaseProgram(GLuint program) {
    glDeleteProgram(program);
    --LiveGlNames().programs;
}

void AttachStage(GLuint program, GLenum stage, const std::string& text) {
    const GLuint shader = glCreateShader(stage);
    ++LiveGlNames().shaders;
    // Runs on success and on a throw. GL keeps a deleted shader that is attached until its program
    // lets go of it.
    const ScopeExit release([shader] {
        glDeleteShader(shader);
        --LiveGlNames().shaders;
    });
    const char* characters = text.c_str();
    glShaderSource(shader, 1, &characters, nullptr);
    glCompileShader(shader);
    GLint isCompiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
    if (!isCompiled) throw Error(MessageOf(shader, glGetShaderInfoLog));
    glAttachShader(program, shader);
}

GLuint Link(const ProgramSource& source) {
    GLuint program = glCreateProgram();
    ++LiveGlNames().programs;
    // Captured by reference, so that it sees the 0 which the final return leaves behind and then
    // keeps the linked program.
    const ScopeExit releaseOnFailure([&program] {
        if (program != 0) ReleaseProgram(program);
    });
    AttachStage(program, GL_VERTEX_SHADER, source.vertex);
    AttachStage(program, GL_FRAGMENT_SHADER, source.fragment);
    glLinkProgram(program);
    GLint isLinked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &isLinked);
    if (!isLinked) throw Error(MessageOf(program, glGetProgramInfoLog));
    return std::exchange(program, 0);
}

// Puts the value in the first column, where its floats come first in memory.
Matrix Widened(const Vector4& value) {
    return {value, {}, {}, {}};
}

} // namespace

GlesProgram::GlesProgram(const ProgramSource& source) : program(Link(source)) {
    // A name the linked program does not use gets location -1, which `Reads` reports as false and
    // glUniform calls ignore.
    for (const std::string& name : source.uniforms) uniforms.push_back({glGetUniformLocation(program, name.c_str())});
}

GlesProgram::~GlesProgram() {
    ReleaseProgram(program);
}

void GlesProgram::Set(size_t uniform, float value) {
    Store(uniform, GL_FLOAT, Widened(Vector4(value)));
}

void GlesProgram::Set(size_t uniform, const Vector4& value) {
    Store(uniform, GL_FLOAT_VEC4, Widened(value));
}

void GlesProgram::Set(size_t uniform, const Matrix& value) {
    Store(uniform, GL_FLOAT_MAT4, value);
}

void GlesProgram::Set(size_t uniform, GpuTexture& texture) {
    // Only the pointer is kept, so the texture must live until the next `Bind`, which clears it.
    uniforms[uniform].texture = static_cast<GlesTexture*>(&texture);
}

void GlesProgram::Store(size_t uniform, GLenum type, const Matrix& value) {
    Uniform& stored = uniforms[uniform];
    // Values start at zero here as they do in a newly linked program, so setting zero first needs
    // no call.
    if (stored.value != value) stored = {stored.location, type, value, true};
}

void GlesProgram::Bind() {
    // Must come first: the glUniform calls act on the program in use.
    glUseProgram(program);
    GLint unit = 0;
    for (Uniform& uniform : uniforms) {
        if (GlesTexture* texture = std::exchange(uniform.texture, nullptr)) {
            glActiveTexture(GL_TEXTURE0 + unit);
            texture->Bind();
            // Units are handed out in list order to the textures that were set: two of them get 0
            // and 1.
            glUniform1i(uniform.location, unit++);
        }
        if (!std::exchange(uniform.isChanged, false)) continue;
        // The matrix lies column by column, so the calls below read its first 1, 4 or all 16
        // floats.
        const float* floats = &uniform.value[0][0];
        switch (uniform.type) {
            case GL_FLOAT: glUniform1fv(uniform.location, 1, floats); break;
            case GL_FLOAT_VEC4: glUniform4fv(uniform.location, 1, floats); break;
            default: glUniformMatrix4fv(uniform.location, 1, GL_FALSE, floats);
        }
    }
}

} // namespace vorpel
