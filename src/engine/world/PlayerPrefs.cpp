/*
 * Keeps the player's values in one store that belongs to the world and writes it out on a timer.
 * The static methods pass straight through to that store, so a setter returns before its value has
 * reached the file. The keeper saves about once a second during the input stage, and once more
 * when it is destroyed.
 */
#include "engine/world/PlayerPrefs.h"

#include "engine/io/Preferences.h"
#include "engine/world/World.h"

namespace vorpel {
namespace {

class PreferenceKeeper final : public System {
public:
    // Catches what was set after the last timed save. The store is a member, so it is still whole
    // while this body runs.
    ~PreferenceKeeper() override { store.Save(); }

    /// Dragging a slider sets a value every frame, which is more often than the storage should be written.
    void Run(Stage stage) override {
        constexpr double secondsBetweenSaves = 1;
        // The unscaled clock keeps the saves going while the game's time scale is 0.
        if (stage != Stage::Input || Time::ExactUnscaled() < nextSave) return;
        // Counted from this save and not from the last deadline: a save at 12.25 puts the next at
        // 13.25 or later, and a long frame is not followed by several saves in a row.
        nextSave = Time::ExactUnscaled() + secondsBetweenSaves;
        store.Save();
    }

    Preferences store{Path(Application::PersistentDataPath()) / "preferences.json"};

private:
    // In unscaled seconds. Beginning at 0, it lets the first input stage save at once.
    double nextSave = 0;
};

// Asks the world each time, since a reference kept in a static would outlive the keeper when the
// world ends.
Preferences& Store() {
    return World::Use<PreferenceKeeper>().store;
}

} // namespace

void PlayerPrefs::Describe(Class<PlayerPrefs>& c) {
    c.Doc(
        "A player's values kept between runs in `preferences.json` of the persistent data folder, saved within a "
        "second.");
    // A method pointer carries no default arguments, so the fallbacks given here repeat those in
    // the class declaration. Change both together.
    c.Method<&PlayerPrefs::GetInt>("GetInt").Defaults(0).Doc(
        "key, fallback",
        "The whole number kept under `key`; `fallback` if there is none, or what is kept is no integer.");
    c.Method<&PlayerPrefs::GetFloat>("GetFloat")
        .Defaults(0.0f)
        .Doc("key, fallback",
             "The number that `SetFloat` kept under `key`; `fallback` if there is none, or it is of another kind.");
    c.Method<&PlayerPrefs::GetString>("GetString")
        .Defaults(std::string())
        .Doc("key, fallback",
             "The string kept under `key`; `fallback` if there is none, or what is kept is no string.");
    c.Method<&PlayerPrefs::SetInt>("SetInt").Doc(
        "key, value", "Keeps the whole number `value` under `key`, in place of what was there.");
    c.Method<&PlayerPrefs::SetFloat>("SetFloat")
        .Doc("key, value", "Keeps the number `value` under `key`; a value that is not finite is an error.");
    c.Method<&PlayerPrefs::SetString>("SetString")
        .Doc("key, value", "Keeps the string `value` under `key`, in place of what was there.");
    c.Method<&PlayerPrefs::HasKey>("HasKey").Doc("key", "Whether a value of any kind is kept under `key`.");
    c.Method<&PlayerPrefs::DeleteKey>("DeleteKey")
        .Doc("key", "Forgets the value under `key`; a key that is not there is ignored.");
    c.Method<&PlayerPrefs::DeleteAll>("DeleteAll").Doc("Forgets every value that the player's preferences keep.");
    c.Method<&PlayerPrefs::Save>("Save").Doc("Writes the values to storage now, rather than within the next second.");
}
VORPEL_REGISTER_ENGINE(PlayerPrefs);

// The type of the fallback picks the kind of value that is read: an int here, a float or a string
// in the next two.
int PlayerPrefs::GetInt(std::string_view key, int fallback) {
    return Store().Get(key, fallback);
}

float PlayerPrefs::GetFloat(std::string_view key, float fallback) {
    return Store().Get(key, fallback);
}

std::string PlayerPrefs::GetString(std::string_view key, std::string fallback) {
    return Store().Get(key, std::move(fallback));
}

void PlayerPrefs::SetInt(std::string key, int value) {
    Store().Set(std::move(key), value);
}

void PlayerPrefs::SetFloat(std::string key, float value) {
    Store().Set(std::move(key), value);
}

void PlayerPrefs::SetString(std::string key, std::string value) {
    Store().Set(std::move(key), std::move(value));
}

bool PlayerPrefs::HasKey(std::string_view key) {
    return Store().Has(key);
}

void PlayerPrefs::DeleteKey(const std::string& key) {
    Store().Remove(key);
}

void PlayerPrefs::DeleteAll() {
    Store().Clear();
}

// This leaves the keeper's timer as it is, so the next timed save still comes when it was due.
void PlayerPrefs::Save() {
    Store().Save();
}

} // namespace vorpel
