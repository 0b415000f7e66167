#include "ui/controls/values/TDropdown.h"

namespace vorpel {

void TDropdown::Describe(Class<TDropdown, Dropdown>& c) {
    c.Method<&TDropdown::AddOptions>("AddOptions");
}
VORPEL_REGISTER(TDropdown);

} // namespace vorpel
