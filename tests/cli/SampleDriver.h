#pragma once

#include "support/LinkPeer.h"
#include "support/TestWorld.h"

namespace vorpel {

/// Puts the sample game into the states that a test needs, through its scripts. All that such tests rely on of the
/// sample is here: the module "ui" shows a screen with `show(name, ...)` and opens a popup with `open(name, title)`;
/// the title screen checks the content host at once, downloads what a newer edition changes, and offers the button
/// "Play" once the check is over; the screen "battle" plays the level it
/// is given, whose enemies are objects named "blob"; the popup "chat" connects at once to 127.0.0.1 and shows the
/// packets of type 2; and the module "hosts" reads the content host and the chat port from the environment at each
/// start.
class SampleDriver {
public:
    static constexpr const char* contentHostVariable = "SAMPLE_HOST";
    static constexpr const char* chatPortVariable = "SAMPLE_CHAT_PORT";

    explicit SampleDriver(TestWorld& game) : game(game) {}

    bool Shows(const std::string& name) { return game.Eval<bool>("Engine.GameObject.Find('" + name + "') ~= nil"); }

    bool ShowsTheMenu() { return Shows("Play"); }

    void OpenABattle() { game.Run("require('ui').show('battle', 'meadow')"); }
    bool FightsABattle() { return Shows("blob"); }

    void OpenTheChat() { game.Run("require('ui').open('chat', 'Chat')"); }
    /// What the chat server sends for a line that someone has said.
    static LinkPeer::Frame ChatLine(std::string_view speaker, std::string_view words) {
        return {2, LinkPeer::String(speaker) + LinkPeer::String(words)};
    }

    /// Takes effect at the end of the frame.
    void AskForASoftRestart() { game.Run("LuaHelper.ReStart()"); }

private:
    TestWorld& game;
};

} // namespace vorpel
