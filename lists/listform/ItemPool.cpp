#include "lists/listform/ItemPool.h"

namespace ListForm {

Forms::Ctrl* NewPoolItem(const Kit::Class* itemClass, int32_t position, Kit::SlotValue onActivate,
                         Kit::SlotValue onFocus, Kit::SlotValue onUnfocus)
{
    auto* view = Kit::Cast<Forms::Ctrl>(itemClass ? itemClass->New() : nullptr);
    if (!view)
        return nullptr;
    if (auto* row = Kit::Cast<Primitives::KeyRoutingCtrl>(view)) {
        row->OnActivate = onActivate;
        row->OnFocus = onFocus;
        row->OnUnfocus = onUnfocus;
    }
    view->OnSetTag(position);
    return view;
}

void ShowPoolItems(const Kit::RefList<Forms::Ctrl>& pool, int32_t previous, int32_t count)
{
    for (int32_t position = previous - 1; position >= count; --position)
        if (Forms::Ctrl* view = pool[position]) {
            view->OnSetVisible(false);
            view->OnSetEnabled(false);
        }
    for (int32_t position = previous; position < count; ++position)
        if (Forms::Ctrl* view = pool[position]) {
            view->OnSetVisible(true);
            view->OnSetEnabled(true);
        }
}

}  // namespace ListForm
