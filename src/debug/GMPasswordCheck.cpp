/*
 * Draws a code prompt that stands between a caller and the action it wants to run. CheckPassword
 * calls the action at once if the stored entry says that the device was unlocked before; otherwise
 * it keeps the action in `callback` and activates the object, so that OnGUI draws. OnGUI compares
 * the text in each pass, and a match makes Unlock call the action, hide the prompt and save the
 * entry.
 */
#include "debug/GMPasswordCheck.h"

#include "core/storage/DravoSQL.h"
#include "engine/authoring/Gui.h"
#include "engine/world/World.h"

namespace vorpel {
namespace {

constexpr std::string_view unlockTable = "check_gm_password";
constexpr std::string_view unlockEntry = "is_check";
constexpr float spaceAboveLock = 100;
constexpr Vector2 codeFieldSize{160, 50};

// Unlock stores the same text under the same key, so the two have to change together. A missing
// entry means locked.
bool IsDeviceUnlocked() {
    const Json* entry = DravoSQL::GetTable(unlockTable).Find(unlockEntry);
    return entry && *entry == Json("true");
}

} // namespace

void GMPasswordCheck::Describe(Class<GMPasswordCheck, Behaviour>& c) {
    c.Doc(
        "The command panel's lock: it asks once per device for the code of the setting `keys.debug_code`, and "
        "remembers in the table store that it was typed.");
}
VORPEL_REGISTER(GMPasswordCheck);

void GMPasswordCheck::SingtonInit() {
    SetName("GMPasswordCheck");
    gameObject().SetActive(false);
}

void GMPasswordCheck::CheckPassword(Callback<void()> onOpen) {
    if (IsDeviceUnlocked()) {
        onOpen();
        gameObject().SetActive(false);
        return;
    }
    callback = std::move(onOpen);
    Gui::Prepare();
    gameObject().SetActive(true);
}

void GMPasswordCheck::OnGUI() {
    Gui::Panel("GMPasswordCheck", {}, [this] {
        Gui::Space(spaceAboveLock);
        Gui::Label("Enter Your Password");
        Gui::PasswordField("code", inputText, codeFieldSize);
        if (Gui::Button("Close")) gameObject().SetActive(false);
    });
    if (IsCodeTyped()) Unlock();
}

// A missing or empty setting never matches. Without the check for empty, the untouched field,
// which starts empty, would match it at once.
bool GMPasswordCheck::IsCodeTyped() const {
    const auto& keys = World::Current().GetSettings().keys;
    const auto code = keys.find("debug_code");
    return code != keys.end() && !code->second.empty() && inputText == code->second;
}

void GMPasswordCheck::Unlock() {
    Guarded(callback);
    gameObject().SetActive(false);
    Json& table = DravoSQL::GetTable(unlockTable);
    table.Set(unlockEntry, "true");
    DravoSQL::SaveTable(table);
}

} // namespace vorpel
