#include "kit/views/TextFit.h"

#include <string_view>

#include "kit/core/Group.h"

namespace Views {

namespace {

std::function<void(const std::string&)>& Reporter()
{
    static std::function<void(const std::string&)> reporter;
    return reporter;
}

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

void CountIn(Core::Group* group, Kit::Rect clip, Kit::Point offset, int32_t& count,
             const std::function<void(Text*, TextFit)>& report)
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
            const TextFit fit = text->GetFit();
            if (fit.Clipped()) {
                ++count;
                if (report)
                    report(text, fit);
            }
        } else if (auto* inner = Kit::Cast<Core::Group>(view)) {
            CountIn(inner, visible.Intersect(bounds), {bounds.Left, bounds.Top}, count, report);
        }
    }
}

}  // namespace

void SetClippedTextReporter(std::function<void(const std::string& line)> reporter)
{
    Reporter() = std::move(reporter);
}

bool ClippedTextReporterSet()
{
    return static_cast<bool>(Reporter());
}

std::string DescribeClippedText(Text* view, TextFit fit)
{
    const Kit::Class* owner = &view->GetClass();
    for (Core::View* at = view->OnGetOwner(); at; at = at->OnGetOwner()) {
        owner = &at->GetClass();
        if (!IsKitClass(*owner))
            break;
    }
    // One line each: line feeds in the text are shown as "\n".
    std::string text;
    for (char c : view->OnGetString().ToUtf8())
        text += c == '\n' ? std::string("\\n") : std::string(1, c);
    return "text clipped: " + std::string(owner->Name) + " \"" + text + "\" needs " + std::to_string(fit.Needs) +
           " px, has " + std::to_string(fit.Has) + " px";
}

void ReportClippedText(Text* view, TextFit fit)
{
    if (Reporter())
        Reporter()(DescribeClippedText(view, fit));
}

int32_t CountClippedTexts(Core::Group* root, const std::function<void(Text*, TextFit)>& report)
{
    int32_t count = 0;
    if (root && root->OnGetVisible())
        CountIn(root, root->OnGetBounds(), {root->OnGetBounds().Left, root->OnGetBounds().Top}, count, report);
    return count;
}

}  // namespace Views
