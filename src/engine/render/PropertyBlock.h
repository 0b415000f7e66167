#pragma once

#include <variant>
#include <vector>

#include "engine/base/Color.h"
#include "engine/render/PropertyId.h"
#include "engine/render/Texture.h"

namespace vorpel {

/// A colour is held as a vector.
using PropertyValue = std::variant<float, Vector4, Matrix, Ref<Texture>>;

/// Values for shader properties, copied by value. A renderer's block wins over its material.
class PropertyBlock {
public:
    void SetFloat(PropertyId id, float value) { Set(id, value); }
    void SetVector(PropertyId id, const Vector4& value) { Set(id, value); }
    void SetColor(PropertyId id, const Color& value) { Set(id, value.ToVector()); }
    void SetMatrix(PropertyId id, const Matrix& value) { Set(id, value); }
    void SetTexture(PropertyId id, Ref<Texture> value) { Set(id, std::move(value)); }
    void Set(PropertyId id, PropertyValue value);

    // A property that is not set, or holds another kind of value, reads as zero or none.
    float GetFloat(PropertyId id) const;
    Vector4 GetVector(PropertyId id) const;
    Color GetColor(PropertyId id) const;
    Ref<Texture> GetTexture(PropertyId id) const;

    /// Null when the property is not set.
    const PropertyValue* Find(PropertyId id) const;

    bool IsEmpty() const { return entries.empty(); }
    void Clear() { entries.clear(); }

private:
    using Entry = std::pair<PropertyId, PropertyValue>;

    // A block holds a handful of values, which a search through an array finds fastest.
    std::vector<Entry> entries;
};

} // namespace vorpel
