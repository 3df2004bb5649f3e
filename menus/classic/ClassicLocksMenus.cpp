/*
 * Builds the Locks page and the Ratings Locks page below it, each from a constant row table. The
 * Locks page is fixed once it is constructed. The ratings page asks the shared rating data in
 * Initialize whether a downloadable region can be used, drops its last row if not, and only then
 * lets the base class initialise and the remembered row be applied.
 */
#include "menus/classic/ClassicLocksMenus.h"

#include "core/persistent/PersistentData.h"
#include "facade/optionids/OptionTypes.h"
#include "facade/ruziriv/Settings.h"
#include "menus/classic/ClassicMainMenu.h"
#include "menus/system/MenuSystem.h"
#include "nonmenu/system/ConfirmMultiOptionDialog.h"
#include "nonmenu/system/NonMenuConstants.h"
#include "resources/strings/Strings.h"

namespace MenuSystem {

namespace {

using namespace OptionDatabase;
using enum ClassicRowKind;

// Pages of other areas and this family's PIN-change menu, by name.
constexpr RowTarget ChangePin {"MenuSystem::ChangePinMenu"};
constexpr RowTarget ChannelLock {"Channels::ChannelLockDialog"};

// The last number depends on the kind of row: an option type for the Value row, a PIN or
// confirmation type for the rows whose target serves several purposes, otherwise 0.
constexpr ClassicRow LocksRows[] = {
    {ClassicLocksMenu::RatingsLocksLine, &Strings::LocksMenuRatingsLocks, nullptr, Navigation,
     &ClassicRatingsLocksMenu::ClassOf, 0},
    {ClassicLocksMenu::ChannelLocksLine, &Strings::LocksMenuChannelLocks, nullptr, Dialog, ChannelLock, 0},
    {ClassicLocksMenu::FrontPanelLockLine, &Strings::LocksMenuFrontPanelLock, nullptr, Value, None,
     OPTION_TYPE_PANEL_LOCK},
    {ClassicLocksMenu::ChangePinLine, &Strings::SID_CHANGE_PIN, nullptr, Navigation, ChangePin,
     NonMenuSystem::ChangePinTypeChangePin},
    {ClassicLocksMenu::ResetLocksLine, &Strings::LocksMenuResetLocks, nullptr, Dialog,
     &NonMenuSystem::ConfirmMultiOptionDialog::ClassOf, NonMenuSystem::ConfirmTypeResetLocks},
};
static_assert(RowsInPlace(LocksRows, ClassicLocksMenu::LineCount, 1), "each row stands where its name says");

// The downloadable rating stands last, so taking it out does not shift the index of another row.
constexpr ClassicRow RatingsRows[] = {
    {ClassicRatingsLocksMenu::UnratedLine, &Strings::RatingLocksMenuBlockUnratedShows, nullptr, Value, None,
     OPTION_TYPE_BLOCK_UNRATED_CONTENT},
    {ClassicRatingsLocksMenu::USTVLine, &Strings::SID_USA_TV, nullptr, Dialog, "ParentalLocks::USTVRatingsDialog", 0},
    {ClassicRatingsLocksMenu::USMovieLine, &Strings::SID_USA_MOVIE, nullptr, Dialog,
     "ParentalLocks::USMovieRatingsDialog", 0},
    {ClassicRatingsLocksMenu::CanadianEnglishLine, &Strings::SID_CAN_ENGLISH, nullptr, Dialog,
     "ParentalLocks::CANEnglishRatingsDialog", 0},
    {ClassicRatingsLocksMenu::CanadianFrenchLine, &Strings::SID_CAN_FRENCH, nullptr, Dialog,
     "ParentalLocks::CANFrenchRatingsDialog", 0},
    {ClassicRatingsLocksMenu::DownloadableLine, &Strings::SID_DOWNLOADABLE_RATING, nullptr, Dialog,
     "ParentalLocks::RRTDimensionDialog", 0},
};
static_assert(RowsInPlace(RatingsRows, ClassicRatingsLocksMenu::LineCount, 1), "each row stands where its name says");

// True when the broadcaster's downloadable region is kept and has at least
// one dimension.
bool DownloadableRegionUsable()
{
    // Region 0 means that none is kept, and the rating data is then left untouched.
    const int32_t region = MainApp::PersistentData.Get()->GetInteger("RRTRegion");
    if (region == 0)
        return false;
    RuziRiv::DynamicRatingData* rating = MainApp::Settings().DynamicRating;
    // The region must be selected before GetRegionInfo, since the fields tested below are read for
    // that selection. The rating object belongs to the settings, so it stays on this region
    // afterwards.
    rating->SetRegionDimension(region, 0);
    rating->GetRegionInfo();
    return rating->RegionValid && rating->NumDimensions >= 1;
}

}  // namespace

ClassicLocksMenu::ClassicLocksMenu()
{
    BuildRows(LocksRows);
    OnSetFocusOnOpen(true);
    OnSetPrevState(&ClassicMainMenu::ClassOf());
    SetTitle(&Strings::MainMenuLocks);
}

ClassicRatingsLocksMenu::ClassicRatingsLocksMenu()
{
    BuildRows(RatingsRows);
    // The level is also the key under which Initialize asks the menu system for the remembered
    // row.
    OnSetMenuLevel(3);
    OnSetNeedAdjustCurrentItemIndex(true);
    OnSetPrevState(&ClassicLocksMenu::ClassOf());
    SetTitle(&Strings::MainMenuLocks, &Strings::LocksMenuRatingsLocks);
}

void ClassicRatingsLocksMenu::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    // Lives until the function returns, so it covers the removal of the row as well as the base
    // class's Initialize.
    Kit::NoCollection holding;
    const bool usable = DownloadableRegionUsable();
    if (MenuSystem* menus = Menus())
        OnSetCurrentItemIndex(menus->GetMenuIndex(OnGetMenuLevel()));
    if (!usable) {
        RemoveRow(Row(DownloadableLine));
        // With all six rows a remembered index of 6 is valid; after the removal five are left, 6 >
        // 5, and the first row is taken. An index from 1 to 5 stays as it is.
        if (OnGetCurrentItemIndex() > OnGetItemsNum())
            OnSetCurrentItemIndex(FirstItem);
    }
    ClassicSubMenu::Initialize(parameter);
    // Applied after the base class has initialised the final set of rows.
    ApplyCurrentItemIndex();
}

}  // namespace MenuSystem
