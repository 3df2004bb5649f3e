#include "menus/classic/ClassicLocksMenus.h"

#include "core/persistent/PersistentData.h"
#include "facade/optionids/OptionTypes.h"
#include "facade/ruziriv/Settings.h"
#include "menus/classic/ClassicMainMenu.h"
#include "menus/system/MenuSystem.h"
#include "nonmenu/system/ConfirmMultiOptionDialog.h"
#include "nonmenu/system/NonMenuConstants.h"
#include "resources/strings/Strings.h"

#include <array>

namespace MenuSystem {

namespace {

using namespace OptionDatabase;
using enum RowKind;

// Pages of other areas and this family's PIN-change menu, by name.
constexpr RowTarget ChangePin {nullptr, "MenuSystem::ChangePinMenu"};
constexpr RowTarget ChannelLock {nullptr, "Channels::ChannelLockDialog"};

const std::array<RowEntry, 5> LocksRows {{
    {&Strings::LocksMenuRatingsLocks, nullptr, Navigation, {&ClassicRatingsLocksMenu::ClassOf}, 0},
    {&Strings::LocksMenuChannelLocks, nullptr, Dialog, ChannelLock, 0},
    {&Strings::LocksMenuFrontPanelLock, nullptr, Value, None, OPTION_TYPE_PANEL_LOCK},
    {&Strings::SID_CHANGE_PIN, nullptr, Navigation, ChangePin, NonMenuSystem::ChangePinTypeChangePin},
    {&Strings::LocksMenuResetLocks,
     nullptr,
     Dialog,
     {&NonMenuSystem::ConfirmMultiOptionDialog::ClassOf},
     NonMenuSystem::ConfirmTypeResetLocks},
}};

const std::array<RowEntry, 6> RatingsRows {{
    {&Strings::RatingLocksMenuBlockUnratedShows, nullptr, Value, None, OPTION_TYPE_BLOCK_UNRATED_CONTENT},
    {&Strings::SID_USA_TV, nullptr, Dialog, {nullptr, "ParentalLocks::USTVRatingsDialog"}, 0},
    {&Strings::SID_USA_MOVIE, nullptr, Dialog, {nullptr, "ParentalLocks::USMovieRatingsDialog"}, 0},
    {&Strings::SID_CAN_ENGLISH, nullptr, Dialog, {nullptr, "ParentalLocks::CANEnglishRatingsDialog"}, 0},
    {&Strings::SID_CAN_FRENCH, nullptr, Dialog, {nullptr, "ParentalLocks::CANFrenchRatingsDialog"}, 0},
    {&Strings::SID_DOWNLOADABLE_RATING, nullptr, Dialog, {nullptr, "ParentalLocks::RRTDimensionDialog"}, 0},
}};

// True when the broadcaster's downloadable region is kept and has at least
// one dimension.
bool DownloadableRegionUsable()
{
    const int32_t region = MainApp::PersistentData.Get()->GetInteger("RRTRegion");
    if (region == 0)
        return false;
    RuziRiv::DynamicRatingData* rating = MainApp::Settings().DynamicRating;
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
    OnSetMenuLevel(3);
    OnSetNeedAdjustCurrentItemIndex(true);
    OnSetPrevState(&ClassicLocksMenu::ClassOf());
    SetTitle(&Strings::MainMenuLocks, &Strings::LocksMenuRatingsLocks);
}

void ClassicRatingsLocksMenu::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    Kit::NoCollection holding;
    const bool usable = DownloadableRegionUsable();
    if (MenuSystem* menus = Menus())
        OnSetCurrentItemIndex(menus->GetMenuIndex(OnGetMenuLevel()));
    if (!usable) {
        RemoveRow(Row(DownloadableLine));
        if (OnGetCurrentItemIndex() > OnGetItemsNum())
            OnSetCurrentItemIndex(1);
    }
    ClassicSubMenu::Initialize(parameter);
    ApplyCurrentItemIndex();
}

}  // namespace MenuSystem
