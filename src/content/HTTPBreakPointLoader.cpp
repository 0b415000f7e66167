#include "content/HTTPBreakPointLoader.h"

#include "engine/device/Input.h"

namespace vorpel {

void HTTPBreakPointLoader::Describe(Class<HTTPBreakPointLoader, Behaviour>& c) {
    using Self = HTTPBreakPointLoader;
    c.Field<&Self::url>("url", Authored | Scripted);
    c.Field<&Self::to>("to", Authored | Scripted);
    c.Field<&Self::progress>("progress", Writable);
    c.Field<&Self::suc>("suc", Writable);
    c.Field<&Self::err>("err", Writable);
    c.Field<&Self::retryEvent>("retryEvent", Writable);
    c.Field<&Self::minSpeed>("minSpeed", Authored | Scripted);
    c.Field<&Self::speedWindow>("speedWindow", Authored | Scripted);
    c.Property(
        "totalSize", [](Self& self) { return self.transfer.totalSize.load(); },
        [](Self& self, std::int64_t size) { self.transfer.totalSize = size; });
    c.Property(
        "curSize", [](Self& self) { return self.transfer.curSize.load(); },
        [](Self& self, std::int64_t size) { self.transfer.curSize = size; });
    c.Method<&Self::Init>("Init");
    c.Method<&Self::CheckFinish>("CheckFinish");
    c.Method<&Self::BeginLoad>("BeginLoad");
    c.Method<&Self::OnDisable>("OnDisable");
    c.Method<&Self::Update>("Update");
}
VORPEL_REGISTER(HTTPBreakPointLoader);

void HTTPBreakPointLoader::Init() {
    transfer.Stop();
    transfer.status = DownLoadStatus::None;
    retryCount = 0;
    retryTime.reset();
    try {
        transfer.Measure(url, to);
    } catch (const Error& failure) {
        Log::Error("{} | {}", failure.what(), url);
    }
}

bool HTTPBreakPointLoader::CheckFinish() {
    return Files::IsFile(to) || transfer.Promote(to);
}

void HTTPBreakPointLoader::BeginLoad() {
    retryTime.reset();
    const auto floor = HttpStream::Floor{static_cast<std::uint64_t>(std::max(minSpeed, 0)),
                                         std::chrono::milliseconds(std::max(speedWindow, 0))};
    transfer.Start(url, to, floor);
}

void HTTPBreakPointLoader::Update() {
    if (retryTime && HasCome(*retryTime, Time::Exact())) BeginLoad();
    if (Input::GetKeyDown(Key::F12)) transfer.RequestStop();

    if (transfer.status == DownLoadStatus::Error) RetryOrGiveUp();
    if (transfer.status == DownLoadStatus::Finish) {
        transfer.status = DownLoadStatus::None;
        suc();
    }
    if (transfer.status == DownLoadStatus::DownLoading && IsAlive()) progress(Fraction());
}

// The status changes before a callback runs, which may start the next download.
void HTTPBreakPointLoader::RetryOrGiveUp() {
    constexpr double retryDelay = 1;
    transfer.Stop();
    if (retryCount < maxRetries) {
        transfer.status = DownLoadStatus::DownLoading;
        retryTime = Time::Exact() + retryDelay;
        retryEvent(++retryCount, maxRetries);
    } else {
        transfer.status = DownLoadStatus::None;
        err();
    }
}

float HTTPBreakPointLoader::Fraction() const {
    const auto total = static_cast<double>(transfer.totalSize);
    return total > 0 ? static_cast<float>(static_cast<double>(transfer.curSize) / total) : 0;
}

} // namespace vorpel
