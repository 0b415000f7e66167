#include "scene/media/MediaPlayerLuaInterface.h"

#include "engine/world/Required.h"

namespace vorpel {

void MediaPlayerLuaInterface::Describe(Class<MediaPlayerLuaInterface, Behaviour>& c) {
    c.Field<&MediaPlayerLuaInterface::ctrl>("ctrl", Authored | Scripted);
    c.Method<&MediaPlayerLuaInterface::Play>("Play");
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
