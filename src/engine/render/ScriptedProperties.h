#pragma once

#include "engine/render/PropertyBlock.h"

namespace vorpel {

/// Scripts and authored files give a property or keyword by its name.
template <>
struct Convert<PropertyId> {
    static constexpr TypeInfo type{.kind = Kind::Text};
    static Value To(PropertyId id) { return id.Name(); }
    static PropertyId From(const Value& value) { return value.GetText(); }
};

/// The getters and setters that materials and property blocks both offer scripts.
template <class T, class Base>
void DescribeProperties(Class<T, Base>& c) {
    c.template Method<&PropertyBlock::GetFloat>("GetFloat");
    c.template Method<&PropertyBlock::SetFloat>("SetFloat");
    c.template Method<&PropertyBlock::GetVector>("GetVector");
    c.template Method<&PropertyBlock::SetVector>("SetVector");
    c.template Method<&PropertyBlock::GetColor>("GetColor");
    c.template Method<&PropertyBlock::SetColor>("SetColor");
    c.template Method<&PropertyBlock::GetTexture>("GetTexture");
    c.template Method<&PropertyBlock::SetTexture>("SetTexture");
}

/// A property block as scripts hold it.
class MaterialPropertyBlock : public Record, public PropertyBlock {
public:
    static void Describe(Class<MaterialPropertyBlock, Record>& c) {
        c.Constructor<>();
        DescribeProperties(c);
        c.Method<&PropertyBlock::Clear>("Clear");
        c.Property<&PropertyBlock::IsEmpty>("isEmpty");
    }
};

} // namespace vorpel
