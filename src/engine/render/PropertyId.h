#pragma once

#include <string>
#include <string_view>

namespace vorpel {

/// The name of a shader property or keyword as a number, the same throughout the process. A name converts by a
/// look-up, so code that runs every frame keeps the id: `const PropertyId fade = "_Fade";`.
class PropertyId {
public:
    PropertyId() = default;
    PropertyId(std::string_view name);
    PropertyId(const char* name) : PropertyId(std::string_view(name)) {}
    PropertyId(const std::string& name) : PropertyId(std::string_view(name)) {}

    int Number() const { return number; }
    const std::string& Name() const;

    /// The vector (scale x, scale y, offset x, offset y) that goes with this texture: "_MainTex_ST".
    PropertyId Tiling() const { return Name() + "_ST"; }

    bool operator==(const PropertyId&) const = default;

private:
    int number = 0;
};

} // namespace vorpel
