#pragma once

#include "engine/authoring/GuiFont.h"
#include "engine/authoring/GuiInput.h"
#include "engine/render/DrawList.h"
#include "engine/world/World.h"

struct ImDrawData;
struct ImGuiContext;

namespace vorpel {

/// Runs the components' `OnGUI` steps, and draws what they lay out over everything else.
class GuiSystem final : public System, public Drawable {
public:
    GuiSystem();
    ~GuiSystem() override;

    void Run(Stage stage) override;
    void AddToOverlay(DrawList& list) override;

    GuiFont font;

private:
    void LayOut();
    void Collect(const ImDrawData& data);

    ImGuiContext* context;
    GuiInput input;
    bool isTyping = false;

    Ref<Mesh> mesh = Make<Mesh>();
    Ref<Material> material = Material::Shared("Vorpel/Transparent");
    Geometry geometry;
    std::vector<DrawItem> items;
};

} // namespace vorpel
