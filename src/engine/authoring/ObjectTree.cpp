#include "engine/authoring/ObjectTree.h"

#include <imgui.h>

#include "engine/authoring/Gui.h"

namespace vorpel {

void ShowObjectTree(GameObject& root, Ref<GameObject>& selected) {
    ImGuiTreeNodeFlags flags =
        ImGuiTreeNodeFlags_OpenOnArrow | ImGuiTreeNodeFlags_DefaultOpen | ImGuiTreeNodeFlags_SpanAvailWidth;
    if (root.transform().Children().empty()) flags |= ImGuiTreeNodeFlags_Leaf;
    if (selected.Get() == &root) flags |= ImGuiTreeNodeFlags_Selected;

    ImGui::PushStyleColor(ImGuiCol_Text, ImGui::GetColorU32(root.ActiveSelf() ? ImGuiCol_Text : ImGuiCol_TextDisabled));
    const bool isOpen = ImGui::TreeNodeEx(&root, flags, "%s", Gui::Shown(root.Name()));
    ImGui::PopStyleColor();
    // On release: a field that is being edited loses the focus at the press, while its object is still shown.
    if (ImGui::IsItemHovered() && ImGui::IsItemDeactivated()) selected = &root;
    if (!isOpen) return;
    for (const Transform* child : root.transform().Children()) ShowObjectTree(child->gameObject(), selected);
    ImGui::TreePop();
}

} // namespace vorpel
