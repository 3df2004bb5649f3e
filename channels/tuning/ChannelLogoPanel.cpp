/*
 * Shows a grid of logos with a hint line below it and leaves the choosing to the grid. The
 * constructor wires the grid's focus moves to the time-out and its exit to ExitSlot, then calls
 * Refresh to settle the layout. Initialize puts up the key help before it starts the grid, and
 * Close shuts the grid before the base class.
 */
#include "channels/tuning/ChannelLogoPanel.h"

#include "channels/tuning/ChannelEditLayout.h"
#include "core/primitives/KeyRoutingParameter.h"
#include "facade/optiondb/OptionDataClass.h"
#include "facade/ruziriv/HelpTexts.h"
#include "nonmenu/system/NonMenuConstants.h"
#include "resources/strings/Strings.h"
#include "resources/winids/WinIDs.h"

namespace Channels {

namespace {

// The hint keeps its spelling as the set has always shown it.
constexpr const char* HintText = "Use Select keys to find the disired logo. Press OK to select or EXIT to cancel.";
constexpr int32_t GridTop = 10;
constexpr int32_t GridLeft = 10;
// Covers the 5-pixel gap and the 48-pixel hint with one pixel to spare, so a taller hint needs a
// larger value here.
constexpr int32_t HintArea = 54;

}  // namespace

ChannelLogoPanel::ChannelLogoPanel()
{
    OnSetBounds({0, 0, 638, 450});
    OnSetFrameWidth(0);
    OnSetWinID(WinIDs::WIN_ID_ChannelLogoPanel);
    OnSetLayer(0x80);
    OnSetCaption("Logo Selection");
    // A first position only; Refresh moves the grid below the divider.
    LogoGrid->OnSetOrigin({GridLeft, GridTop});
    LogoGrid->FocusMove = Kit::SlotOf(this, &ChannelLogoPanel::ResetTimeout);
    LogoGrid->OnExit = Kit::SlotOf(this, &ChannelLogoPanel::ExitSlot);
    ChannelEdit::SetUpHint(InfoIcon, Separator, Hint, HintText);
    Add(LogoGrid);
    Add(InfoIcon);
    Add(Separator);
    Add(Hint);
    OnSetFocus(LogoGrid);
    ChannelLogoPanel::Refresh();
}

void ChannelLogoPanel::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    ZornWidgetClass::Initialize(parameter);
    // Without an owning system the help is skipped, but the grid is still initialized.
    if (::NonMenuSystem::NonMenuSystem* owner = OnGetNonMenuSystem())
        owner->UpdateHelp(::NonMenuSystem::HelpNavi | ::NonMenuSystem::HelpOk | ::NonMenuSystem::HelpReturn,
                          RuziRiv::HelpLabels(Strings::SID_SELECT, Strings::SID_ENTER, Strings::SID_BACK));
    LogoGrid->Initialize(Kit::New<Primitives::KeyRoutingParameter>(this));
}

void ChannelLogoPanel::Refresh()
{
    ZornWidgetClass::Refresh();
    const Kit::Point size = OnGetSize();
    const int32_t frame = FrameWidth;
    LogoGrid->OnSetOrigin({GridLeft, Divider->OnGetBounds().Bottom + GridTop});
    // The hint is measured up from the bottom edge: at height 450 and frame 0 the separator lies
    // at y 396 and the text runs from 401 to 449.
    ChannelEdit::PlaceHint(InfoIcon, Separator, Hint, size.X - frame, size.Y - frame - HintArea);
}

void ChannelLogoPanel::Close()
{
    LogoGrid->Close();
    ZornWidgetClass::Close();
}

void ChannelLogoPanel::ExitSlot(Kit::XObject*)
{
    ClearAll();
}

}  // namespace Channels
