#pragma once

#include "engine/base/Json.h"
#include "engine/object/ClassInfo.h"

namespace vorpel {

/// Reads the authored form of a kind that holds no other values and refers to nothing: a number, a colour, a class.
Value ReadLiteral(const Json& json, const TypeInfo& type);

/// A registered class by its name, with or without "Engine." before it; null when there is none.
const ClassInfo* FindAuthoredClass(std::string_view name);

} // namespace vorpel
