#include "kit/views/TextFit.h"

#include <algorithm>
#include <cstring>
#include <string_view>
#include <vector>

#include "kit/core/Group.h"
#include "kit/core/Root.h"
#include "kit/graphics/Font.h"
#include "kit/graphics/FontEngine.h"
#include "kit/graphics/Utf16.h"
#include "kit/graphics/Painter.h"
#include "kit/views/MultilineText.h"

namespace Views {

namespace {

std::function<void(const std::string&)>& Reporter()
{
    static std::function<void(const std::string&)> reporter;
    return reporter;
}

// Set while a check draws views of its own, so that their texts check
// nothing then.
bool Checking = false;

// A glyph pixel counts from this coverage; a pixel drawn over it at least
// this opaque hides it.
constexpr uint8_t HalfAlpha = 0x80;
// A pane over a text hides it where its pixels are at least this opaque;
// through fainter ones the text can still be read.
constexpr uint8_t SolidAlpha = 0xC0;

// The kit's own classes say nothing about where a text is; their units are
// these.
bool IsKitClass(const Kit::Class& cls)
{
    const std::string_view name = cls.Name;
    for (std::string_view unit : {"Core::", "Views::", "Forms::", "Effects::"})
        if (name.starts_with(unit))
            return true;
    return false;
}

// The class of the nearest owner of `view` (or the view itself) that is not
// one of the kit's.
const Kit::Class& ScreenClassOf(Core::View* view)
{
    const Kit::Class* found = &view->GetClass();
    for (Core::View* at = view; at && IsKitClass(*found); at = at->OnGetOwner())
        found = &at->GetClass();
    return *found;
}

// True for a form of the kit's Forms unit (whose library builds on this one).
bool IsForm(Core::View* view)
{
    for (const Kit::Class* c = &view->GetClass(); c; c = c->Base())
        if (std::strcmp(c->Name, "Forms::Form") == 0)
            return true;
    return false;
}

// The outermost form `view` lies in, or null.
Core::View* OutermostFormOf(Core::View* view)
{
    Core::View* boundary = nullptr;
    for (Core::View* at = view->OnGetOwner(); at; at = at->OnGetOwner())
        if (IsForm(at))
            boundary = at;
    return boundary;
}

// Where a group's children lie on the screen: the screen position of its
// (0, 0), the area its owners and itself leave them, and the opacity they
// are drawn with. The screen's own edge is not part of it.
struct Placement {
    Kit::Point Origin;
    Kit::Rect Clip;
    uint32_t Opacity = 255;
};

Placement PlacementOf(Core::Group* group)
{
    std::vector<Core::Group*> chain;
    for (Core::Group* at = group; at; at = at->OnGetOwner())
        chain.push_back(at);
    Placement place {{0, 0}, {INT32_MIN / 2, INT32_MIN / 2, INT32_MAX / 2, INT32_MAX / 2}, 255};
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        const Kit::Rect bounds = (*it)->OnGetBounds().Offset(place.Origin);
        if (it != chain.rbegin())
            place.Clip = place.Clip.Intersect(bounds);
        place.Origin = bounds.Origin();
        place.Opacity = Graphics::MulDiv255(place.Opacity, static_cast<uint32_t>((*it)->OnGetOpacity()));
    }
    return place;
}

// The alpha of every pixel of `area` (screen coordinates) after `draw`
// painted into it, row by row.
class AlphaMap {
public:
    template <class Draw>
    AlphaMap(Kit::Rect area, Draw draw) : Area_(area)
    {
        std::vector<uint32_t> pixels(static_cast<size_t>(area.Width()) * static_cast<size_t>(area.Height()), 0u);
        {
            Graphics::Painter painter(
                Resources::PixelBuffer {pixels.data(), area.Width(), area.Height(), area.Width()});
            painter.Translate(-area.Left, -area.Top);
            painter.ClipTo(area);
            draw(painter);
        }
        Alpha_.resize(pixels.size());
        std::transform(pixels.begin(), pixels.end(), Alpha_.begin(),
                       [](uint32_t p) { return static_cast<uint8_t>(p >> 24); });
    }
    Kit::Rect Area() const { return Area_; }
    uint8_t At(int32_t x, int32_t y) const
    {
        return Alpha_[static_cast<size_t>(y - Area_.Top) * static_cast<size_t>(Area_.Width()) +
                      static_cast<size_t>(x - Area_.Left)];
    }

private:
    Kit::Rect Area_;
    std::vector<uint8_t> Alpha_;
};

// A view drawn after the text that may lie over it: where its owner's (0, 0)
// lies, the opacity it is drawn with, and the part of the screen that is in
// question.
struct Later {
    Core::View* View;
    Kit::Point Origin;
    uint8_t Opacity;
    Kit::Rect Part;
};

// True when `view` is a text beside `text` in the same owner that draws some
// of its characters again (a highlight of the character at a cursor): it
// shows those characters, it does not hide them.
bool RepeatsPartOf(Core::View* view, Text* text)
{
    auto* again = Kit::Cast<Text>(view);
    if (!again || again->OnGetOwner() != text->OnGetOwner())
        return false;
    const Kit::String repeated = again->OnGetString();
    const Kit::String whole = text->OnGetString();
    return !repeated.IsEmpty() && whole.View().find(repeated.View()) != std::string_view::npos;
}

// Every view of the tree drawn after `text` whose extent meets `area`
// (screen coordinates), in drawing order.
std::vector<Later> ViewsDrawnAfter(Text* text, Kit::Rect area)
{
    std::vector<Later> later;
    for (Core::View* node = text; node->OnGetOwner(); node = node->OnGetOwner()) {
        Core::Group* group = node->OnGetOwner();
        const Placement place = PlacementOf(group);
        for (int32_t i = group->IndexOfChild(node) + 1; i < group->ChildCount(); ++i) {
            Core::View* view = group->ChildAt(i);
            if (!view->OnGetVisible() || view->OnGetOpacity() == 0 || RepeatsPartOf(view, text))
                continue;
            const Kit::Rect part = view->GetExtent().Offset(place.Origin).Intersect(place.Clip).Intersect(area);
            if (part.IsEmpty())
                continue;
            const auto opacity = Graphics::MulDiv255(place.Opacity, static_cast<uint32_t>(view->OnGetOpacity()));
            later.push_back({view, place.Origin, static_cast<uint8_t>(opacity), part});
        }
    }
    return later;
}

void DrawLater(Graphics::Painter& painter, const Later& each)
{
    Graphics::Painter::Scope scope(painter);
    painter.ClipTo(each.Part);
    each.View->Draw(painter, each.Part, each.Origin, each.Opacity);
}

// The view that hides the `hidden` glyph pixels: `each` itself, or, for a
// group (a subsystem, a form), the child drawn last that hides one of them
// on its own, looked into in turn, so that the line names the screen that
// lies over the text and not a group around it. `shown` is the part of the
// screen in question.
Core::View* InnermostCover(const Later& each, const std::vector<Kit::Point>& hidden, Kit::Rect shown)
{
    auto* group = Kit::Cast<Core::Group>(each.View);
    if (!group)
        return each.View;
    const Kit::Rect bounds = group->OnGetBounds().Offset(each.Origin);
    const Kit::Rect inside = each.Part.Intersect(bounds);
    for (int32_t index = group->ChildCount() - 1; index >= 0; --index) {
        Core::View* child = group->ChildAt(index);
        if (!child || !child->OnGetVisible() || child->OnGetOpacity() == 0)
            continue;
        const Kit::Rect part = child->GetExtent().Offset(bounds.Origin()).Intersect(inside);
        if (part.IsEmpty())
            continue;
        const auto opacity = Graphics::MulDiv255(each.Opacity, static_cast<uint32_t>(child->OnGetOpacity()));
        const Later inner {child, bounds.Origin(), static_cast<uint8_t>(opacity), part};
        const AlphaMap one(shown, [&](Graphics::Painter& painter) { DrawLater(painter, inner); });
        for (const Kit::Point& at : hidden)
            if (part.Contains(at) && one.At(at.X, at.Y) >= HalfAlpha)
                return InnermostCover(inner, hidden, shown);
    }
    return each.View;
}

// True when `view` lies in `form` and neither it nor an owner inside the form
// is laid over the views before it (a pane or notice).
bool IsPlainPartOf(Core::View* view, Core::View* form)
{
    if (!form)
        return false;
    for (Core::View* at = view; at; at = at->OnGetOwner()) {
        if (at == form)
            return true;
        if (at->IsLaidOver())
            return false;
    }
    return false;
}

// True when `view` or one of its owners is laid over the views before it (a
// pane or notice).
bool LiesInPane(Core::View* view)
{
    for (Core::View* at = view; at; at = at->OnGetOwner())
        if (at->IsLaidOver())
            return true;
    return false;
}

// One line of the text: the rows of the screen its glyphs may take.
struct Band {
    int32_t Top, Bottom;
};

// A glyph pixel of the text as the check sorts it.
enum class Seen { Shown, Cut, Hidden };

TextCheck Cut(ClipKind kind, int32_t needs, int32_t has)
{
    return {kind, needs, has, nullptr};
}

// The check of the drawn glyphs: `ink` is where they are laid out, `keep`
// what Draw and the owners leave of them on the screen, `owners` what the
// owners leave of the view (the screen's edge aside).
TextCheck CheckGlyphs(Text* text, const Graphics::Font& font, const Placement& place, Kit::Rect ink, Kit::Rect keep,
                      Kit::Rect owners)
{
    // Glyphs may reach a little beyond the face's ascent and descent.
    const int32_t margin = std::max(2, font.Height() / 2);
    const Kit::Rect area {ink.Left - margin, ink.Top - margin, ink.Right + margin, ink.Bottom + margin};
    const Kit::Rect region =
        area.Intersect({owners.Left - margin, owners.Top - margin, owners.Right + margin, owners.Bottom + margin});
    const Kit::Rect shown = region.Intersect(keep);
    const std::vector<Later> later = shown.IsEmpty() ? std::vector<Later> {} : ViewsDrawnAfter(text, shown);
    // Nothing over it and room around its line: no glyph can be cut.
    if (later.empty() && keep.Contains(Kit::Rect {ink.Left - 2, ink.Top - 1, ink.Right + 2, ink.Bottom + 1}))
        return {};

    // The lines: one for a single line, each wrapped line otherwise.
    std::vector<Band> bands;
    auto* wrapped = Kit::Cast<MultilineText>(text);
    const int32_t lineHeight = font.Height();
    if (wrapped) {
        const int32_t pitch = std::max(1, wrapped->GetLinePitch());
        const auto count = static_cast<int32_t>(wrapped->GetLines().size());
        for (int32_t index = 0; index < count; ++index) {
            const int32_t top = ink.Top + index * pitch;
            if (top + lineHeight + margin <= region.Top)
                continue;
            if (top - margin >= region.Bottom)
                break;
            bands.push_back({index == 0 ? region.Top : top, index + 1 == count ? region.Bottom : top + pitch});
        }
    } else {
        bands.push_back({region.Top, region.Bottom});
    }
    if (bands.empty() || region.IsEmpty())
        return {};

    const AlphaMap glyphs(
        region, [&](Graphics::Painter& painter) { text->DrawGlyphs(painter, region, place.Origin, 0xFFFFFFFF); });
    const AlphaMap coverAlpha(shown.IsEmpty() ? Kit::Rect {} : shown, [&](Graphics::Painter& painter) {
        for (const Later& each : later)
            DrawLater(painter, each);
    });

    // A line wholly hidden under a pane or another form: the view that hides
    // the first such line, told when no line is cut or covered.
    Core::View* hiddenBy = nullptr;
    for (const Band& band : bands) {
        // The glyph pixels of the line, sorted; the rows and columns they
        // span; and whether its owners show any (a wrapped text's line
        // scrolled out of its page is not in question).
        size_t count[3] = {0, 0, 0};
        bool inOwners = false;
        Kit::Rect spans {INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN};
        std::vector<Kit::Point> hidden;
        for (int32_t y = std::max(band.Top, region.Top); y < std::min(band.Bottom, region.Bottom); ++y)
            for (int32_t x = region.Left; x < region.Right; ++x) {
                if (glyphs.At(x, y) < HalfAlpha)
                    continue;
                spans = {std::min(spans.Left, x), std::min(spans.Top, y), std::max(spans.Right, x + 1),
                         std::max(spans.Bottom, y + 1)};
                inOwners = inOwners || owners.Contains(Kit::Point {x, y});
                Seen seen = Seen::Shown;
                if (!keep.Contains(Kit::Point {x, y}))
                    seen = Seen::Cut;
                else if (!later.empty() && coverAlpha.At(x, y) >= HalfAlpha)
                    seen = Seen::Hidden;
                ++count[static_cast<int>(seen)];
                if (seen == Seen::Hidden)
                    hidden.push_back({x, y});
            }
        if (!inOwners)
            continue;
        if (count[static_cast<int>(Seen::Cut)] > 0) {
            // Cut at the top or bottom when a row of its glyphs is not kept,
            // else at a side. A single line's height is the face's.
            const Kit::Rect kept = spans.Intersect(keep);
            if (spans.Top < keep.Top || spans.Bottom > keep.Bottom) {
                const int32_t line = lineHeight + text->OnGetShadow();
                const int32_t lineTop = wrapped ? spans.Top : ink.Top;
                const Kit::Rect box {ink.Left, lineTop, ink.Right, lineTop + line};
                return Cut(ClipKind::Height, line, std::max(0, box.Intersect(keep).Height()));
            }
            return Cut(ClipKind::Width, ink.Width(), kept.IsEmpty() ? 0 : kept.Width());
        }
        if (hidden.empty())
            continue;
        // The first view drawn over a hidden glyph pixel names the cover: one
        // that hides it alone, else the first that reaches it at all.
        const Later* first = nullptr;
        const Later* alone = nullptr;
        bool plain = true;  // every view over the hidden pixels is a plain part of the text's form
        Core::View* form = OutermostFormOf(text);
        for (const Later& each : later) {
            const AlphaMap one(shown, [&](Graphics::Painter& painter) { DrawLater(painter, each); });
            bool reaches = false, hides = false;
            for (const Kit::Point& at : hidden) {
                const uint8_t alpha = one.At(at.X, at.Y);
                reaches = reaches || alpha > 0;
                hides = hides || alpha >= HalfAlpha;
            }
            if (!reaches)
                continue;
            if (!first)
                first = &each;
            if (!alone && hides)
                alone = &each;
            plain = plain && IsPlainPartOf(each.View, form);
        }
        // Wholly hidden: under a pane or another form, as it should be, or
        // not drawn at all where only its own form's views lie over it. A
        // pane that leaves more than a quarter of its glyph pixels under
        // faint pixels lets it be read through its body instead.
        Core::View* cover = alone ? InnermostCover(*alone, hidden, shown) : first ? first->View : nullptr;
        if (count[static_cast<int>(Seen::Shown)] == 0 && !plain) {
            const auto through = std::count_if(hidden.begin(), hidden.end(),
                                               [&](Kit::Point at) { return coverAlpha.At(at.X, at.Y) < SolidAlpha; });
            if (LiesInPane(cover) && static_cast<size_t>(through) * 4 > hidden.size())
                return {ClipKind::SeenThrough, 0, 0, cover};
            if (!hiddenBy)
                hiddenBy = cover;
            continue;
        }
        return {ClipKind::Covered, 0, 0, cover};
    }
    if (hiddenBy)
        return {ClipKind::Hidden, 0, 0, hiddenBy};
    return {};
}

// Checks the texts under `group` (its children's (0, 0) at `offset`, what
// its owners leave of it `clip`) whose part on the screen meets `area`.
void CheckIn(Core::Group* group, Kit::Rect clip, Kit::Point offset, Kit::Rect area,
             const std::function<void(Text*, const TextCheck&)>& visit)
{
    for (int32_t index = 0; index < group->ChildCount(); ++index) {
        Core::View* view = group->ChildAt(index);
        if (!view || !view->OnGetVisible() || view->OnGetOpacity() == 0)
            continue;
        const Kit::Rect bounds = view->OnGetBounds().Offset(offset);
        const Kit::Rect visible = view->GetExtent().Offset(offset).Intersect(clip);
        if (visible.IsEmpty() || !visible.Intersects(area))
            continue;
        if (auto* text = Kit::Cast<Text>(view))
            visit(text, CheckText(text));
        else if (auto* inner = Kit::Cast<Core::Group>(view))
            CheckIn(inner, visible.Intersect(bounds), {bounds.Left, bounds.Top}, area, visit);
    }
}

}  // namespace

TextCheck CheckText(Text* view)
{
    if (Checking || !view || view->OnGetString().IsEmpty())
        return {};
    const Graphics::Font* font =
        view->OnGetFont().Size > 0 ? Graphics::FontEngine::Instance().Get(view->OnGetFont()) : nullptr;
    if (!font || font->Height() <= 0)
        return {ClipKind::Unfonted, 0, 0, nullptr};

    // A character drawn as the face's missing-glyph box is not shown: the
    // text is as good as unfonted.
    const Kit::String text = view->OnGetString();
    const std::u16string_view string = text.View();
    for (std::size_t i = 0; i < string.size();)
        if (font->DrawsMissingBox(Graphics::NextCodePoint(string, i)))
            return {ClipKind::Unfonted, 0, 0, nullptr};

    // The text in its own box. One line from outside the set, too wide for
    // it, ends in the ellipsis as meant; its glyphs as drawn are checked on.
    const TextFit fit = view->GetFit();
    auto* wrapped = Kit::Cast<MultilineText>(view);
    if (fit.Clipped() && !(view->OnGetOutsideText() && !wrapped)) {
        bool broken = !wrapped;
        if (wrapped)
            for (const auto& line : wrapped->GetLines())
                broken = broken || line.BreaksWord;
        return Cut(broken ? ClipKind::Width : ClipKind::Height, fit.Needs, fit.Has);
    }

    // Its glyphs as drawn: what its box, its owners and the screen leave of
    // them, and what is drawn over them.
    Core::Group* owner = view->OnGetOwner();
    if (!owner)
        return {};
    const Placement place = PlacementOf(owner);
    const Kit::Rect bounds = view->OnGetBounds().Offset(place.Origin);
    const Kit::Rect owners = view->GetExtent().Offset(place.Origin).Intersect(place.Clip);
    const Kit::Rect ink = view->GetTextArea().Offset(place.Origin);
    if (owners.IsEmpty() || ink.IsEmpty())
        return {};
    // A single line's own form may slide in across the screen's edge, which
    // is a fault of the form's place if it stays there; a wrapped text's line
    // that its owners show must lie on the screen.
    Kit::Rect keep = owners;
    if (wrapped) {
        keep = keep.Intersect({0, 0, Core::Root::ScreenWidth, Core::Root::ScreenHeight});
    } else {
        const int32_t shadow = view->OnGetShadow();
        keep = keep.Intersect({bounds.Left, bounds.Top, bounds.Right - shadow, bounds.Bottom - shadow});
    }
    Checking = true;
    const TextCheck check = CheckGlyphs(view, *font, place, ink, keep, owners);
    Checking = false;
    return check;
}

void SetClippedTextReporter(std::function<void(const std::string& line)> reporter)
{
    Reporter() = std::move(reporter);
}

bool ClippedTextReporterSet()
{
    return static_cast<bool>(Reporter());
}

std::string DescribeClippedText(Text* view, const TextCheck& check)
{
    // One line each: line feeds in the text are shown as "\n", and a long
    // text (a page) by its beginning and "...".
    constexpr size_t Longest = 120;
    std::string text;
    const std::string whole = view->OnGetString().ToUtf8();
    for (size_t i = 0; i < whole.size(); ++i) {
        const bool starts = (static_cast<unsigned char>(whole[i]) & 0xC0) != 0x80;
        if (starts && text.size() >= Longest) {
            text += "...";
            break;
        }
        text += whole[i] == '\n' ? std::string("\\n") : std::string(1, whole[i]);
    }
    Core::View* owner = view->OnGetOwner();
    std::string line = "text clipped: " + std::string(ScreenClassOf(owner ? owner : view).Name) + " \"" + text + "\" ";
    if (check.Kind == ClipKind::Unfonted)
        return line + "unfonted";
    if (check.Kind == ClipKind::Covered || check.Kind == ClipKind::SeenThrough || check.Kind == ClipKind::Hidden)
        return line +
               (check.Kind == ClipKind::Covered       ? "covered by "
                : check.Kind == ClipKind::SeenThrough ? "seen through "
                                                      : "hidden under ") +
               (check.Cover ? std::string(ScreenClassOf(check.Cover).Name) + " (" + check.Cover->GetClass().Name + ")"
                            : std::string("?"));
    return line + "cut, " + (check.Kind == ClipKind::Height ? "height" : "width") + ": needs " +
           std::to_string(check.Needs) + " px, has " + std::to_string(check.Has) + " px";
}

void ReportClippedText(Text* view, const TextCheck& check)
{
    if (Reporter())
        Reporter()(DescribeClippedText(view, check));
}

int32_t CountClippedTexts(Core::Group* root, const std::function<void(Text*, const TextCheck&)>& report)
{
    int32_t count = 0;
    CheckTextsIn(root, {INT32_MIN / 2, INT32_MIN / 2, INT32_MAX / 2, INT32_MAX / 2},
                 [&](Text* text, const TextCheck& check) {
                     if (!check.Clipped())
                         return;
                     ++count;
                     if (report)
                         report(text, check);
                 });
    return count;
}

void CheckTextsIn(Core::Group* root, Kit::Rect area, const std::function<void(Text*, const TextCheck&)>& visit)
{
    if (root && root->OnGetVisible())
        CheckIn(root, root->OnGetBounds(), {root->OnGetBounds().Left, root->OnGetBounds().Top}, area, visit);
}

}  // namespace Views
