/*
 * Looks up designer presets by number and has them copy themselves onto a text. The calls are
 * static and go through `instance`, which `Awake` sets and `Destroy` clears, so callers need no
 * reference to the manager. Each call tests `instance` before it reads a list, and changes the
 * text only once a preset is found.
 */
#include "ui/text/TTextStyleManager.h"

#include "ui/text/TTextStyle.h"

namespace vorpel {
namespace {

// Null for a number outside the list: with three entries, 1 and 2 are found, while -1, 0 and 3 are
// not. `std::ssize` keeps the comparison signed. Callers must test the result.
template <class Preset>
const Preset* FindPreset(const std::vector<Ref<Preset>>& presets, int id) {
    return id > 0 && id < std::ssize(presets) ? presets[id].Get() : nullptr;
}

} // namespace

Static<Ref<TTextStyleManager>> TTextStyleManager::instance;

void TTextStyleManager::Describe(Class<TTextStyleManager, Behaviour>& c) {
    c.Doc(
        "The text styles and colours that designers made, applied by 1-based number; without one in the scene nothing "
        "is applied.");
    c.Field<&TTextStyleManager::instance>("instance", Readable)
        .Doc("The manager that woke last; nil when there is none.");
    c.Field<&TTextStyleManager::styles>("styles", Authored | Scripted)
        .Doc("The `TTextStyle` patterns by number: the first entry, number 0, is never used.");
    c.Field<&TTextStyleManager::colors>("colors", Authored | Scripted)
        .Doc("The `TTextStyleColor` presets by number: the first entry, number 0, is never used.");
    c.Method<&TTextStyleManager::SetStyle>("SetStyle")
        .Doc("id, com",
             "Applies style `id` to the text `com` and records it in `fontStyleID`; an unknown `id` is logged.");
    c.Method<&TTextStyleManager::SetColor>("SetColor")
        .Doc("id, com", "Applies colour preset `id` to the text `com`; an unknown `id` is logged as an error.");
    c.Method<&TTextStyleManager::GetColor>("GetColor")
        .Doc("id", "The colour of preset `id`; white when there is no manager or no such preset.");
    c.Method<&TTextStyleManager::GetColor>("GetStyleColor")
        .Doc("id", "The same as `GetColor`: the colour of preset `id`, else white.");
}

VORPEL_REGISTER(TTextStyleManager);

void TTextStyleManager::SetStyle(int id, TText& com) {
    if (!*instance) return;
    const TTextStyle* style = FindPreset((*instance)->styles, id);
    if (!style) return Log::Info("没有这个Text Style {}了，请修改代码重新设置。", id);
    style->ApplyStyle(com);
    // Recorded only after the style was applied, so an unknown number leaves the earlier one in
    // place.
    com.fontStyleID = id;
    // The outline and shadow fields were assigned directly, which asks for no rebuild; this makes
    // them show.
    com.SetAllDirty();
}

void TTextStyleManager::SetColor(int id, TText& com) {
    if (!*instance) return;
    const TTextStyleColor* preset = FindPreset((*instance)->colors, id);
    if (!preset) return Log::Error("没有这个Color Style {}了，请修改代码重新设置。", id);
    preset->ApplyStyle(com);
    // Needed for the same reason: the colour mode and both gradient ends are plain fields.
    com.SetAllDirty();
}

Color TTextStyleManager::GetColor(int id) {
    if (!*instance) return Color::white;
    // Gives the preset's single `color` even when its mode is the gradient.
    if (const TTextStyleColor* preset = FindPreset((*instance)->colors, id)) return preset->color;
    Log::Info("没有这个Color Style {}了", id);
    return Color::white;
}

} // namespace vorpel
