#pragma once

#include "engine/toolkit/graphics/Text.h"

namespace vorpel {

/// The part of an input field's text that fits its label, and where the units of that part lie. Positions count in
/// the whole text; points and rectangles are in the label's space.
class InputView {
public:
    /// Gives the label as much of `text` as it can show, scrolled no further than it takes to see `focus`.
    void Show(Text& label, std::u16string_view text, size_t focus, bool multiLine);

    /// The position nearest to a point. Beyond the part that shows it is one step further on, so that a drag scrolls.
    size_t PositionAt(Vector2 point) const;

    /// The position straight below, or above, on another line.
    size_t PositionLinesAway(size_t position, int lineCount) const;

    /// A rectangle for each line that the positions reach over; without width where they are equal.
    std::vector<Rect> Cover(size_t from, size_t to) const;

private:
    void Scroll(std::span<const float> edges, size_t focusStart, size_t focusEnd, float room);

    TextGenerator whole;
    TextGenerator part;
    size_t first = 0; ///< With `last`, the units that show or, of a text of many lines, the lines.
    size_t last = 0;
    size_t start = 0; ///< The first unit that shows.
    float pixelsPerUnit = 1;
};

/// Draws the caret or the selection over the label of an input field.
class InputMarks : public Graphic {
public:
    void Show(std::vector<Rect> newAreas) { ChangeMesh(areas, newAreas); }

protected:
    void OnPopulateMesh(VertexBuffer& vh) override;

private:
    std::vector<Rect> areas;
};

} // namespace vorpel
