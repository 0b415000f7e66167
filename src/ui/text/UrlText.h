#pragma once

#include "engine/toolkit/base/EventHandlers.h"
#include "engine/toolkit/events/Event.h"
#include "ui/text/TText.h"
#include "ui/text/markup/LinkTags.h"

namespace vorpel {

/// A text with links, written <url=value>words</url>. Only the mesh is without the markup: `text` keeps it.
class UrlText : public TText, public IPointerClickHandler {
public:
    static void Describe(Class<UrlText, TText>& c);

    /// The links of the last mesh.
    const std::vector<ClickableTextEntry>& Entries() const { return entries; }

    void OnPointerClick(PointerEventData& event) override;

    /// Gets the value of the link that was clicked.
    const SharedEvent<std::string> OnClick;

protected:
    void OnPopulateMesh(VertexBuffer& vh) override;

private:
    void Modify();
    void ModifyRect(const VertexBuffer& vh);

    std::u16string source; ///< What `stripped` and `entries` were made from.
    std::u16string stripped;
    std::vector<ClickableTextEntry> entries;
};

} // namespace vorpel
