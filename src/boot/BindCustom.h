#pragma once

#include <vector>

namespace vorpel {

class ClassInfo;

/// The program's script interface: the classes that scripts find as globals.
class BindCustom {
public:
    /// In the order of their registration.
    static std::vector<const ClassInfo*> GetBindList();
};

} // namespace vorpel
