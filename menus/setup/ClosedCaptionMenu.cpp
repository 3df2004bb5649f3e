/*
 * Builds the caption page and decides which of its two lower rows can be used. RefreshGrayout
 * makes that choice from the settings object, once when the page opens and again whenever the
 * caption switch changes. With captions on, the current source and channel leave exactly one of
 * the two rows open.
 */
#include "menus/setup/ClosedCaptionMenu.h"

#include "facade/optionids/OptionTypes.h"
#include "facade/optionids/RuziRivOptionTypes.h"
#include "facade/ruziriv/Concerns.h"
#include "facade/wrapper/Wrapper.h"
#include "menus/rows/SubMenuItemValueSelect.h"
#include "menus/third/PageRows.h"
#include "platform/velk/VelkSource.h"
#include "resources/strings/Strings.h"
#include "resources/winids/WinIDs.h"

namespace MenuSystem {

namespace {

// The settings object's caption state while captions are off.
constexpr int32_t CaptionsOff = 2;

constexpr PageRow CaptionRows[] = {
    {ClosedCaptionMenu::ClosedCaptions, RowKind::Select, &Strings::SID_CLOSED_CAPTIONS,
     RuziRiv::OPTION_TYPE_CLOSED_CAPTION_STATE, nullptr},
    {ClosedCaptionMenu::AnalogCCMode, RowKind::Select, &Strings::SID_ANALOG_CC_MODE,
     OptionDatabase::OPTION_TYPE_BASIC_CC_MODE, nullptr},
    {ClosedCaptionMenu::DigitalCCSettings, RowKind::Link, &Strings::SID_DIGITAL_CC_SETTINGS, 0,
     "MenuSystem::DigitalCCMenu"},
};
static_assert(RowsInPlace(CaptionRows, ClosedCaptionMenu::RowCount), "each row stands where its name says");

}  // namespace

ClosedCaptionMenu::ClosedCaptionMenu()
{
    BuildRows(CaptionRows);
    // The rows must have been built before the switch can be connected.
    RowAt<SubMenuItemValueSelect>(ClosedCaptions)->OnValueChanged =
        Kit::SlotOf(this, &ClosedCaptionMenu::RefreshGrayout);
    OnSetWinID(WinIDs::WIN_ID_ClosedCaptionMenu);
    OnSetMenuLevel(5);
    OnSetPrevState(TargetClass("MenuSystem::TVSettingsMenu"));
    SetCaption(Strings::SID_CC_AND_AUDIO);
}

void ClosedCaptionMenu::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    ThirdMenu::Initialize(parameter);
    RefreshGrayout();
}

// Reads the caption state from the settings object and ignores the sender, so the switch's new
// value has to be stored there before this runs.
void ClosedCaptionMenu::RefreshGrayout(Kit::XObject*)
{
    ::Wrapper::Wrapper& settings = MainApp::Facade();
    if (settings.OnGetClosedCaptionState() == CaptionsOff) {
        RowAt(AnalogCCMode)->OnSetIsDisabled(true);
        RowAt(DigitalCCSettings)->OnSetIsDisabled(true);
        return;
    }
    // Digital needs a tuner source, a current channel and a digital channel number. Another input,
    // or a tuner without a channel, counts as not digital and opens the analog mode row.
    const int32_t type = settings.GetSourceType(settings.GetCurrentSource(0));
    bool digital = false;
    if (type == VELK_SOURCE_TYPE_RF_TUNER || type == VELK_SOURCE_TYPE_RF_DIGITAL) {
        Structures::VirtualChannel* channel = settings.GetCurrentChannel();
        digital = channel && settings.IsDigitalChannel(channel->Major, channel->Minor);
    }
    RowAt(AnalogCCMode)->OnSetIsDisabled(digital);
    RowAt(DigitalCCSettings)->OnSetIsDisabled(!digital);
}

}  // namespace MenuSystem
