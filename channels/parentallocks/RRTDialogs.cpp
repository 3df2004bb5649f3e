/*
 * Implements the two list dialogs for downloadable ratings: one lists the dimensions, the other
 * the levels of one dimension. Each initialises its list, shrinks itself to the rows found, and
 * makes room for a notice if there are none; Refresh then places list and notice under the
 * caption. A dimension's number travels between them as a UserRefInt payload: the level dialog
 * takes it on opening and hands it back on leaving, where it becomes the focused row.
 */
#include "channels/parentallocks/RRTDimensionDialog.h"
#include "channels/parentallocks/RRTLevelDialog.h"

#include "channels/ratinglists/RatingRegion.h"
#include "channels/ratinglists/RatingRowLayout.h"
#include "core/primitives/KeyRoutingParameter.h"
#include "core/subsystem/State.h"
#include "facade/ruziriv/UserRefInt.h"
#include "kit/runtime/ClassRegistry.h"
#include "kit/views/Align.h"
#include "resources/colors/Colors.h"
#include "resources/fonts/Fonts.h"
#include "resources/strings/Strings.h"

#include <algorithm>
#include <string>

namespace ParentalLocks {

namespace {

// The dialogs' list sits this far under the caption's divider.
constexpr int32_t ListGap = 6;
// The level dialog's notice keeps this far from its sides.
constexpr int32_t LevelNoticeMargin = 10;
// Both the level dialog's starting width and the least width it has when it shows the notice.
constexpr int32_t LevelDialogWidth = 288;

// The list at x = the frame width, under the caption's divider.
void PlaceList(NonMenuSystem::ZornWidgetClass* dialog, Core::View* list)
{
    // Only the position changes. A list of {30, 80, 320, 304} with frame width 0 and a divider
    // ending at 30 moves to {0, 36, 290, 260}.
    const Kit::Rect bounds = list->OnGetBounds();
    const int32_t x = dialog->OnGetFrameWidth();
    const int32_t y = dialog->Divider->OnGetBounds().Bottom + ListGap;
    list->OnSetBounds({x, y, x + bounds.Right - bounds.Left, y + bounds.Bottom - bounds.Top});
}

// The value a RuziRiv::UserRefInt payload carries; `otherwise` without one.
int32_t PayloadValue(Primitives::KeyRoutingParameter* parameter, int32_t otherwise)
{
    auto* box = Kit::Cast<RuziRiv::UserRefInt>(parameter ? parameter->Data.Get() : nullptr);
    return box ? box->Value : otherwise;
}

// The notice of a dialog without rating data, hidden until it is needed.
void SetUpEmptyText(Views::Text* text)
{
    text->OnSetFont(Fonts::MediumFont);
    text->OnSetColor(Colors::StandardTextColor);
    text->OnSetAlignH(Views::AlignCenter);
    text->OnSetAlignV(Views::AlignMiddle);
    // Taken in the language set when the dialog is constructed.
    text->OnSetString(Kit::String(Strings::NoDownloadableRatings.Get(Kit::GetLanguage())));
    text->OnSetVisible(false);
}

}  // namespace

RRTDimensionDialog::RRTDimensionDialog()
{
    OnSetBounds({0, 0, 358, 350});
    OnSetCaption(Kit::String(Strings::SID_DOWNLOADABLE_RATING.Get(Kit::GetLanguage())));
    OnSetFrameWidth(0);
    List->OnSetBounds({30, 80, 320, 304});
    Add(List);
    SetUpEmptyText(EmptyText);
    Add(EmptyText);
    OnSetFocus(List);
}

void RRTDimensionDialog::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    ZornWidgetClass::Initialize(parameter);
    OnSetPrevState(Kit::FindClass("MenuSystem::ClassicRatingsLocksMenu"));
    // Coming back from the level dialog, the payload is the dimension just visited, so its row
    // gets the focus; without a payload the index stays as it was. It is set before the list is
    // initialised.
    List->FocusIndex = PayloadValue(parameter, List->FocusIndex);
    List->Initialize(Kit::New<Primitives::KeyRoutingParameter>(this));
    // Needs the initialised list, since the height follows from its rows.
    ListForm::ShrinkToRows(List, FullHeight, ListForm::RatingRowHeight, this);
    const bool empty = List->OnGetItemNum() == 0;
    EmptyText->OnSetVisible(empty);
    if (empty) {
        const Kit::Rect bounds = OnGetBounds();
        // Adds one row's height and the list's interval below, as a list without rows leaves no
        // room for the notice.
        OnSetBounds({bounds.Left, bounds.Top, bounds.Right,
                     bounds.Bottom + List->OnGetItemInterval() + ListForm::RatingRowHeight});
    }
}

void RRTDimensionDialog::Refresh()
{
    ZornWidgetClass::Refresh();
    PlaceList(this, List);
    const Kit::Rect list = List->OnGetBounds();
    // The notice lies where the first row would be, with the same margin on the right as the list
    // has on the left.
    EmptyText->OnSetBounds({list.Left, list.Top, OnGetSize().X - list.Left, list.Top + ListForm::RatingRowHeight});
}

RRTLevelDialog::RRTLevelDialog()
{
    OnSetBounds({0, 0, LevelDialogWidth, 350});
    OnSetFrameWidth(0);
    OnSetPrevState(Kit::FindClass("ParentalLocks::RRTDimensionDialog"));
    List->OnSetBounds({30, 80, 320, 304});
    Add(List);
    SetUpEmptyText(EmptyText);
    Add(EmptyText);
    OnSetFocus(List);
}

void RRTLevelDialog::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    ZornWidgetClass::Initialize(parameter);
    Dimension = PayloadValue(parameter, Dimension);
    // Has to be set before the list's Initialize, so that it starts out with the right dimension.
    List->Dimension = Dimension;
    List->Initialize(Kit::New<Primitives::KeyRoutingParameter>(this));
    ListForm::ShrinkToRows(List, FullHeight, ListForm::ZornLevelRowHeight, this);
    const bool empty = List->OnGetItemNum() == 0;
    EmptyText->OnSetVisible(empty);
    if (empty) {
        // A row's room for the notice, and the dialog's full width for its
        // longest wording.
        const Kit::Rect bounds = OnGetBounds();
        // Widens a dialog that was shrunk too far: with Left 100 and Right 300 the right edge
        // becomes 388, while one already past that keeps its width.
        OnSetBounds({bounds.Left, bounds.Top, std::max(bounds.Right, bounds.Left + LevelDialogWidth),
                     bounds.Bottom + List->OnGetItemInterval() + ListForm::ZornLevelRowHeight});
    }

    // The caption: the dimension's name, or its number.
    RuziRiv::DynamicRatingData* rating = ListForm::RatingData();
    // The order counts: the region is selected first, then the dimension within it, and only after
    // GetDimensionInfo is DimensionName read.
    ListForm::SelectRatingRegion();
    rating->SetRegionDimension(rating->Region, Dimension);
    rating->GetDimensionInfo();
    Kit::String name = rating->DimensionName;
    // A dimension without a name is captioned by its number, such as "Dim 3".
    if (name.Length() == 0)
        name = Kit::String(("Dim " + std::to_string(Dimension)).c_str());
    OnSetCaption(name);
}

void RRTLevelDialog::Refresh()
{
    ZornWidgetClass::Refresh();
    PlaceList(this, List);
    // The narrow dialog lends the notice its whole width but a small margin.
    const Kit::Rect list = List->OnGetBounds();
    // At a width of 288 the notice runs from 10 to 278, whatever the list's own width.
    EmptyText->OnSetBounds(
        {LevelNoticeMargin, list.Top, OnGetSize().X - LevelNoticeMargin, list.Top + ListForm::ZornLevelRowHeight});
}

// Returns with the dimension as payload, so the dimension list can focus the row it was left from.
// The dialog closes in any case; without a non-menu system or a previous class no state follows.
void RRTLevelDialog::EnterPrevState()
{
    Kit::NoCollection holding;
    Close();
    NonMenuSystem::NonMenuSystem* owner = OnGetNonMenuSystem();
    const Kit::Class* previous = OnGetPrevState();
    if (!owner || !previous)
        return;
    owner->ChangeState(Kit::New<SubSystem::State>(previous, Kit::New<RuziRiv::UserRefInt>(Dimension, OriginTag())));
}

}  // namespace ParentalLocks
