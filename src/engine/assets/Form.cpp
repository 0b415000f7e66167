#include "engine/assets/Form.h"

#include "engine/object/Class.h"

namespace vorpel {

void Form::Describe(Class<Form, Record>& c) {
    c.Doc("The fields of an HTTP POST as a script builds them, sent URL-encoded: `local form = Engine.Form()`.");
    c.Constructor<>().Doc("A form without fields, which `AddField` adds in order.");
    c.Method("AddField",
             [](Form& self, std::string_view name, std::string_view value) { self.fields.AddField(name, value); })
        .Doc("name, value",
             "Adds the field `name=value`, both escaped for a URL, after those added before; a name may repeat.");
}
VORPEL_REGISTER_ENGINE(Form);

} // namespace vorpel
