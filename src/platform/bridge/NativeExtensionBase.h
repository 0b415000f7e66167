#pragma once

#include <deque>
#include <mutex>

#include "engine/world/Behaviour.h"
#include "platform/bridge/BridgeArguments.h"

namespace vorpel {

/// What the native bridge is on any platform: the start of the services, and the way onto the main thread.
class NativeExtensionBase : public Behaviour {
public:
    using Action = std::function<void()>;

    /// Actions for the bridge's next update. Any thread may hold and add to it, for longer than the bridge lives.
    class ActionQueue {
    public:
        void addCallbackFunc(Action action);
        /// Empty when none is left.
        Action TakeOldest();

    private:
        std::mutex mutex;
        std::deque<Action> actions;
    };

    static void Describe(Class<NativeExtensionBase, Behaviour>& c);

    virtual Value IsFunc(const JavaText& /*funcName*/) { return false; }
    virtual Value TryCallNative(const std::string& method, const ArgumentArray& args);
    virtual Value GetValueNative(const JavaText& /*name*/) { return {}; }
    virtual bool isFuncNative(const JavaText& /*name*/) { return false; }

    /// In hexadecimal, or "NULL" when there is no network interface.
    std::string GetMacByNetworkInterface() const;

    /// Starts the services and calls `finish` when all are ready. Every later call finishes at once.
    void InitSDKS(const Callback<void()>& finish);

    void Update() override;

protected:
    const std::shared_ptr<ActionQueue> actionQueue = std::make_shared<ActionQueue>();

private:
    bool isInitSDKs = false;
};

} // namespace vorpel
