#pragma once

#include "core/registry/SingtonMng.h"

namespace vorpel {

/// The command panel's lock. It asks once per device for the code of the setting keys.debug_code.
class GMPasswordCheck final : public Behaviour, public ISington {
public:
    static void Describe(Class<GMPasswordCheck, Behaviour>& c);

    static GMPasswordCheck& instance() { return SingtonMng::GetMonoDontDestroy<GMPasswordCheck>(); }

    /// Calls back at once on an unlocked device, and otherwise when the code has been typed.
    void CheckPassword(Callback<void()> onOpen);

    void SingtonInit() override;
    void OnGUI() override;

private:
    bool IsCodeTyped() const;
    void Unlock();

    std::string inputText;
    Callback<void()> callback;
};

} // namespace vorpel
