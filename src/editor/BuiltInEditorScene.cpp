/*
 * Builds a small editor scene in code: a tower, a camera, and a preview bar with a slider, texts,
 * a time field and buttons. BuildEditorScene makes the EditorMng root first, because the tower
 * takes its parent and place from it and the controls are stored in its fields. The helpers build
 * on each other: AddBox places a rectangle, PaintBox and AddCaption dress it, and AddCell lines
 * boxes up in the bar's row.
 */
#include "editor/BuiltInEditorScene.h"

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/toolkit/canvas/Canvas.h"
#include "engine/toolkit/canvas/CanvasScaler.h"
#include "engine/toolkit/canvas/UIImage.h"
#include "engine/toolkit/controls/InputField.h"
#include "engine/toolkit/graphics/Text.h"
#include "ui/controls/buttons/TButton.h"
#include "ui/controls/values/TSlider.h"

namespace vorpel {
namespace {

constexpr Color editorBackdrop{0.16f, 0.18f, 0.21f, 1};
constexpr Color editorPanel{0.07f, 0.08f, 0.1f, 0.9f};
constexpr Color editorControl{0.22f, 0.36f, 0.56f, 1};
constexpr Color editorMarker{0.75f, 0.42f, 0.1f, 1};
constexpr float previewBarWidth = EditorMng::trackLength + 2 * EditorMng::trackMargin;

/// A box whose middle lies at `position` from the middle of its parent's left edge.
RectTransform& AddBox(Transform& parent, std::string name, Vector2 position, Vector2 size) {
    auto& box = GameObject::Create(std::move(name), &parent).AddComponent<RectTransform>();
    box.SetAnchorMin({0, 0.5f});
    box.SetAnchorMax({0, 0.5f});
    box.SetSizeDelta(size);
    box.SetAnchoredPosition(position);
    return box;
}

RectTransform& PaintBox(RectTransform& box, const Color& color) {
    box.gameObject().AddComponent<UIImage>().SetColor(color);
    return box;
}

/// A text that fills the box.
Text& AddCaption(RectTransform& box, std::string caption = "") {
    // A box 76 wide gets a caption with its middle at 38, which covers it from edge to edge.
    const Vector2 size = box.SizeDelta();
    auto& text = AddBox(box, "Text", {size.x / 2, 0}, size).gameObject().AddComponent<Text>();
    text.SetStyle(
        {.fontSize = 18, .alignment = TextAnchor::MiddleCenter, .verticalOverflow = VerticalWrapMode::Overflow});
    text.SetText(std::move(caption));
    // Otherwise the caption, which covers the whole box, would catch the clicks meant for the
    // button or field beneath.
    text.raycastTarget = false;
    return text;
}

// Turns a left edge into the middle that AddBox expects: `left` 20 and `width` 90 give 65, so the
// cell ends at 110, where the next one may begin.
RectTransform& AddCell(Transform& bar, std::string name, float left, float width) {
    constexpr float rowY = -34;
    constexpr float rowHeight = 34;
    return AddBox(bar, std::move(name), {left + width / 2, rowY}, {width, rowHeight});
}

template <class T>
T& AddCaptionedButton(Transform& bar, const std::string& caption, float left) {
    constexpr float width = 76;
    RectTransform& box = PaintBox(AddCell(bar, caption, left, width), editorControl);
    AddCaption(box, caption);
    return box.gameObject().AddComponent<T>();
}

InputField& AddTimeField(RectTransform& box) {
    auto& field = PaintBox(box, editorBackdrop).gameObject().AddComponent<InputField>();
    field.textComponent = &AddCaption(box);
    return field;
}

TSlider& AddTimeSlider(Transform& bar) {
    RectTransform& box = AddBox(bar, "Slider", {previewBarWidth / 2, 8}, {previewBarWidth, 24});
    RectTransform& track = AddBox(box, "Track", {previewBarWidth / 2, 0}, {EditorMng::trackLength, 12});
    PaintBox(track, editorControl);
    auto& slider = box.gameObject().AddComponent<TSlider>();
    // The handle's middle starts on the track's left end, because AddBox counts from the parent's
    // left edge.
    slider.SetHandleRect(&PaintBox(AddBox(track, "Handle", {0, 0}, {10, 12}), Color::white));
    return slider;
}

// The label's middle is at x 1 because the line is 2 wide. Its lower edge is at 28 - 12 = 16,
// which is also the line's top, 32 / 2, so the two touch.
GameObject& AddMarkerTemplate(Transform& bar) {
    RectTransform& marker = PaintBox(AddBox(bar, "Point", {0, 0}, {2, 32}), editorMarker);
    AddCaption(PaintBox(AddBox(marker, "Image", {1, 28}, {48, 24}), editorMarker));
    marker.gameObject().SetActive(false);
    return marker.gameObject();
}

void AddPreviewControls(Transform& scene, EditorMng& root) {
    GameObject& canvas = GameObject::Create("Canvas", &scene);
    // Switched off before anything is added, so that the controls are not active while half built,
    // before the fields of `root` point to them.
    canvas.SetActive(false);
    canvas.AddComponent<Canvas>();
    canvas.AddComponent<CanvasScaler>().referenceResolution = {1600, 900};

    RectTransform& bar = PaintBox(AddBox(canvas.transform(), "Preview", {0, 0}, {previewBarWidth, 120}), editorPanel);
    // AddBox tied the bar to the canvas's left edge; this moves the anchor to the bottom centre.
    // The position counts from the anchor: with its middle 100 up and a height of 120, the bar
    // covers 40 to 160.
    bar.SetAnchorMin({0.5f, 0});
    bar.SetAnchorMax({0.5f, 0});
    bar.SetAnchoredPosition({0, 100});

    root.slider = &AddTimeSlider(bar);
    root.pointPre = &AddMarkerTemplate(bar);
    root.chaterT = &AddCaption(AddCell(bar, "Chapter", 20, 90));
    root.levelT = &AddCaption(AddCell(bar, "Level", 110, 90));
    root.nowTimeT = &AddCaption(AddCell(bar, "Clock", 200, 220));
    root.input = &AddTimeField(AddCell(bar, "Time", 430, 90));
    root.btn = &AddCaptionedButton<TButton>(bar, "Jump", 526);
    root.startBtn = &AddCaptionedButton<Button>(bar, "Start", 622);
    root.stopBtn = &AddCaptionedButton<Button>(bar, "Stop", 704);
}

void AddOverviewCamera(Transform& scene) {
    auto& camera = GameObject::Create("Main Camera", &scene).AddComponent<Camera>();
    camera.backgroundColor = editorBackdrop;
    // Placed before it is aimed, as LookAt works from the position. The view drops 62 over 26
    // forward, about 67 degrees below the horizontal.
    camera.transform().SetPosition({0, 62, -40});
    camera.transform().LookAt({0, 0, -14});
}

void AddTower(EditorMng& root) {
    GameObject& tower = MeshFilter::CreatePrimitive(Primitive::Cylinder);
    tower.SetName("Tower");
    tower.transform().SetParent(&root.transform(), false);
    tower.transform().SetLocalScale(Vector3(2));
    // A world position, set after the parent: `false` above keeps the local values, so joining the
    // parent could still move the tower.
    tower.transform().SetPosition(root.towerPos);
}

} // namespace

EditorMng& BuildEditorScene(Transform& scene) {
    auto& root = GameObject::Create("EditorSpace", &scene).AddComponent<EditorMng>();
    AddTower(root);
    AddOverviewCamera(scene);
    AddPreviewControls(scene, root);
    return root;
}

} // namespace vorpel
