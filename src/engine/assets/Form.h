#pragma once

#include "engine/io/HttpForm.h"
#include "engine/object/Object.h"

namespace vorpel {

/// The form of a POST as a script builds it: `local form = Engine.Form(); form:AddField("level", 5)`.
class Form final : public Record {
public:
    static void Describe(Class<Form, Record>& c);

    HttpForm fields;
};

} // namespace vorpel
