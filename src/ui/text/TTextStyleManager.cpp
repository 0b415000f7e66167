#include "ui/text/TTextStyleManager.h"

#include "ui/text/TTextStyle.h"

namespace vorpel {
namespace {

template <class Preset>
const Preset* FindPreset(const std::vector<Ref<Preset>>& presets, int id) {
    return id > 0 && id < std::ssize(presets) ? presets[id].Get() : nullptr;
}

} // namespace

Static<Ref<TTextStyleManager>> TTextStyleManager::instance;

void TTextStyleManager::Describe(Class<TTextStyleManager, Behaviour>& c) {
    c.Field<&TTextStyleManager::instance>("instance", Readable);
    c.Field<&TTextStyleManager::styles>("styles", Authored | Scripted);
    c.Field<&TTextStyleManager::colors>("colors", Authored | Scripted);
    c.Method<&TTextStyleManager::SetStyle>("SetStyle");
    c.Method<&TTextStyleManager::SetColor>("SetColor");
    c.Method<&TTextStyleManager::GetColor>("GetColor");
    c.Method<&TTextStyleManager::GetColor>("GetStyleColor");
}

VORPEL_REGISTER(TTextStyleManager);

void TTextStyleManager::SetStyle(int id, TText& com) {
    if (!*instance) return;
    const TTextStyle* style = FindPreset((*instance)->styles, id);
    if (!style) return Log::Info("没有这个Text Style {}了，请修改代码重新设置。", id);
    style->ApplyStyle(com);
    com.fontStyleID = id;
    com.SetAllDirty();
}

void TTextStyleManager::SetColor(int id, TText& com) {
    if (!*instance) return;
    const TTextStyleColor* preset = FindPreset((*instance)->colors, id);
    if (!preset) return Log::Error("没有这个Color Style {}了，请修改代码重新设置。", id);
    preset->ApplyStyle(com);
    com.SetAllDirty();
}

Color TTextStyleManager::GetColor(int id) {
    if (!*instance) return Color::white;
    if (const TTextStyleColor* preset = FindPreset((*instance)->colors, id)) return preset->color;
    Log::Info("没有这个Color Style {}了", id);
    return Color::white;
}

} // namespace vorpel
