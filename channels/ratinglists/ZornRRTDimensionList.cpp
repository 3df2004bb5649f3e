/*
 * Lists the dimensions of the downloaded region and opens the level dialog for the one activated.
 * Starting the list reloads the edited copy, counts the rows through SelectRatingRegion and fits
 * the height; the data source then builds each row from its index. Activation passes the row's
 * dimension on in a new subsystem state.
 */
#include "channels/ratinglists/ZornRRTDimensionList.h"

#include "channels/ratinglists/RRTLevelList.h"
#include "channels/ratinglists/RatingRegion.h"
#include "channels/ratinglists/RatingRowLayout.h"
#include "channels/ratinglists/ZornRRTDimensionItem.h"
#include "core/structures/MessageIds.h"
#include "core/subsystem/State.h"
#include "facade/ruziriv/UserRefInt.h"
#include "kit/runtime/ClassRegistry.h"
#include "lists/listform/OptionList.h"
#include "nonmenu/system/WidgetClass.h"

namespace ListForm {

namespace {

// The dialogs of the parental-lock subsystem, known by name.
constexpr const char* DimensionDialog = "ParentalLocks::RRTDimensionDialog";
constexpr const char* LevelDialog = "ParentalLocks::RRTLevelDialog";

}  // namespace

ZornRRTDimensionList::ZornRRTDimensionList()
{
    OnSetBounds({0, 0, 290, FullHeight});
    OnSetItemClass(&ZornRRTDimensionItem::ClassOf());
    // Eight rows of 28 pixels fill FullHeight exactly: 8 * 28 = 224.
    MaxItemNum = 8;
    OnSetItemXOffset(20);
    OnSetWrapAround(false);
    OnActivateOption = Kit::SlotOf(this, &ZornRRTDimensionList::DoActivate);
    SetUpArrows(this, UpArrow, DownArrow);
}

void ZornRRTDimensionList::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    // Comes before the base start, so that the region is selected and the copy is fresh when rows
    // are counted and built.
    LoadRatingCopy();
    ListClass::Initialize(parameter);
    ShrinkToRows(this, FullHeight, RatingRowHeight);
}

void ZornRRTDimensionList::Refresh()
{
    ListClass::Refresh();
    PlaceArrows(this, UpArrow, DownArrow);
}

int32_t ZornRRTDimensionList::GetItemsNum(Primitives::KeyRoutingParameter*)
{
    return SelectRatingRegion();
}

int32_t ZornRRTDimensionList::GetFocusItemIndex()
{
    return FocusIndex;
}

void ZornRRTDimensionList::DoActivate(Kit::XObject* sender)
{
    auto* row = Kit::Cast<ZornRRTDimensionItem>(sender);
    const Kit::Class* dimensionDialog = Kit::FindClass(DimensionDialog);
    const Kit::Class* levelDialog = Kit::FindClass(LevelDialog);
    // The classes are looked up by name and may be null, so they are tested before IsA
    // dereferences one. Under a parent of another kind, activation does nothing.
    auto* dialog = Kit::Cast<NonMenuSystem::WidgetClass>(OnGetParent());
    if (!row || !dialog || !dimensionDialog || !levelDialog || !dialog->GetClass().IsA(*dimensionDialog))
        return;
    NonMenuSystem::NonMenuSystem* subsystem = dialog->OnGetNonMenuSystem();
    if (!subsystem)
        return;
    const int32_t origin =
        dialog->OnGetMenuTriggered() ? Constants::MSG_FROM_MENUSYSTEM : Constants::MSG_FROM_NONMENUSYSTEM;
    auto* state = Kit::New<SubSystem::State>(levelDialog, Kit::New<RuziRiv::UserRefInt>(row->Dimension, origin));
    // Names the dimension dialog as the state to go back to from the level dialog.
    state->PrevState = dimensionDialog;
    subsystem->ChangeState(state);
}

Kit::XObject* ListDataSource::GetZornRRTDimensionItemData(int32_t index)
{
    // The row index is the dimension number itself, and the region must already be selected.
    return NewDimensionCourier(index);
}

}  // namespace ListForm
