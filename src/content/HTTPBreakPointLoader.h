#pragma once

#include <optional>

#include "content/ResumableTransfer.h"
#include "engine/world/Behaviour.h"

namespace vorpel {

/// Downloads `url` to the file `to`, going on where an earlier try has stopped. A script sets both, calls `Init` and,
/// unless `CheckFinish` says that it is done, `BeginLoad`. The callbacks come from the frame update.
class HTTPBreakPointLoader final : public Behaviour {
public:
    static void Describe(Class<HTTPBreakPointLoader, Behaviour>& c);

    static constexpr int maxRetries = 5;
    /// A phone on a poor network still brings this much; a host that trickles below it is tried again.
    static constexpr int usualMinSpeed = 1024;
    static constexpr int usualSpeedWindow = 15000;

    /// Asks the host for the size, and blocks until it answers. A failure is logged, and leaves the sizes as they were.
    void Init();

    /// True when `to` exists, if need be once a temporary file of the full size has been moved there.
    bool CheckFinish();

    /// Does nothing while a transfer is running.
    void BeginLoad();

    void Update() override;
    /// Stops the transfer. It is tried again once the component is enabled.
    void OnDisable() override { transfer.RequestStop(); }
    void GiveBack() override { transfer.Stop(); }

    std::string url;
    std::string to;
    Callback<void(float)> progress;
    Callback<void()> suc;
    Callback<void()> err;
    Callback<void(int retry, int maxRetries)> retryEvent;
    /// A transfer that brings fewer bytes a second than `minSpeed` over `speedWindow` milliseconds fails, and is
    /// retried. Zero in either lets it be as slow as it likes.
    int minSpeed = usualMinSpeed;
    int speedWindow = usualSpeedWindow;

private:
    void RetryOrGiveUp();
    float Fraction() const;

    ResumableTransfer transfer;
    int retryCount = 0;

    /// A time and not a sequence, which deactivating the object would end for good.
    std::optional<double> retryTime;
};

} // namespace vorpel
