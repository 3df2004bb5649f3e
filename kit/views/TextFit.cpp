#include "kit/views/TextFit.h"

#include <algorithm>
#include <cstring>
#include <string_view>
#include <vector>

#include "kit/core/Group.h"
#include "kit/core/Root.h"
#include "kit/graphics/Font.h"
#include "kit/graphics/FontEngine.h"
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

// A glyph pixel counts from this coverage, a covering pixel from this alpha.
constexpr uint32_t HalfAlpha = 0x80;
// A pane laid over a text hides it from this alpha on (the backdrop rule's
// solid body, kit/graphics/Backdrop.h).
constexpr uint32_t SolidAlpha = 0xC0;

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

// Where a group's children lie on the screen: the screen position of its
// (0, 0), the area its owners and itself leave them, and the opacity they
// are drawn with. The screen's own edge does not count: a form slides in
// across it, and one left outside the screen is a fault of its place, not of
// its texts.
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

// The alpha of every pixel of `area` after `draw` painted into it.
template <class Draw>
std::vector<uint8_t> AlphaOf(Kit::Rect area, Draw draw)
{
    std::vector<uint32_t> pixels(static_cast<size_t>(area.Width()) * static_cast<size_t>(area.Height()), 0u);
    {
        Graphics::Painter painter(Resources::PixelBuffer {pixels.data(), area.Width(), area.Height(), area.Width()});
        painter.Translate(-area.Left, -area.Top);
        painter.ClipTo(area);
        draw(painter);
    }
    std::vector<uint8_t> alpha(pixels.size());
    std::transform(pixels.begin(), pixels.end(), alpha.begin(),
                   [](uint32_t p) { return static_cast<uint8_t>(p >> 24); });
    return alpha;
}

// A view drawn after the text that may lie over it: the group it is drawn
// in and the part of the screen that is in question.
struct Later {
    Core::View* View;
    Placement Place;
    Kit::Rect Part;
};

TextCheck Cut(ClipKind kind, int32_t needs, int32_t has)
{
    return {kind, needs, has, nullptr};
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

// What lies over a text: the view and how.
struct Cover {
    Core::View* View = nullptr;
    ClipKind Kind = ClipKind::None;
};

// The first view of the text's form, drawn after the text, that lies over
// one of its glyphs inside `ink` (screen coordinates), or a pane laid over
// it that lets it be read through its body; none when nothing does.
Cover CoverOf(Text* text, const Placement& place, Kit::Rect ink)
{
    Core::View* boundary = OutermostFormOf(text);
    std::vector<Later> later;
    for (Core::View* node = text; node != boundary && node->OnGetOwner(); node = node->OnGetOwner()) {
        Core::Group* group = node->OnGetOwner();
        const Placement inGroup = node == text ? place : PlacementOf(group);
        for (int32_t i = group->IndexOfChild(node) + 1; i < group->ChildCount(); ++i) {
            Core::View* view = group->ChildAt(i);
            if (!view->OnGetVisible() || view->OnGetOpacity() == 0)
                continue;
            const Kit::Rect part = view->GetExtent().Offset(inGroup.Origin).Intersect(inGroup.Clip).Intersect(ink);
            if (!part.IsEmpty())
                later.push_back({view, inGroup, part});
        }
    }
    if (later.empty())
        return {};
    const std::vector<uint8_t> glyphs =
        AlphaOf(ink, [&](Graphics::Painter& painter) { text->Draw(painter, ink, place.Origin, 255); });
    for (const Later& each : later) {
        const std::vector<uint8_t> cover = AlphaOf(ink, [&](Graphics::Painter& painter) {
            Graphics::Painter::Scope scope(painter);
            painter.ClipTo(each.Part);
            const auto opacity =
                Graphics::MulDiv255(each.Place.Opacity, static_cast<uint32_t>(each.View->OnGetOpacity()));
            each.View->Draw(painter, each.Part, each.Place.Origin, static_cast<uint8_t>(opacity));
        });
        if (each.View->IsLaidOver()) {
            // A pane hides what it lies over, unless the text reads through
            // its body (its faint edges and shadow only soften a text's end).
            size_t under = 0, through = 0;
            for (size_t i = 0; i < glyphs.size(); ++i)
                if (glyphs[i] >= HalfAlpha && cover[i] >= HalfAlpha) {
                    ++under;
                    through += cover[i] < SolidAlpha ? 1 : 0;
                }
            if (through * 4 > under)
                return {each.View, ClipKind::SeenThrough};
            continue;
        }
        for (size_t i = 0; i < glyphs.size(); ++i)
            if (glyphs[i] >= HalfAlpha && cover[i] >= HalfAlpha)
                return {each.View, ClipKind::Covered};
    }
    return {};
}

// The first line of a wrapped text that its owners show, at least in part,
// but that does not lie whole inside its form and the screen: its height and
// what of it does. `ink` is the block of lines, `visible` what the owners
// leave of the view, both on the screen.
TextCheck LineOutside(MultilineText* text, const Graphics::Font& font, Kit::Rect ink, Kit::Rect visible)
{
    Kit::Rect frame {0, 0, Core::Root::ScreenWidth, Core::Root::ScreenHeight};
    if (Core::View* form = OutermostFormOf(text)) {
        const Kit::Point origin = form->OnGetOwner() ? PlacementOf(form->OnGetOwner()).Origin : Kit::Point {0, 0};
        frame = frame.Intersect(form->OnGetBounds().Offset(origin));
    }
    const int32_t pitch = text->GetLinePitch();
    const int32_t height = font.Height() + text->OnGetShadow();
    const auto count = static_cast<int32_t>(text->GetLines().size());
    for (int32_t index = 0; index < count; ++index) {
        const Kit::Rect line {ink.Left, ink.Top + index * pitch, ink.Right, ink.Top + index * pitch + height};
        if (line.Intersect(visible).IsEmpty())
            continue;
        const Kit::Rect kept = line.Intersect(frame);
        if (kept.Top != line.Top || kept.Bottom != line.Bottom || kept.Left != line.Left || kept.Right != line.Right)
            return Cut(ClipKind::Height, height, kept.IsEmpty() ? 0 : kept.Height());
    }
    return {};
}

void CountIn(Core::Group* group, Kit::Rect clip, Kit::Point offset, int32_t& count,
             const std::function<void(Text*, const TextCheck&)>& report)
{
    for (int32_t index = 0; index < group->ChildCount(); ++index) {
        Core::View* view = group->ChildAt(index);
        if (!view || !view->OnGetVisible() || view->OnGetOpacity() == 0)
            continue;
        const Kit::Rect bounds = view->OnGetBounds().Offset(offset);
        const Kit::Rect visible = view->GetExtent().Offset(offset).Intersect(clip);
        if (visible.IsEmpty())
            continue;
        if (auto* text = Kit::Cast<Text>(view)) {
            const TextCheck check = CheckText(text);
            if (check.Clipped()) {
                ++count;
                if (report)
                    report(text, check);
            }
        } else if (auto* inner = Kit::Cast<Core::Group>(view)) {
            CountIn(inner, visible.Intersect(bounds), {bounds.Left, bounds.Top}, count, report);
        }
    }
}

}  // namespace

TextCheck CheckText(Text* view)
{
    if (Checking || !view || view->OnGetString().IsEmpty() || view->OnGetFont().Size <= 0)
        return {};
    const Graphics::Font* font = Graphics::FontEngine::Instance().Get(view->OnGetFont());
    if (!font || font->Height() <= 0)
        return {};
    const Kit::Rect bounds = view->OnGetBounds();

    // The text in its own box.
    const TextFit fit = view->GetFit();
    if (auto* wrapped = Kit::Cast<MultilineText>(view)) {
        if (fit.Clipped()) {
            const auto& lines = wrapped->GetLines();
            const bool broken =
                std::any_of(lines.begin(), lines.end(), [](const auto& line) { return line.BreaksWord; });
            return Cut(broken ? ClipKind::Width : ClipKind::Height, fit.Needs, fit.Has);
        }
    } else {
        if (fit.Clipped())
            return Cut(ClipKind::Width, fit.Needs, fit.Has);
        const int32_t height = font->Height() + view->OnGetShadow();
        if (height > bounds.Height())
            return Cut(ClipKind::Height, height, bounds.Height());
    }

    // What its owners leave of it (a wrapped text is a page that its owner
    // may scroll: it counts only for what it covers).
    Core::Group* owner = view->OnGetOwner();
    if (!owner)
        return {};
    const Placement place = PlacementOf(owner);
    const Kit::Rect visible = view->GetExtent().Offset(place.Origin).Intersect(place.Clip);
    const Kit::Rect ink = view->GetTextArea().Offset(place.Origin);
    if (visible.IsEmpty() || ink.IsEmpty())
        return {};
    const Kit::Rect shown = ink.Intersect(visible);
    auto* wrapped = Kit::Cast<MultilineText>(view);
    if (wrapped)
        if (const TextCheck outside = LineOutside(wrapped, *font, ink, visible); outside.Clipped())
            return outside;
    if (!wrapped && (ink.Top < visible.Top || ink.Bottom > visible.Bottom))
        return Cut(ClipKind::Height, ink.Height(), shown.Height());
    if (!wrapped && (ink.Left < visible.Left || ink.Right > visible.Right))
        return Cut(ClipKind::Width, ink.Width(), shown.Width());

    // What is drawn over it.
    Checking = true;
    const Cover cover = shown.IsEmpty() ? Cover {} : CoverOf(view, place, shown);
    Checking = false;
    if (cover.View)
        return {cover.Kind, 0, 0, cover.View};
    return {};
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
    // One line each: line feeds in the text are shown as "\n".
    std::string text;
    for (char c : view->OnGetString().ToUtf8())
        text += c == '\n' ? std::string("\\n") : std::string(1, c);
    Core::View* owner = view->OnGetOwner();
    std::string line = "text clipped: " + std::string(ScreenClassOf(owner ? owner : view).Name) + " \"" + text + "\" ";
    if ((check.Kind == ClipKind::Covered || check.Kind == ClipKind::SeenThrough) && check.Cover)
        return line + (check.Kind == ClipKind::Covered ? "covered by " : "seen through ") +
               ScreenClassOf(check.Cover).Name + " (" + check.Cover->GetClass().Name + ")";
    return line + (check.Kind == ClipKind::Height ? "height" : "width") + ": needs " + std::to_string(check.Needs) +
           " px, has " + std::to_string(check.Has) + " px";
}

void ReportClippedText(Text* view, const TextCheck& check)
{
    if (Reporter())
        Reporter()(DescribeClippedText(view, check));
}

int32_t CountClippedTexts(Core::Group* root, const std::function<void(Text*, const TextCheck&)>& report)
{
    int32_t count = 0;
    if (root && root->OnGetVisible())
        CountIn(root, root->OnGetBounds(), {root->OnGetBounds().Left, root->OnGetBounds().Top}, count, report);
    return count;
}

}  // namespace Views
