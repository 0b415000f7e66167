#pragma once

#include <map>

#include "engine/object/Class.h"
#include "engine/render/ShaderSource.h"

namespace vorpel {

/// A shader file with its programs, each compiled when it is first drawn with.
class Shader : public Object {
public:
    static void Describe(Class<Shader, Object>& c);

    /// `Find` knows it from now on, for as long as it lives. Throws for a malformed `#pragma` line.
    static Ref<Shader> FromText(std::string_view text);

    /// A loaded shader of that name, else a built-in one, else none.
    static Ref<Shader> Find(std::string_view shaderName);

    /// The plain magenta that stands in for a shader that cannot be had.
    static Shader& Missing();

    /// Every shader draws with its highest level of detail that is not above this one.
    static int GlobalMaximumLOD();
    static void SetGlobalMaximumLOD(int level);

    explicit Shader(ShaderSource source);

    const ShaderSource& Source() const { return source; }

    /// Null when the shader does not compile, which is logged once.
    GpuProgram* Program(size_t pass, KeywordSet keywords);

private:
    void Dispose() override;

    ShaderSource source;
    std::map<std::tuple<size_t, KeywordSet, int>, std::unique_ptr<GpuProgram>> programs;
    bool hasFailed = false;
};

} // namespace vorpel
