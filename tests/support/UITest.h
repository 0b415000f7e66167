#pragma once

#include "engine/render/Sprite.h"
#include "engine/toolkit/canvas/Canvas.h"
#include "support/EngineTest.h"

namespace vorpel {

/// Gives a fixture an overlay canvas, and a mouse and fingers. Positions are pixels from the screen's bottom left.
/// Each action takes a frame.
template <class Fixture>
class WithUI : public Fixture {
protected:
    using Fixture::Fixture;

    /// Made on first use.
    Canvas& TheCanvas() {
        if (!canvas) canvas = &TestWorld::Spawn<Canvas>("Canvas");
        return *canvas;
    }

    /// A new object with that component. `area` is measured from the bottom left of the parent, by default the canvas.
    template <class T>
    T& Add(const Rect& area, Transform* parent = nullptr, const std::string& name = "Object") {
        GameObject& object = GameObject::Create(name, parent ? parent : &TheCanvas().transform());
        auto& rect = object.AddComponent<RectTransform>();
        rect.SetAnchorMin(Vector2(0));
        rect.SetAnchorMax(Vector2(0));
        rect.SetOffsets(area.Min(), area.Max());
        return object.AddComponent<T>();
    }

    /// The same, but the component wakes only after `author` has set its fields, as one from a template does.
    template <class T, class Author>
    T& AddAuthored(const Rect& area, Transform* parent, const Author& author) {
        GameObject& object = Add<RectTransform>(area, parent).gameObject();
        object.SetActive(false);
        T& component = object.AddComponent<T>();
        author(component);
        object.SetActive(true);
        return component;
    }

    void MoveTo(Vector2 position) { Feed(MouseMoved{mouse = position}); }
    void Press(Vector2 position) { Feed(MouseButtonChanged{0, true, mouse = position}); }
    void Release() { Feed(MouseButtonChanged{0, false, mouse}); }

    void Click(Vector2 position) {
        Press(position);
        Release();
    }

    /// Presses, moves in even steps and releases.
    void Drag(Vector2 from, Vector2 to, int steps = 4) {
        Press(from);
        for (int i = 1; i <= steps; ++i) MoveTo(Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps)));
        Release();
    }

    void Finger(int id, TouchPhase phase, Vector2 position, float pressure = 1) {
        Feed(FingerChanged{id, phase, position, pressure});
    }

    void Feed(DisplayEvent event) {
        this->display->Feed(std::move(event));
        this->Frames();
    }

private:
    Ref<Canvas> canvas;
    Vector2 mouse;
};

using UITest = WithUI<EngineTest>;

/// A texture of these pixels, the bottom row first, that is not smoothed.
inline Ref<Texture2D> TextureOf(int width, int height, const std::vector<Color32>& pixels) {
    const Ref<Texture2D> texture = Make<Texture2D>(width, height);
    texture->SetPixels(pixels);
    texture->filterMode = FilterMode::Point;
    return texture;
}

inline Ref<Sprite> SpriteOf(const Ref<Texture2D>& texture) {
    return Sprite::Create(texture, Rect::Between({}, texture->Size()));
}

} // namespace vorpel
