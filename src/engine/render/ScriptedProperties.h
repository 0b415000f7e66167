/*
 * Opens shader property values to scripts and authored files. Names are converted to ids on the
 * way in, and the calls then land on the same PropertyBlock methods that the engine uses. One
 * template describes these methods for each class that builds on a property block, and the record
 * at the end is such a class.
 */
#pragma once

#include "engine/render/PropertyBlock.h"

namespace vorpel {

/// Scripts and authored files give a property or keyword by its name.
template <>
struct Convert<PropertyId> {
    static constexpr TypeInfo type{.kind = Kind::Text};
    static Value To(PropertyId id) { return id.Name(); }
    // A name not met before is no error: it is given a new number, so reading a misspelt property
    // yields zero or nil.
    static PropertyId From(const Value& value) { return value.GetText(); }
};

/// The getters and setters that materials and property blocks both offer scripts.
template <class T, class Base>
void DescribeProperties(Class<T, Base>& c) {
    // The methods belong to PropertyBlock, so `T` has to derive from it. The word `template` is
    // required because the type of `c` depends on the parameters.
    c.template Method<&PropertyBlock::GetFloat>("GetFloat")
        .Doc("name", "The number held for the shader property `name`, such as \"_Cutoff\"; 0 if none is held.");
    c.template Method<&PropertyBlock::SetFloat>("SetFloat")
        .Doc("name, value", "Holds the number `value` for the shader property `name`, in place of what was held.");
    c.template Method<&PropertyBlock::GetVector>("GetVector")
        .Doc("name", "The four numbers held for the shader property `name`; zero if none is held.");
    c.template Method<&PropertyBlock::SetVector>("SetVector")
        .Doc("name, value", "Holds the four numbers `value` for the shader property `name`.");
    c.template Method<&PropertyBlock::GetColor>("GetColor")
        .Doc("name",
             "The colour held for the shader property `name`, such as \"_Color\"; clear black if none is held.");
    // Colours and vectors share one entry: after setting the colour (1, 0, 0, 1), GetVector
    // returns those four numbers.
    c.template Method<&PropertyBlock::SetColor>("SetColor")
        .Doc("name, value", "Holds the colour `value` for the shader property `name`, as the four numbers r, g, b, a.");
    c.template Method<&PropertyBlock::GetTexture>("GetTexture")
        .Doc("name", "The texture held for the shader property `name`, such as \"_MainTex\"; nil if none is held.");
    // Nil still leaves an entry with an empty reference, so `isEmpty` is false afterwards. Only
    // Clear removes entries.
    c.template Method<&PropertyBlock::SetTexture>("SetTexture")
        .Doc("name, texture", "Holds `texture` for the shader property `name`; nil holds no texture there.");
}

/// A property block as scripts hold it.
class MaterialPropertyBlock : public Record, public PropertyBlock {
public:
    static void Describe(Class<MaterialPropertyBlock, Record>& c) {
        c.Doc(
            "Values for shader properties that one renderer draws with over its materials', copied in and out by "
            "value.");
        c.Constructor<>().Doc("A block that holds no values.");
        DescribeProperties(c);
        c.Method<&PropertyBlock::Clear>("Clear").Doc("Forgets every value it holds.");
        c.Property<&PropertyBlock::IsEmpty>("isEmpty").Doc("True while it holds no value.");
    }
};

} // namespace vorpel
