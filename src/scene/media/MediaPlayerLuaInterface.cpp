#include "scene/media/MediaPlayerLuaInterface.h"

#include "engine/world/Required.h"

namespace vorpel {

void MediaPlayerLuaInterface::Describe(Class<MediaPlayerLuaInterface, Behaviour>& c) {
    c.Doc("Lets scripts play a video without minding whether it is ready yet.");
    c.Field<&MediaPlayerLuaInterface::ctrl>("ctrl", Authored | Scripted)
        .Doc("The video player that `Play` plays; a call without one is an error.");
    c.Method<&MediaPlayerLuaInterface::Play>("Play").Doc(
        "finishCallBack",
        "Plays the video from its start, now or as soon as it is ready; `finishCallBack()` is called at its end, in "
        "place of an earlier one.");
}
VORPEL_REGISTER(MediaPlayerLuaInterface);

void MediaPlayerLuaInterface::Play(Callback<void()> finishCallBack) {
    VideoPlayer& player = Required(*this, ctrl, "ctrl");
    player.onEnd = std::move(finishCallBack);
    if (player.State() == VideoState::NotReady) {
        player.onReady = {&player, &VideoPlayer::PlayFromStart};
    } else {
        player.PlayFromStart();
    }
}

} // namespace vorpel
