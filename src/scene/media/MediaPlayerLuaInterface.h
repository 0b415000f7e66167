#pragma once

#include "scene/media/VideoPlayer.h"

namespace vorpel {

/// Lets scripts play a video without minding whether it is ready yet.
class MediaPlayerLuaInterface final : public Behaviour {
public:
    static void Describe(Class<MediaPlayerLuaInterface, Behaviour>& c);

    /// From the beginning, as soon as it can. The callback replaces that of any earlier call.
    void Play(Callback<void()> finishCallBack);

    Ref<VideoPlayer> ctrl;
};

} // namespace vorpel
