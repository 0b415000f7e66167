#pragma once

#include "core/registry/SingtonMng.h"

namespace vorpel {

/// Hosts the sequences of code that is no component itself. A soft restart ends them all.
class YieldHelper final : public Behaviour, public ISington {
public:
    static YieldHelper& instance() { return SingtonMng::GetMono<YieldHelper>(); }

    static SequenceHandle StartYield(Sequence sequence) { return instance().StartSequence(std::move(sequence)); }
    static void StopYield(const SequenceHandle& handle) { StopSequence(handle); }

    void SingtonInit() override {}
};

} // namespace vorpel
