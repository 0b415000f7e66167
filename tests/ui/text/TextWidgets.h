#pragma once

#include "support/TextFonts.h"
#include "support/UITest.h"
#include "ui/text/TText.h"

namespace vorpel {

template <class Fixture>
class WithTexts : public WithUI<Fixture> {
protected:
    /// A widget in the block font, the script's `text`. Its origin is its top left corner, at (100, 500) of the screen.
    template <class T = TText>
    T& AddText(Vector2 size = {100, 100}) {
        T& text = this->template Add<T>({100, 500 - size.y, size.x, size.y});
        text.rectTransform().SetPivot({0, 1});
        text.rectTransform().SetAnchoredPosition({100, 500});
        text.SetFont(BlockFont());
        text.SetStyle({.fontSize = 10});
        this->SetGlobal("text", text);
        this->SetGlobal("sdf", BlockSDFFont());
        return text;
    }

    /// Runs a frame, and gives the box of each quad of the mesh.
    std::vector<Rect> Quads(const Graphic& text) {
        this->Frames();
        const Geometry& mesh = text.GetBuilt().mesh;
        std::vector<Rect> boxes;
        for (size_t i = 0; i < GlyphRows::GlyphCount(mesh); ++i) boxes.push_back(*GlyphRows::Bounds(mesh, i, i + 1));
        return boxes;
    }

    static Rect Block(float pen, float top = 0) { return {pen + 1, top - 8, 8, 8}; }
};

using TextWidgetTest = WithTexts<EngineTest>;

} // namespace vorpel
