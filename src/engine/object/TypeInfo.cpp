/*
 * Builds readable type names: a described class gives its own name, a list or map is spelled out
 * from the types inside it, and the rest fall back to a fixed word for their kind.
 */
#include "engine/object/TypeInfo.h"

#include "engine/object/ClassInfo.h"

namespace vorpel {

std::string TypeInfo::Name() const {
    if (const ClassInfo* described = Class()) return described->name;
    // Tested before the list case, since a spread is itself a list and would otherwise be named as
    // one.
    if (isSpread) return "several values";
    // Recurses, so a list of lists of whole numbers reads "list of list of integer". `element`
    // must be set here, and `key` too for a map.
    if (kind == Kind::List) return "list of " + element->Name();
    if (kind == Kind::Map) return "map of " + key->Name() + " to " + element->Name();
    if (kind == Kind::Number && precision == Precision::Whole) return "integer";
    return NameOf(kind);
}

const char* NameOf(Kind kind) {
    switch (kind) {
        case Kind::None: return "nil";
        case Kind::Bool: return "boolean";
        case Kind::Number: return "number";
        case Kind::Text: return "string";
        case Kind::Vector2: return "Vector2";
        case Kind::Vector3: return "Vector3";
        case Kind::Vector4: return "Vector4";
        case Kind::Quaternion: return "Quaternion";
        case Kind::Color: return "Color";
        case Kind::Rect: return "Rect";
        case Kind::Bytes: return "Bytes";
        case Kind::Object: return "Object";
        case Kind::Record: return "record";
        case Kind::Class: return "class";
        case Kind::List: return "list";
        case Kind::Map:
        case Kind::Struct: return "map";
        case Kind::Callback: return "callback";
        case Kind::Script: return "script value";
        case Kind::Any: break;
    }
    return "any";
}

} // namespace vorpel
