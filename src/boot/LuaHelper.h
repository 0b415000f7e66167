#pragma once

#include "core/registry/SingtonMng.h"

namespace vorpel {

/// What scripts need and Lua lacks: paths and files, bit operations, encodings, the time, and the application's events.
/// Most of it only forwards to the layers below, and stands in the description alone.
///
/// The component carries the event callbacks. The first `Listen` makes it, and a soft restart drops it with them.
class LuaHelper final : public Behaviour, public ISington {
public:
    static void Describe(Class<LuaHelper, Behaviour>& c);

    /// The soft restart: at the end of the frame the restart-scoped singletons go, and the first scene starts again.
    /// Throws, having changed nothing, when there is no camera called "Main Camera".
    static void ReStart();

    /// While input is closed, the UI takes none and Escape is not reported.
    static void CloseInput();
    static void OpenInput();

    void SingtonInit() override {}
    void Update() override;
    void OnApplicationPause(bool paused) override { eventGamePause(paused); }
    void OnApplicationFocus(bool focused) override { eventGameFocus(focused); }
    void OnApplicationQuit() override { eventGameQuit(); }

private:
    static void DescribeEvents(Class<LuaHelper, Behaviour>& c);
    static LuaHelper& instance() { return SingtonMng::GetMono<LuaHelper>(); }

    Callback<void(bool)> eventGamePause;
    Callback<void(bool)> eventGameFocus;
    Callback<void()> eventGameQuit;
    Callback<void()> eventUpdate;
    Callback<void()> escKeyDown;
    Callback<void()> enterKeyDown; ///< Kept for scripts that register one; nothing raises it.
};

} // namespace vorpel
