/*
 * Composes a version label in two steps: first the application's version, then the same text with
 * the third part of the content version in brackets. The second step depends on a loaded manifest.
 */
#include "ui/controls/widgets/ShowVersionText.h"

#include "content/AppConfig.h"
#include "engine/world/Application.h"
#include "engine/world/Required.h"
#include "ui/text/TText.h"

namespace vorpel {
namespace {

/// The third of the parts between its dots.
std::string_view BuildNumberOf(std::string_view version) {
    std::string_view rest = version;
    for (int skipped = 0; skipped < 2; ++skipped) {
        const size_t dot = rest.find('.');
        if (dot == rest.npos) throw Error("The content version \"{}\" has fewer than three parts", version);
        rest.remove_prefix(dot + 1);
    }
    // With no further dot, `find` gives `npos` and the whole rest is returned.
    return rest.substr(0, rest.find('.'));
}

} // namespace

void ShowVersionText::Describe(Class<ShowVersionText, Behaviour>& c) {
    c.Doc(
        "Writes the application's version into a label as it starts, with the build number of the content: "
        "`v1.2.3(57)`.");
    c.Field<&ShowVersionText::label>("label", Authored)
        .Doc(
            "The text that shows the version; the build number, the third part of the content's version, is left off "
            "while no manifest is loaded.");
}
VORPEL_REGISTER(ShowVersionText);

// The application's version shows even when the content's cannot be read.
void ShowVersionText::Start() {
    TText& shown = Required(*this, label, "label");
    shown.SetText("v" + Application::Version());
    if (const Ref<AppConfig>& manifest = *AppConfig::instance) {
        // The view from `BuildNumberOf` is copied into the new text at once, so it does not
        // outlive the manifest's string.
        shown.SetText(fmt::format("{}({})", shown.GetText(), BuildNumberOf(manifest->version)));
    }
}

} // namespace vorpel
