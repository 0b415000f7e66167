#include "engine/world/PlayerPrefs.h"

#include "engine/io/Preferences.h"
#include "engine/world/World.h"

namespace vorpel {
namespace {

class PreferenceKeeper final : public System {
public:
    ~PreferenceKeeper() override { store.Save(); }

    /// Dragging a slider sets a value every frame, which is more often than the storage should be written.
    void Run(Stage stage) override {
        constexpr double secondsBetweenSaves = 1;
        if (stage != Stage::Input || Time::ExactUnscaled() < nextSave) return;
        nextSave = Time::ExactUnscaled() + secondsBetweenSaves;
        store.Save();
    }

    Preferences store{Path(Application::PersistentDataPath()) / "preferences.json"};

private:
    double nextSave = 0;
};

Preferences& Store() {
    return World::Use<PreferenceKeeper>().store;
}

} // namespace

void PlayerPrefs::Describe(Class<PlayerPrefs>& c) {
    c.Method<&PlayerPrefs::GetInt>("GetInt").Defaults(0);
    c.Method<&PlayerPrefs::GetFloat>("GetFloat").Defaults(0.0f);
    c.Method<&PlayerPrefs::GetString>("GetString").Defaults(std::string());
    c.Method<&PlayerPrefs::SetInt>("SetInt");
    c.Method<&PlayerPrefs::SetFloat>("SetFloat");
    c.Method<&PlayerPrefs::SetString>("SetString");
    c.Method<&PlayerPrefs::HasKey>("HasKey");
    c.Method<&PlayerPrefs::DeleteKey>("DeleteKey");
    c.Method<&PlayerPrefs::DeleteAll>("DeleteAll");
    c.Method<&PlayerPrefs::Save>("Save");
}
VORPEL_REGISTER_ENGINE(PlayerPrefs);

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

void PlayerPrefs::Save() {
    Store().Save();
}

} // namespace vorpel
