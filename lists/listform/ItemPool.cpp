/*
 * Creates a view's reusable cells once and afterwards only shows or hides them as the number of
 * items changes. BuildPool keeps each cell in the pool and hands it to the owner's add function;
 * ShowPoolItems touches only the cells between the old and the new count.
 */
#include "lists/listform/ItemPool.h"

namespace ListForm {

namespace {

Forms::Ctrl* NewPoolItem(const Kit::Class* itemClass, int32_t position, Kit::SlotValue onActivate,
                         Kit::SlotValue onFocus, Kit::SlotValue onUnfocus)
{
    auto* view = Kit::Cast<Forms::Ctrl>(itemClass ? itemClass->New() : nullptr);
    if (!view)
        return nullptr;
    // Only a KeyRoutingCtrl has these slots; any other control still joins the pool, but without
    // them.
    if (auto* row = Kit::Cast<Primitives::KeyRoutingCtrl>(view)) {
        row->OnActivate = onActivate;
        row->OnFocus = onFocus;
        row->OnUnfocus = onUnfocus;
    }
    view->OnSetTag(position);
    return view;
}

}  // namespace

void BuildPool(Kit::RefList<Forms::Ctrl>& pool, const Kit::Class* itemClass, int32_t size, Kit::SlotValue onActivate,
               Kit::SlotValue onFocus, Kit::SlotValue onUnfocus, const std::function<void(Forms::Ctrl*)>& add)
{
    for (int32_t position = 0; position < size; ++position)
        if (Forms::Ctrl* view = NewPoolItem(itemClass, position, onActivate, onFocus, onUnfocus)) {
            pool.Append(view);
            add(view);
        }
}

void ShowPoolItems(const Kit::RefList<Forms::Ctrl>& pool, int32_t previous, int32_t count)
{
    // At most one of the two loops runs. From 28 to 4 this one hides cells 27 down to 4; from 4 to
    // 28 the second shows 4 up to 27.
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
