/*
 * Turns the GUI steps into draw items once per Animate stage. Run drops the previous frame's items
 * and, if anyone takes the Gui step, has LayOut feed the library, run the steps and render.
 * Collect then copies the library's draw lists into one mesh, with one item per command pointing
 * at its range of indices. AddToOverlay only hands out what the last Run left, so it has to come
 * after it.
 */
#include "engine/authoring/GuiSystem.h"

#include <bit>

#include <imgui.h>

#include "engine/device/Screen.h"
#include "engine/world/Steps.h"

namespace vorpel {
namespace {

/// The library refuses a frame that takes no time.
constexpr float shortestGuiFrame = 1e-4f;

constexpr DrawOrder overEverything{std::numeric_limits<int>::max(), std::numeric_limits<int>::max()};

// The library measures from the top of the screen.

Vertex OverlayVertex(const ImDrawVert& theirs, float screenHeight) {
    Vertex vertex;
    vertex.position = {theirs.pos.x, screenHeight - theirs.pos.y, 0};
    // The library packs red into the lowest byte, which on a little-endian machine is the byte
    // order of Color32.
    vertex.color = std::bit_cast<Color32>(theirs.col);
    vertex.uv0 = {theirs.uv.x, theirs.uv.y, 0, 0};
    return vertex;
}

// The clip holds left, top, right and bottom, so its bottom edge becomes the lower y here. On a
// screen 600 high, (10, 20, 110, 70) gives x 10, y 530, width 100, height 50. An inverted clip
// gives an empty size, not a negative one.
PixelRect OverlayScissor(const ImVec4& clip, float screenHeight) {
    return {ToInt(clip.x), ToInt(screenHeight - clip.w), std::max(ToInt(clip.z - clip.x), 0),
            std::max(ToInt(clip.w - clip.y), 0)};
}

} // namespace

GuiSystem::GuiSystem() : context(ImGui::CreateContext()) {
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    // Promises that the offset of each command is added to its indices, as Collect does. Without
    // it, 16-bit indices would limit the vertices of a list.
    io.BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
    io.ConfigDragClickToInputText = true;
    input.Connect(io);
    ImGui::GetStyle().Colors[ImGuiCol_WindowBg] = {0.12f, 0.13f, 0.15f, 1};
    ImGui::GetStyle().FrameRounding = 3;
    SetDrawn(true);
}

GuiSystem::~GuiSystem() {
    ImGui::DestroyContext(context);
}

void GuiSystem::Run(Stage stage) {
    // Before layout, so that whatever a button changes is drawn properly in the same frame.
    if (stage != Stage::Animate) return;
    // Cleared even when nothing is laid out, or the last panels would stay on the screen.
    items.clear();
    const bool isShown = Steps::AnyoneTakes(Step::Gui);
    if (isShown) LayOut();
    const bool wantsText = isShown && ImGui::GetIO().WantTextInput;
    // The screen is told only of changes. A GUI that is no longer shown counts as not typing,
    // which ends text input.
    if (std::exchange(isTyping, wantsText) != wantsText) Screen::SetTyping(wantsText);
}

void GuiSystem::LayOut() {
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = {Screen::Size().x, Screen::Size().y};
    io.DeltaTime = std::max(Time::UnscaledDelta(), shortestGuiFrame);
    font.Refresh(*io.Fonts);
    input.Feed(io);
    ImGui::NewFrame();
    Steps::Run(Step::Gui);
    ImGui::Render();
    Collect(*ImGui::GetDrawData());
}

void GuiSystem::Collect(const ImDrawData& data) {
    geometry.vertices.clear();
    geometry.indices.clear();
    for (const ImDrawList* list : std::span(data.CmdLists, data.CmdListsCount)) {
        const auto firstVertex = static_cast<std::uint32_t>(geometry.vertices.size());
        for (const ImDrawVert& each : list->VtxBuffer)
            geometry.vertices.push_back(OverlayVertex(each, data.DisplaySize.y));
        for (const ImDrawCmd& command : list->CmdBuffer) {
            DrawItem& item = items.emplace_back();
            item.mesh = mesh.Get();
            item.indices = {static_cast<std::uint32_t>(geometry.indices.size()), command.ElemCount};
            item.material = material.Get();
            item.mainTexture = static_cast<Texture*>(command.TextureId);
            item.scissor = OverlayScissor(command.ClipRect, data.DisplaySize.y);
            for (const ImDrawIdx index : std::span(list->IdxBuffer.Data + command.IdxOffset, command.ElemCount)) {
                // Indices count from the start of their own list. With 100 vertices already
                // collected and no command offset, index 5 becomes 105.
                geometry.indices.push_back(firstVertex + command.VtxOffset + index);
            }
        }
    }
    mesh->Set(geometry);
}

void GuiSystem::AddToOverlay(DrawList& list) {
    for (const DrawItem& item : items) list.Add(item, overEverything);
}

} // namespace vorpel
