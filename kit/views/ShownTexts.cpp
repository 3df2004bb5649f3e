/*
 * Walks the view tree depth first in child order and calls back for each text that has something
 * to show. Each level hands its children a narrower clip and a new origin.
 */
#include "kit/views/ShownTexts.h"

#include "kit/core/Group.h"

namespace Views {

namespace {

void VisitIn(Core::Group* group, Kit::Rect clip, Kit::Point offset, const std::function<void(Text*)>& visit)
{
    for (int32_t index = 0; index < group->ChildCount(); ++index) {
        Core::View* view = group->ChildAt(index);
        if (!view || !view->OnGetVisible() || view->OnGetOpacity() == 0)
            continue;
        const Kit::Rect bounds = view->OnGetBounds().Offset(offset);
        const Kit::Rect seen = view->GetExtent().Offset(offset).Intersect(clip);
        if (seen.IsEmpty())
            continue;
        if (auto* text = Kit::Cast<Text>(view)) {
            if (!text->OnGetString().IsEmpty())
                visit(text);
        } else if (auto* inner = Kit::Cast<Core::Group>(view)) {
            // Children count from the group's top-left corner, so a child at x 5 in a group at 100
            // lies at 105. They are clipped to its bounds, even where its extent is larger.
            VisitIn(inner, seen.Intersect(bounds), {bounds.Left, bounds.Top}, visit);
        }
    }
}

}  // namespace

void ForEachShownText(Core::Group* root, const std::function<void(Text*)>& visit)
{
    if (root && root->OnGetVisible())
        VisitIn(root, root->OnGetBounds(), {root->OnGetBounds().Left, root->OnGetBounds().Top}, visit);
}

}  // namespace Views
