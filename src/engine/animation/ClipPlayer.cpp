/*
 * Runs the enabled clip players once in each Animate stage and turns the events that their clips
 * pass into messages. Enabling puts a player into the system's list and disabling empties its
 * slot. Both may happen while the list is being run, because Animate can reach event receivers, so
 * the list is compacted only before the first player has its turn.
 */
#include "engine/animation/ClipPlayer.h"

#include "engine/world/World.h"

namespace vorpel {

/// Gives the enabled players their turns, in the order that they were enabled.
class AnimationSystem final : public System {
public:
    void Join(ClipPlayer& player) {
        player.slot = players.size();
        players.push_back(&player);
    }

    // Emptying the slot instead of erasing it keeps the indices of the other players valid during
    // a run.
    void Leave(const ClipPlayer& player) { players[player.slot] = nullptr; }

    void Run(Stage stage) override {
        if (stage != Stage::Animate) return;
        std::erase(players, nullptr);
        // A player that joins during the run lies beyond this count and has its first turn in the
        // next run. Indices are used because joining may reallocate the list.
        const std::size_t count = players.size();
        for (std::size_t i = 0; i < count; ++i) players[i]->slot = i;
        for (std::size_t i = 0; i < count; ++i) {
            // Read anew each time, as an earlier player's turn may have disabled this one.
            if (ClipPlayer* player = players[i]) Guarded([&] { player->Animate(); });
        }
    }

private:
    std::vector<ClipPlayer*> players;
};

void ClipPlayer::Describe(Class<ClipPlayer, Behaviour>& c) {
    c.Doc("A component that plays clips in each frame after the updates, so that late updates see the pose.");
}

void ClipPlayer::OnEnable() {
    World::Use<AnimationSystem>().Join(*this);
}

void ClipPlayer::OnDisable() {
    World::Use<AnimationSystem>().Leave(*this);
}

void ClipPlayer::Advance(float seconds) {
    for (const std::string& function : playback.Advance(seconds)) {
        // A receiver may have destroyed this component, and then the remaining events are dropped.
        if (IsDying()) return;
        if (!gameObject().SendMessage(function)) {
            Log::Error("The animation event {} has no receiver on \"{}\"", function, Name());
        }
    }
}

} // namespace vorpel
