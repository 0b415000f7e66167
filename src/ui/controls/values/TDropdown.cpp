/*
 * Makes the engine's dropdown available to scripts under its own type, adding no behaviour beyond
 * exposing `AddOptions`.
 */
#include "ui/controls/values/TDropdown.h"

namespace vorpel {

void TDropdown::Describe(Class<TDropdown, Dropdown>& c) {
    c.Doc("The framework's dropdown, which scripts fill from a list of texts.");
    c.Method<&TDropdown::AddOptions>("AddOptions")
        .Doc("texts", "Appends an option for each of `texts`, after those that are there already.");
}
VORPEL_REGISTER(TDropdown);

} // namespace vorpel
