/*
 * Wraps Dear ImGui in calls that take the engine's own types. Labels and the contents of text
 * fields pass through `Shown`, which tells the font which characters it will need. Contents given
 * by the caller run inside `Guarded`, between a begin and an end call, so that an exception in
 * them does not leave ImGui's stack unbalanced.
 */
#include "engine/authoring/Gui.h"

#include <imgui.h>

#include "engine/authoring/GuiSystem.h"

namespace vorpel {
namespace {

// ImGui calls this when the text needs another length. Resizing may move the string's memory, so
// the new address is handed back for ImGui to go on writing to.
int GrowEditedText(ImGuiInputTextCallbackData* edit) {
    auto& text = *static_cast<std::string*>(edit->UserData);
    text.resize(edit->BufTextLen);
    edit->Buf = text.data();
    return 0;
}

bool EditText(const char* id, std::string& text, ImGuiInputTextFlags flags) {
    ImGui::PushID(id);
    // The size includes the terminator, hence the 1 on top of the capacity. The label shows
    // nothing and is the same for all fields; the pushed id tells them apart.
    const bool hasChanged = ImGui::InputText("##text", text.data(), text.capacity() + 1,
                                             flags | ImGuiInputTextFlags_CallbackResize, GrowEditedText, &text);
    ImGui::PopID();
    return hasChanged;
}

} // namespace

void Gui::Prepare() {
    World::Use<GuiSystem>();
}

void Gui::Panel(const char* id, const Rect& area, const Contents& contents) {
    ImGuiWindowFlags flags = ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoMove;
    ImGui::SetNextWindowPos({area.x, area.y});
    if (area.Size() == Vector2(0)) {
        flags |= ImGuiWindowFlags_AlwaysAutoResize;
    } else {
        ImGui::SetNextWindowSize({area.width, area.height});
    }
    // `End` has to follow even when `Begin` gives false, whereas `EndPopup` below may only follow
    // a begin that gave true.
    if (ImGui::Begin(id, nullptr, flags)) Guarded(contents);
    ImGui::End();
}

void Gui::Dialog(const char* title, const std::function<bool()>& contents) {
    // A dialog that has closed opens again at the next call, so the caller has to stop calling
    // once its contents have given true.
    if (!ImGui::IsPopupOpen(title)) ImGui::OpenPopup(title);
    ImGui::SetNextWindowPos(ImGui::GetMainViewport()->GetCenter(), ImGuiCond_Always, {0.5f, 0.5f});
    if (!ImGui::BeginPopupModal(title, nullptr, ImGuiWindowFlags_AlwaysAutoResize)) return;
    Guarded([&] {
        if (contents()) ImGui::CloseCurrentPopup();
    });
    ImGui::EndPopup();
}

void Gui::EnabledIf(bool isEnabled, const Contents& contents) {
    ImGui::BeginDisabled(!isEnabled);
    Guarded(contents);
    ImGui::EndDisabled();
}

void Gui::Space(float height) {
    ImGui::SetCursorPosY(ImGui::GetCursorPosY() + height);
}

void Gui::SameLine() {
    ImGui::SameLine();
}

void Gui::Label(const std::string& text, const Color& color) {
    // The fixed format keeps a percent sign in the text from being read as a directive.
    ImGui::TextColored({color.r, color.g, color.b, color.a}, "%s", Shown(text));
}

bool Gui::Button(const std::string& label) {
    return ImGui::Button(Shown(label));
}

std::optional<size_t> Gui::Menu(const std::string& label, const std::vector<std::string>& entries) {
    // The click lasts one frame but the popup stays open over many, so it is begun in each call.
    // The label is its id as well, and has to stay the same meanwhile.
    if (Button(label)) ImGui::OpenPopup(label.c_str());
    if (!ImGui::BeginPopup(label.c_str())) return std::nullopt;
    std::optional<size_t> picked;
    for (size_t i = 0; i < entries.size(); ++i) {
        if (ImGui::Selectable(Shown(entries[i]))) picked = i;
    }
    ImGui::EndPopup();
    return picked;
}

void Gui::NumberField(const std::string& label, float& number) {
    ImGui::SetNextItemWidth(ImGui::GetContentRegionAvail().x / 2);
    float typed = number;
    // Editing a copy keeps an infinity or a NaN out of `number`.
    if (ImGui::InputFloat(Shown(label), &typed, 0, 0, "%.7g") && std::isfinite(typed)) number = typed;
}

bool Gui::TextField(const char* id, std::string& text) {
    // Called only for its effect on the font. Characters typed in this call are noted at the next
    // one.
    Shown(text);
    return EditText(id, text, ImGuiInputTextFlags_None);
}

bool Gui::PasswordField(const char* id, std::string& text, Vector2 size) {
    ImGui::SetNextItemWidth(size.x);
    ImGui::PushStyleVar(ImGuiStyleVar_FramePadding,
                        {ImGui::GetStyle().FramePadding.x, (size.y - GuiFont::lineHeight) / 2});
    const bool hasChanged = EditText(id, text, ImGuiInputTextFlags_Password);
    ImGui::PopStyleVar();
    return hasChanged;
}

const char* Gui::Shown(const std::string& text) {
    World::Use<GuiSystem>().font.Note(text);
    return text.c_str();
}

} // namespace vorpel
