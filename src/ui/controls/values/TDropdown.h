#pragma once

#include "engine/toolkit/controls/Dropdown.h"

namespace vorpel {

/// The framework's dropdown, which scripts fill from a list of texts.
class TDropdown final : public Dropdown {
public:
    static void Describe(Class<TDropdown, Dropdown>& c);
};

} // namespace vorpel
