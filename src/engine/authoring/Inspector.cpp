/*
 * Edits an object's name and the fields of its components through immediate-mode widgets.
 * ShowInspector goes through the components, ShowComponent through their fields, and ShowField
 * reads a value, passes it to EditValue and writes back what that returns. EditValue picks an
 * editor by the kind of the value. The editors work on copies and return nothing unless the
 * designer changed something, so an untouched field is never set.
 */
#include "engine/authoring/Inspector.h"

#include <algorithm>

#include <glm/gtc/type_ptr.hpp>
#include <imgui.h>

#include "engine/authoring/Gui.h"
#include "engine/world/Behaviour.h"

namespace vorpel {
namespace {

/// The new value, if the designer has changed it in this frame.
using Edited = std::optional<Value>;

constexpr float inspectorNameShare = 0.42f;
constexpr float inspectorDragSpeed = 0.1f;
constexpr Color inspectorHeaderColor{1, 0.8f, 0.4f, 1};
constexpr Color inspectorLabelColor{0.6f, 0.8f, 1, 1};
// Seven digits show a float's 0.1 as 0.1, where more would bring out the error of its conversion
// to double.
constexpr const char* inspectorDecimals = "%.7g";

// The label after ## is not displayed and only identifies the widget. All editors share it, so the
// caller has to push an ID that tells the fields apart.
Edited EditFlag(bool flag) {
    return ImGui::Checkbox("##value", &flag) ? Edited(flag) : std::nullopt;
}

// A number that matches no member is shown as digits. If several members share the number, the
// first gives the name and all of them are highlighted.
Edited EditChoice(const ClassInfo& enumeration, double number) {
    const auto isCurrent = [&](const Member& each) { return each.constant.GetNumber() == number; };
    const auto current = std::ranges::find_if(enumeration.members, isCurrent);
    const std::string shown =
        current != enumeration.members.end() ? std::string(current->name) : fmt::to_string(number);
    if (!ImGui::BeginCombo("##value", shown.c_str())) return std::nullopt;
    Edited picked;
    for (const Member& each : enumeration.members) {
        if (ImGui::Selectable(std::string(each.name).c_str(), isCurrent(each))) picked = each.constant;
    }
    ImGui::EndCombo();
    return picked;
}

// Enumerations are held as numbers too, so they are sorted out first.
Edited EditNumber(const TypeInfo& type, const Presentation& presentation, double number) {
    if (const ClassInfo* enumeration = type.Class()) return EditChoice(*enumeration, number);
    const bool isWhole = type.precision == Precision::Whole;
    // The library also rounds a dragged value to its format, so dragging a whole number to 2.4
    // gives 2.
    const char* format = isWhole ? "%.0f" : inspectorDecimals;
    bool hasChanged = false;
    if (presentation.range) {
        const double lowest = presentation.range->first;
        const double highest = presentation.range->second;
        // AlwaysClamp applies the range to typed numbers as well, which the slider would otherwise
        // let through.
        hasChanged = ImGui::SliderScalar("##value", ImGuiDataType_Double, &number, &lowest, &highest, format,
                                         ImGuiSliderFlags_AlwaysClamp);
    } else {
        hasChanged =
            ImGui::DragScalar("##value", ImGuiDataType_Double, &number, inspectorDragSpeed, nullptr, nullptr, format);
    }
    // Typed numbers that a float can't hold, such as 1e39, are dropped. So is NaN, for which the
    // comparison is false.
    return hasChanged && std::abs(number) <= std::numeric_limits<float>::max() ? Edited(number) : std::nullopt;
}

// None is edited as empty text. Emptied text goes back to none if the type allows it, and
// otherwise stays an empty string.
Edited EditString(const TypeInfo& type, const Value& value) {
    std::string text = value.IsNone() ? "" : value.GetText();
    if (!Gui::TextField("value", text)) return std::nullopt;
    return text.empty() && type.mayBeNone ? Value() : Value(text);
}

// The library writes straight into the floats of the parameter, which is a copy. A result with an
// infinite or NaN part is discarded, and the field keeps its old value.
template <class Vector>
Edited EditVector(Vector vector) {
    const bool hasChanged = ImGui::DragScalarN("##value", ImGuiDataType_Float, glm::value_ptr(vector), Vector::length(),
                                               inspectorDragSpeed, nullptr, nullptr, inspectorDecimals);
    return hasChanged && IsFinite(vector) ? Edited(vector) : std::nullopt;
}

Edited EditColor(const Color& color) {
    float parts[] = {color.r, color.g, color.b, color.a};
    if (!ImGui::ColorEdit4("##value", parts)) return std::nullopt;
    return Color{parts[0], parts[1], parts[2], parts[3]};
}

std::string Summary(const TypeInfo& type, const Value& value) {
    if (value.IsNone()) return "none";
    if (value.GetKind() == Kind::Object) return value.GetObject() ? value.GetObject()->Name() : "none";
    return type.Name();
}

// Declared ahead because EditList and EditValue call each other, which is how lists within lists
// work.
Edited EditValue(const TypeInfo& type, const Presentation& presentation, const Value& value);

// Changes elements but not their number. One changed element returns the whole list, since the
// field is set as one value.
Edited EditList(const TypeInfo& type, const Presentation& presentation, Value::List list) {
    // The ID is "list" and not the displayed count, so the node stays open when the count changes.
    // TreePop belongs only to an open node, hence the early return.
    if (!ImGui::TreeNode("list", "%zu", list.size())) return std::nullopt;
    bool hasChanged = false;
    for (Value& element : list) {
        // The index keeps the elements' widgets apart, as they all have the same label.
        ImGui::PushID(static_cast<int>(&element - list.data()));
        if (const Edited edited = EditValue(*type.element, presentation, element)) {
            element = *edited;
            hasChanged = true;
        }
        ImGui::PopID();
    }
    ImGui::TreePop();
    return hasChanged ? Edited(Value(std::move(list))) : std::nullopt;
}

Edited EditValue(const TypeInfo& type, const Presentation& presentation, const Value& value) {
    ImGui::SetNextItemWidth(-1);
    // A text field that holds none has no text kind in its value, so the type decides there and
    // the field can still be filled in. Everything else goes by the value it holds now.
    switch (type.kind == Kind::Text ? Kind::Text : value.GetKind()) {
        case Kind::Bool: return EditFlag(value.GetBool());
        case Kind::Number: return EditNumber(type, presentation, value.GetNumber());
        case Kind::Text: return EditString(type, value);
        case Kind::Vector2: return EditVector(value.GetSmall<Vector2>());
        case Kind::Vector3: return EditVector(value.GetSmall<Vector3>());
        case Kind::Vector4: return EditVector(value.GetSmall<Vector4>());
        case Kind::Color: return EditColor(value.GetSmall<Color>());
        case Kind::List:
            // Without an element type there is nothing to choose editors by, so such a list is
            // only summarized.
            if (type.element) return EditList(type, presentation, value.GetList());
            break;
        default: break;
    }
    ImGui::TextDisabled("%s", Gui::Shown(Summary(type, value)));
    return std::nullopt;
}

// Leaves the cursor on the same line at a fixed share of the window, so the widgets line up: in a
// window 400 wide, at 168.
void ShowFieldName(std::string_view name) {
    ImGui::AlignTextToFramePadding();
    Gui::Label(std::string(name));
    ImGui::SameLine(ImGui::GetWindowWidth() * inspectorNameShare);
}

void ShowField(Component& component, const Member& field) {
    const Presentation& presentation = field.presentation;
    if (!presentation.header.empty()) Gui::Label(std::string(presentation.header), inspectorHeaderColor);
    if (!presentation.label.empty()) Gui::Label(std::string(presentation.label), inspectorLabelColor);
    ShowFieldName(field.name);

    Object* self = &component;
    const Edited edited = EditValue(*field.type, presentation, field.Read(self));
    if (!edited) return;
    field.set(self, *edited);
    // Called after the new value is in place, so that the behaviour can check or correct it.
    if (auto* behaviour = component.As<Behaviour>()) behaviour->OnValidate();
}

void ShowComponent(Component& component) {
    if (!ImGui::CollapsingHeader(component.Type().name.c_str(), ImGuiTreeNodeFlags_DefaultOpen)) return;
    for (const Member* field : component.Type().Members(Authored)) {
        if (!field->get || !field->set || field->presentation.isHidden) continue;
        ImGui::PushID(field);
        // Guarded field by field, so that one failing getter, setter or OnValidate doesn't hide
        // the fields after it. PopID stays outside and runs in either case.
        Guarded([&] { ShowField(component, *field); });
        ImGui::PopID();
    }
}

} // namespace

void ShowInspector(GameObject& object) {
    // Keeps widget state, such as which lists are open, separate for each object.
    ImGui::PushID(object.Id());
    ShowFieldName("name");
    ImGui::SetNextItemWidth(-1);
    if (std::string name = object.Name(); Gui::TextField("name", name)) object.SetName(name);
    // Goes through a copy, because the setters and OnValidate calls below may change the object's
    // list of components.
    for (Component* component : std::vector(object.Components().begin(), object.Components().end())) {
        if (component->isHiddenInInspector) continue;
        // Two components of one class have the same header text and would otherwise share an ID.
        ImGui::PushID(component);
        ShowComponent(*component);
        ImGui::PopID();
    }
    ImGui::PopID();
}

} // namespace vorpel
