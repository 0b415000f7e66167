/*
 * Works out which part of a text a label can show and converts between points and positions in the
 * text. `Show` lays out the whole text, lets `Scroll` choose a window of units or lines around the
 * focus, and lays out that window again as `part`. The other methods read these two layouts, so
 * they answer for the latest `Show`. Both layouts are in pixels, while callers use the label's
 * units, and positions in `part` count from `start`.
 */
#include "engine/toolkit/controls/InputView.h"

#include <algorithm>

#include "engine/base/Utf.h"

namespace vorpel {
namespace {

size_t LineOf(const TextGenerator& layout, size_t position) {
    const auto next = std::ranges::upper_bound(layout.Lines(), position, {}, &TextLine::start);
    return next - layout.Lines().begin() - 1;
}

/// The end of any line but the last is the start of the next, so a caret stops before its last unit.
size_t LastPosition(const TextGenerator& layout, size_t line) {
    return layout.Lines()[line].end - (line + 1 < layout.Lines().size());
}

// Steps over a unit once `x` is past the middle between its pen and the next. With pens at 0, 10
// and 20, an `x` of 14 gives position 1 and 16 gives 2.
size_t Nearest(const TextGenerator& layout, size_t line, float x) {
    const std::span<const TextQuad> quads = layout.Quads();
    size_t position = layout.Lines()[line].start;
    while (position < LastPosition(layout, line) && x > (quads[position].pen + quads[position + 1].pen) / 2) ++position;
    return position;
}

} // namespace

void InputView::Show(Text& label, std::u16string_view text, size_t focus, bool multiLine) {
    TextStyle style = label.Style();
    // Typed tags must show as plain characters, or the units of the text would no longer match
    // those of the layout.
    style.supportRichText = false;
    style.horizontalOverflow = multiLine ? HorizontalWrapMode::Wrap : HorizontalWrapMode::Overflow;
    style.verticalOverflow = VerticalWrapMode::Overflow;
    label.SetStyle(style);
    // Without a font nothing can be measured. The view is emptied, so no old positions remain, and
    // the label gets the whole text.
    if (!label.GetFont()) {
        *this = {};
        return label.SetText(ToUtf8(text));
    }

    const TextSettings settings = label.GetGenerationSettings(label.rectTransform().GetRect().Size());
    pixelsPerUnit = settings.pixelsPerUnit;
    whole.Populate(text, *label.GetFont(), settings);
    const std::span<const TextLine> lines = whole.Lines();
    std::vector<float> edges;
    if (multiLine) {
        // The tops fall from line to line, and negated they rise, as `Scroll` needs its edges to.
        for (const TextLine& line : lines) edges.push_back(-line.top);
        edges.push_back(edges.back() + lines.back().metrics.Height());
        Scroll(edges, LineOf(whole, focus), LineOf(whole, focus) + 1, settings.extents.y * pixelsPerUnit);
    } else {
        for (const TextQuad& quad : whole.Quads()) edges.push_back(quad.pen);
        Scroll(edges, focus, focus, settings.extents.x * pixelsPerUnit);
        // Starting on the second half of a surrogate pair would cut a character in two, so the
        // window starts after it.
        if (first < last && IsLowSurrogate(text[first])) ++first;
    }

    start = multiLine ? lines[first].start : first;
    std::u16string_view shown = text.substr(start, (multiLine ? lines[last - 1].end : last) - start);
    // The break that leads to a hidden line would give `part` an empty line of its own. At the
    // very end of the text it stays, since the caret can stand on the empty line after it.
    if (multiLine && last < lines.size() && shown.ends_with('\n')) shown.remove_suffix(1);
    part.Populate(shown, *label.GetFont(), settings);
    label.SetText(ToUtf8(shown));
}

/// `edges` has the start of each unit or line, and the end of the last.
void InputView::Scroll(std::span<const float> edges, size_t focusStart, size_t focusEnd, float room) {
    // `first` is kept from the last call, so the window moves only as far as it must. With edges
    // 0, 10, 20, 30, 40 and 50, room for 25 and the focus at 4, `first` goes from 0 to 2 and
    // `last` stays 4, as 50 - 20 is too wide. The loop that steps back fills room that becomes
    // free when text at the end is erased.
    first = std::min(first, focusStart);
    while (first < focusStart && edges[focusEnd] - edges[first] > room) ++first;
    while (first > 0 && edges.back() - edges[first - 1] <= room) --first;
    last = focusEnd;
    while (last + 1 < edges.size() && edges[last + 1] - edges[first] <= room) ++last;
}

size_t InputView::PositionAt(Vector2 point) const {
    const std::span<const TextLine> lines = part.Lines();
    if (lines.empty()) return 0;
    point *= pixelsPerUnit;
    size_t line = 0;
    while (line + 1 < lines.size() && point.y < lines[line + 1].top) ++line;

    const size_t position = Nearest(part, line, point.x);
    // With `start` at 5, a point left of the first shown unit gives 4, which the next `Show`
    // scrolls into view.
    if (position == 0 && start > 0 && point.x < part.Quads().front().pen) return start - 1;
    if (position == lines.back().end && point.x > part.Quads().back().pen) return start + position + 1;
    return start + position;
}

size_t InputView::PositionLinesAway(size_t position, int lineCount) const {
    // Also the way out when nothing has been laid out.
    if (position >= whole.Quads().size()) return position;
    const auto line = static_cast<std::ptrdiff_t>(LineOf(whole, position)) + lineCount;
    // Going up from the first line leads to the start of the text, and down from the last line to
    // its end.
    if (line < 0) return 0;
    if (line >= std::ssize(whole.Lines())) return whole.Lines().back().end;
    // Uses the whole layout, since the line aimed at may lie outside the part that shows.
    return Nearest(whole, line, whole.Quads()[position].pen);
}

std::vector<Rect> InputView::Cover(size_t from, size_t to) const {
    if (part.Lines().empty() || to < start) return {};
    // Positions before the part become 0 rather than wrapping round below zero. With `start` at 5,
    // the range 3 to 9 becomes 0 to 4.
    from = std::min(from - std::min(from, start), part.Lines().back().end);
    to = std::min(to - start, part.Lines().back().end);

    std::vector<Rect> areas;
    for (size_t index = LineOf(part, from); index <= LineOf(part, to); ++index) {
        const TextLine& line = part.Lines()[index];
        const float left = part.Quads()[std::max(from, line.start)].pen;
        // A range that goes on to the next line covers this one to its full width.
        const float right =
            to <= LastPosition(part, index) ? part.Quads()[to].pen : part.Quads()[line.start].pen + line.width;
        areas.push_back(Rect::Between(Vector2(left, line.top - line.metrics.Height()) / pixelsPerUnit,
                                      Vector2(right, line.top) / pixelsPerUnit));
    }
    return areas;
}

void InputMarks::OnPopulateMesh(VertexBuffer& vh) {
    // With no areas nothing is drawn, which is how the caret blinks off.
    for (const Rect& area : areas) vh.AddQuad(area, ToColor32(GetColor()), {});
}

} // namespace vorpel
