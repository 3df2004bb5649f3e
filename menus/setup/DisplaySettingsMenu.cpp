/*
 * Builds the display settings page and greys the rows that the current source, channel and view
 * mode do not allow. Initialize judges the picture position and PC rows once, after the base has
 * set the page up. RefreshGrayout handles the tie between auto aspect and 4:3 stretch, both at
 * opening and on each change of auto aspect, and leaves the other two rows alone.
 */
#include "menus/setup/DisplaySettingsMenu.h"

#include "core/events/MiddlewareEvents.h"
#include "facade/optionids/OptionTypes.h"
#include "facade/ruziriv/EventAgent.h"
#include "facade/ruziriv/Settings.h"
#include "menus/rows/SubMenuItemValueSelect.h"
#include "menus/third/PageRows.h"
#include "platform/velk/VelkSource.h"
#include "resources/strings/Strings.h"
#include "resources/winids/WinIDs.h"

namespace MenuSystem {

namespace {

// The view modes whose picture can be moved.
constexpr int32_t MovableViewModeFirst = 3;
constexpr int32_t MovableViewModeLast = 4;

constexpr PageRow DisplayRows[] = {
    {DisplaySettingsMenu::AutoAspect, RowKind::Select, &Strings::SID_AUTO_ASPECT,
     OptionDatabase::OPTION_TYPE_AUTO_ASPECT, nullptr},
    {DisplaySettingsMenu::Stretch43, RowKind::Select, &Strings::SID_4_3_STRETCH,
     OptionDatabase::OPTION_TYPE_4_3_STRETCH, nullptr},
    {DisplaySettingsMenu::PicturePosition, RowKind::Link, &Strings::SID_PIC_POSITION, 0,
     "MenuSystem::PicturePositionMenu"},
    {DisplaySettingsMenu::PCSettings, RowKind::Link, &Strings::SID_PC_SETTINGS, 0, "MenuSystem::PCSettingsMenu"},
};
static_assert(RowsInPlace(DisplayRows, DisplaySettingsMenu::RowCount), "each row stands where its name says");

// True when the main window shows `source` with a signal: the event agent
// keeps its source event with the good status.
bool SourceHasSignal(int32_t source)
{
    Core::Event* kept = MainApp::EventAgent.Get()->GetMainWindowAcquiredEvent();
    // The exact type is tested before the cast because the event is held as a plain Core::Event.
    // No kept event, or one of another type, counts as no signal.
    if (!kept || !Kit::IsExactly<Events::VELK_EVENT_SOURCE_ACQUIRED>(kept))
        return false;
    auto* acquired = static_cast<Events::VELK_EVENT_SOURCE_ACQUIRED*>(kept);
    // The source is compared too, so a good status kept for a different input does not open the PC
    // settings.
    return acquired->Source == source && acquired->Status == Events::VELK_EVENT_SOURCE_ACQUIRED::SOURCE_OK;
}

}  // namespace

DisplaySettingsMenu::DisplaySettingsMenu()
{
    BuildRows(DisplayRows);
    RowAt<SubMenuItemValueSelect>(AutoAspect)->OnValueChanged = Kit::SlotOf(this, &DisplaySettingsMenu::RefreshGrayout);
    OnSetWinID(WinIDs::WIN_ID_DisplaySettingsMenu);
    OnSetMenuLevel(4);
    OnSetPrevState(TargetClass("MenuSystem::PreferencesMenu"));
    SetCaption(Strings::SID_DISPLAY_SETTINGS);
}

void DisplaySettingsMenu::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    ThirdMenu::Initialize(parameter);
    RefreshGrayout();
    RuziRiv::Wrapper& settings = MainApp::Settings();
    const int32_t source = settings.GetCurrentSource(0);
    const int32_t type = settings.GetSourceType(source);
    const int32_t viewMode = settings.OnGetViewMode();
    // Modes 3 and 4 pass the range test, while 2 or 5 greys the row whatever the source is.
    bool noPosition = type == VELK_SOURCE_TYPE_AV_VGA || type == VELK_SOURCE_TYPE_EXT ||
                      viewMode < MovableViewModeFirst || viewMode > MovableViewModeLast;
    // The channel is asked for on tuner sources only. Without a current channel the decision above
    // stands.
    if (type == VELK_SOURCE_TYPE_RF_TUNER || type == VELK_SOURCE_TYPE_RF_DIGITAL) {
        Structures::VirtualChannel* channel = settings.GetCurrentChannel();
        if (channel && settings.IsDigitalChannel(channel->Major, channel->Minor))
            noPosition = true;
    }
    RowAt(PicturePosition)->OnSetIsDisabled(noPosition);
    // A VGA source always greys the picture position above, so these two rows are never open
    // together.
    RowAt(PCSettings)->OnSetIsDisabled(!(type == VELK_SOURCE_TYPE_AV_VGA && SourceHasSignal(source)));
}

void DisplaySettingsMenu::RefreshGrayout(Kit::XObject*)
{
    RuziRiv::Wrapper& settings = MainApp::Settings();
    const bool autoAspectOff = settings.OnGetAutoAspect() == 0;
    RowAt(Stretch43)->OnSetIsDisabled(autoAspectOff);
    // The stretch value is written straight to the settings object, not through its row, so
    // LoadSettings has to follow. The test for a value other than 0 means that a further run finds
    // nothing left to write.
    if (autoAspectOff && settings.OnGetStretch43() != 0) {
        settings.OnSetStretch43(0);
        LoadSettings();
    }
}

}  // namespace MenuSystem
