#include "engine/assets/Form.h"

#include "engine/object/Class.h"

namespace vorpel {

void Form::Describe(Class<Form, Record>& c) {
    c.Constructor<>();
    c.Method("AddField",
             [](Form& self, std::string_view name, std::string_view value) { self.fields.AddField(name, value); });
}
VORPEL_REGISTER_ENGINE(Form);

} // namespace vorpel
