#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "kit/views/Text.h"

namespace Core {
class Group;
}

// The fit check of the text views: a text on screen counts as shown whole
// only where its own glyphs reach the frame. One that does not is reported
// once, when it is drawn, to a reporter the program sets (headless runs print
// the line), and the texts on screen can be counted.
namespace Views {

// Why a text does not show whole.
enum class ClipKind {
    None,
    // Cut: wider than its box (it ends in the ellipsis), a word broken inside
    // a wrapped text, or glyph pixels cut at the side by its box or an owner.
    Width,
    // Cut: a wrapped text's lines run past its box, or glyph pixels of a line
    // are cut at the top or bottom by its box, an owner or (a wrapped text's)
    // the screen's edge.
    Height,
    // Some of its glyphs lie under a view drawn after it (of its own form, a
    // pane, another form, the waiting circle), the others show.
    Covered,
    // It has no font, so nothing of it is drawn, or a character of it is
    // drawn as the font's missing-glyph box.
    Unfonted,
    // It lies wholly under a pane that lets it be read through its body,
    // muddling both.
    SeenThrough,
    // It lies wholly under a pane or another form drawn after it, as a
    // screen under a dialog does: not a fault of its own, so not clipped,
    // but the view that hides it is named, for a check of which form ought
    // to be on top.
    Hidden,
};

// What the check found for one text view.
struct TextCheck {
    ClipKind Kind = ClipKind::None;
    // Width and Height: the pixels the text needs and those it has.
    int32_t Needs = 0;
    int32_t Has = 0;
    // Covered, SeenThrough and Hidden: the first view drawn over one of the
    // hidden glyphs.
    Core::View* Cover = nullptr;
    bool Clipped() const { return Kind != ClipKind::None && Kind != ClipKind::Hidden; }
    bool Cut() const { return Kind == ClipKind::Width || Kind == ClipKind::Height; }
};

// Checks a text view where it stands, on its pixels. A text with a string
// but no font, or with a character its font draws as the missing-glyph box,
// is unfonted. Its own fit comes next (Text::GetFit: the ellipsis of a line
// too wide, a wrapped text's broken word or lines past its box); the
// ellipsis of one line from outside the set (Text::OutsideText) is meant.
// Then its glyphs are drawn alone, where Draw lays them out but uncut (a
// glyph pixel is one at least half covered): one cut by its box or its
// owners (a wrapped text: also by the screen's edge) is cut, height or width. Last, every view drawn after
// it, in the whole tree, is drawn over them: a glyph pixel under at least
// half opaque pixels is hidden. A text partly hidden is covered; one wholly
// hidden is hidden, as under a pane or another form, unless only views of its
// own form that are not panes (Core::View::IsLaidOver) hide it, or a pane
// leaves more than a quarter of its glyph pixels under pixels less than three
// quarters opaque, which lets it be read through (seen through). A wrapped
// text is a page its owner may scroll: these rules hold line by line for the
// lines its owners show.
// GUI thread only; a check made while another is drawing finds nothing.
TextCheck CheckText(Text* view);

// Sets where clipped texts are reported (an empty function: nowhere, the
// default). GUI thread only.
void SetClippedTextReporter(std::function<void(const std::string& line)> reporter);
bool ClippedTextReporterSet();

// Hands the reporter the line for `view`, one of
//   text clipped: <owner class> "<text>" cut, width: needs W px, has B px
//   text clipped: <owner class> "<text>" cut, height: needs H px, has B px
//   text clipped: <owner class> "<text>" covered by <owner class> (<view class>)
//   text clipped: <owner class> "<text>" seen through <owner class> (<view class>)
//   text clipped: <owner class> "<text>" hidden under <owner class> (<view class>)
//   text clipped: <owner class> "<text>" unfonted
// The owner class is that of the nearest owner that is not one of the kit's
// own building blocks, so that the line names the screen or control; a long
// text (a page) is given by its beginning and "...".
void ReportClippedText(Text* view, const TextCheck& check);
std::string DescribeClippedText(Text* view, const TextCheck& check);

// The text views that would be drawn under `root` (visible themselves and
// in every owner, meeting their owners' bounds, with a string) that do not
// show whole; with `report`, each is handed to `report`.
int32_t CountClippedTexts(Core::Group* root, const std::function<void(Text*, const TextCheck&)>& report = {});

// Checks every text view that would be drawn under `root` whose part on the
// screen meets `area` (screen coordinates), and hands each to `visit` with
// what its check found, whole ones too.
void CheckTextsIn(Core::Group* root, Kit::Rect area, const std::function<void(Text*, const TextCheck&)>& visit);

}  // namespace Views
