#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "kit/views/Text.h"

namespace Core {
class Group;
}

// The overflow check of the text views: a text that does not show whole where
// it stands is reported once, when it is first drawn, to a reporter the
// program sets (headless runs print the line), and the views on screen can be
// counted.
namespace Views {

// Why a text does not show whole.
enum class ClipKind {
    None,
    // Wider than its box (it ends in the ellipsis), a word broken inside a
    // wrapped text, or a line cut at the side by an owner.
    Width,
    // Its box, or an owner, is shorter than the face's ascent plus descent (a
    // wrapped text: than its lines), so the tops of capitals or the
    // descenders are cut; or a line of a wrapped text that its owners show
    // falls outside its form or the screen.
    Height,
    // A view of its form drawn after it lies over some of its glyphs.
    Covered,
    // A pane or notice laid over it (Core::View::IsLaidOver) lets it be read
    // through its body.
    SeenThrough,
};

// What the check found for one text view.
struct TextCheck {
    ClipKind Kind = ClipKind::None;
    // Width and Height: the pixels the text needs and those it has.
    int32_t Needs = 0;
    int32_t Has = 0;
    // Covered and SeenThrough: the first view drawn over the glyphs.
    Core::View* Cover = nullptr;
    bool Clipped() const { return Kind != ClipKind::None; }
};

// Checks a text view where it stands: its own fit (Text::GetFit), the height
// of its line against its box, what its owners' bounds leave of it (a wrapped
// text: each line its owners show lies whole inside its form and the
// screen), and the views of its form (the outermost Forms::Form it lies in;
// the whole tree when it lies in none) drawn after it: one that puts an at
// least half opaque pixel on an at least half covered pixel of a glyph covers
// it. A view laid over it for a while (a pane or notice) hides it instead,
// unless more than a quarter of the glyph pixels under its body (at least
// half opaque) lie under pixels less than three quarters opaque, which lets
// the text be read through it.
// GUI thread only; a check made while another is drawing finds nothing.
TextCheck CheckText(Text* view);

// Sets where clipped texts are reported (an empty function: nowhere, the
// default). GUI thread only.
void SetClippedTextReporter(std::function<void(const std::string& line)> reporter);
bool ClippedTextReporterSet();

// Hands the reporter the line for `view`, one of
//   text clipped: <owner class> "<text>" width: needs W px, has B px
//   text clipped: <owner class> "<text>" height: needs H px, has B px
//   text clipped: <owner class> "<text>" covered by <owner class> (<view class>)
//   text clipped: <owner class> "<text>" seen through <owner class> (<view class>)
// The owner class is that of the nearest owner that is not one of the kit's
// own building blocks, so that the line names the screen or control.
void ReportClippedText(Text* view, const TextCheck& check);
std::string DescribeClippedText(Text* view, const TextCheck& check);

// The text views that would be drawn under `root` (visible themselves and
// in every owner, meeting their owners' bounds) that do not show whole; with
// `report`, each is handed to `report`.
int32_t CountClippedTexts(Core::Group* root, const std::function<void(Text*, const TextCheck&)>& report = {});

}  // namespace Views
