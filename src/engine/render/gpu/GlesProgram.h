#pragma once

#include <vector>

#include "engine/render/gpu/GlesResources.h"

namespace vorpel {

/// A linked program. It remembers its uniforms' values and passes on only those that change.
class GlesProgram : public GpuProgram {
public:
    explicit GlesProgram(const ProgramSource& source);
    GlesProgram(const GlesProgram&) = delete;
    GlesProgram& operator=(const GlesProgram&) = delete;
    ~GlesProgram() override;

    bool Reads(size_t uniform) const override { return uniforms[uniform].location >= 0; }
    void Set(size_t uniform, float value) override;
    void Set(size_t uniform, const Vector4& value) override;
    void Set(size_t uniform, const Matrix& value) override;
    void Set(size_t uniform, GpuTexture& texture) override;

    /// Makes it the program in use, with the values and textures set since the last time.
    void Bind();

private:
    struct Uniform {
        GLint location;
        GLenum type = GL_NONE;
        Matrix value{0}; ///< Smaller values lie at its start.
        bool isChanged = false;
        GlesTexture* texture = nullptr;
    };

    void Store(size_t uniform, GLenum type, const Matrix& value);

    GLuint program;
    std::vector<Uniform> uniforms;
};

} // namespace vorpel
