/*
 * Draws a text without its link tags and finds the link under a click. Populating the mesh strips
 * the markup, lays out the bare words and measures a box per row for each link. A click is matched
 * against those boxes, so it depends on the last mesh.
 */
#include "ui/text/UrlText.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/toolkit/base/ScreenPoints.h"

namespace vorpel {

void UrlText::Describe(Class<UrlText, TText>& c) {
    c.Doc("A text with links written `<url=value>words</url>`: the words show, and a click on them reports the value.");
    c.Property(
         "OnClick", [](UrlText& self) { return self.OnClick->calls; },
         [](UrlText& self, std::vector<AuthoredCall> calls) { self.OnClick->calls = std::move(calls); }, Authored)
        .Doc("The calls the template lists, each given the clicked link's value, such as `https://...`, as text.");
}

VORPEL_REGISTER(UrlText);

void UrlText::OnPopulateMesh(VertexBuffer& vh) {
    Modify();
    TextOnPopulateMesh(vh, stripped);
    ModifyRect(vh);
    OnAdvPopulateMesh(vh, stripped);
}

void UrlText::Modify() {
    // The same text keeps `stripped` and `entries`; only the boxes are measured anew.
    if (source == Units()) return;
    source = Units();
    StripLinkTags(source, stripped, entries);
}

void UrlText::ModifyRect(const VertexBuffer& vh) {
    for (ClickableTextEntry& link : entries) {
        // Links outlive a mesh while the text stays the same, so the boxes of the previous layout
        // must go.
        link.Rects.clear();
        Rows().BoundsByRow(vh, GlyphOfUnit(link.StartIndex), GlyphOfUnit(link.EndIndex), link.Rects);
    }
}

void UrlText::OnPointerClick(PointerEventData& event) {
    const auto point = ScreenPointToLocalPoint(transform(), event.position, event.pressEventCamera.Get());
    if (!point || !OnClick->HasListeners()) return;
    for (const ClickableTextEntry& link : entries) {
        // The first link with a box around the point wins; one without boxes cannot be hit.
        if (std::ranges::none_of(link.Rects, [&](const Rect& area) { return area.Contains(*point); })) continue;
        Log::Write(LogLevel::Info, link.ShowWord);
        return OnClick->Invoke(link.ShowWord);
    }
}

} // namespace vorpel
