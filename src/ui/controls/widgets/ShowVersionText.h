#pragma once

#include "engine/world/Behaviour.h"

namespace vorpel {

class TText;

/// Writes the application's version into a label as it starts, with the build number of the content: "v1.2.3(57)".
class ShowVersionText final : public Behaviour {
public:
    static void Describe(Class<ShowVersionText, Behaviour>& c);

    void Start() override;

    Ref<TText> label;
};

} // namespace vorpel
