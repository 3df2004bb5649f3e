/*
 * Builds the setup menus for the renderer, its controllers and the media player from constant row
 * tables, and supplies the maximum-volume row. BuildRows creates the rows, after which the
 * constructors attach handlers through RowAt. Select rows report a change and the handler reads
 * the stored setting; link rows open the page named in the table. The renderer menu also owns the
 * installation flag, which its Installation row sets and its Initialize clears, and the setup
 * pages choose their neighbours by it.
 */
#include "media/setup/RendererMenus.h"

#include "facade/optionids/RuziRivOptionTypes.h"
#include "facade/ruziriv/Settings.h"
#include "kit/core/Event.h"
#include "kit/core/KeyCodes.h"
#include "media/wrapper/MediaWrapper.h"
#include "menus/rows/SubMenuItem.h"
#include "menus/rows/SubMenuItemValueSelect.h"
#include "menus/system/MenuSystem.h"
#include "menus/third/PageRows.h"
#include "resources/strings/Strings.h"
#include "resources/winids/WinIDs.h"

namespace MediaPlayer {

namespace {

using MenuSystem::PageRow;
using MenuSystem::RowKind;

// Link rows name a target class and have option 0, while the Select and Own rows have an option
// type and no target.
constexpr PageRow RenderSetupRows[] = {
    {MediaRenderSetupMenu::Install, RowKind::Link, &Strings::SID_INSTALLATION, 0,
     "MediaPlayer::MediaRendererOnOffDialog"},
    {MediaRenderSetupMenu::Renderer, RowKind::Select, &Strings::SID_MEDIA_RENDERER, RuziRiv::OPTION_TYPE_MEDIA_RENDERER,
     nullptr},
    {MediaRenderSetupMenu::DeviceName, RowKind::Link, &Strings::SID_DEVICE_NAME_SETUP, 0,
     "MediaPlayer::DeviceNameSetupDialog"},
    {MediaRenderSetupMenu::ControllerSetup, RowKind::Link, &Strings::SID_MEDIA_CONTROLLER_SETUP, 0,
     "MediaPlayer::MediaControllerSetupMenu"},
    {MediaRenderSetupMenu::MaxVolume, RowKind::Own, &Strings::SID_MAX_VOL_SETUP, RuziRiv::OPTION_TYPE_MAX_VOLUME_SETUP,
     nullptr},
};
// RowAt finds rows by these names used as positions, so a row moved in the table without its name
// stops the build here instead of getting another row's handler.
static_assert(MenuSystem::RowsInPlace(RenderSetupRows, MediaRenderSetupMenu::RowCount),
              "each row stands where its name says");

constexpr PageRow ControllerSetupRows[] = {
    {MediaControllerSetupMenu::AccessControl, RowKind::Select, &Strings::SID_ACCESS_CONTROL,
     RuziRiv::OPTION_TYPE_DMC_ACCESS_CONTROL, nullptr},
    {MediaControllerSetupMenu::SelectController, RowKind::Link, &Strings::SID_SELECT_MEDIA_CONTROLLER, 0,
     "MediaPlayer::SelectMediaControllerDialog"},
};
static_assert(MenuSystem::RowsInPlace(ControllerSetupRows, MediaControllerSetupMenu::RowCount),
              "each row stands where its name says");

constexpr PageRow PlayerSetupRows[] = {
    {MediaPlayerSetupMenu::UsbAutoStart, RowKind::Select, &Strings::SID_USB_SD_AUTO_START,
     RuziRiv::OPTION_TYPE_USB_AUTO_START, nullptr},
};
static_assert(MenuSystem::RowsInPlace(PlayerSetupRows, MediaPlayerSetupMenu::RowCount),
              "each row stands where its name says");

// The page's one row of its own: the maximum volume.
MenuSystem::SubMenuItem* MakeMaxVolumeRow(const PageRow&)
{
    // The table entry is not needed, because the maximum volume is the sole row of kind Own.
    return Kit::New<MaxVolSeptupItem>();
}

}  // namespace

// ---- The maximum-volume number entry ---------------------------------------

MaxVolNumInput::MaxVolNumInput()
{
    Value = DefaultVolume;
}

Kit::XObject* MaxVolNumInput::HandleKeyDown(Core::KeyEvent& key)
{
    // Up is consumed without effect, so it does not reach the base number entry.
    if (key.Code == Core::KEY_UP)
        return this;
    if (key.Code == Core::KEY_DOWN) {
        Kit::NoCollection holding;
        // Down restores the default. DigitCount goes back to 0 so that no digits typed earlier
        // count towards the next number, and the buttons are redrawn before listeners are told.
        Value = DefaultVolume;
        DigitCount = 0;
        RefreshButtons();
        Kit::Signal(OnNumChanged, this);
        return this;
    }
    return NumberInput::HandleKeyDown(key);
}

// ---- The maximum-volume row ------------------------------------------------

MaxVolSeptupItem::MaxVolSeptupItem()
    : VolumeSetItem([]() -> RuziRiv::NumberInput* { return Kit::New<MaxVolNumInput>(); })
{
    // The base receives a function that creates the number entry, and the row starts from the same
    // default as that entry.
    Value = MaxVolNumInput::DefaultVolume;
}

Kit::XObject* MaxVolSeptupItem::HandleKeyDown(Core::KeyEvent& key)
{
    // OK is consumed here, so it does not trigger the base row's handling.
    if (key.Code == Core::KEY_OK)
        return this;
    return VolumeSetItem::HandleKeyDown(key);
}

// ---- Media Renderer Setup --------------------------------------------------

MediaRenderSetupMenu::MediaRenderSetupMenu()
{
    // The rows must exist before the RowAt calls below can attach handlers to them.
    BuildRows(RenderSetupRows, MakeMaxVolumeRow);
    RowAt(Install)->OnActivate = Kit::SlotOf(this, &MediaRenderSetupMenu::DoActivate_Install);
    RowAt<MenuSystem::SubMenuItemValueSelect>(Renderer)->OnValueChanged =
        Kit::SlotOf(this, &MediaRenderSetupMenu::RenderEnable);
    RowAt(DeviceName)->OnActivate = Kit::SlotOf(this, &MediaRenderSetupMenu::DoActivate_DeviceName);
    RowAt<MaxVolSeptupItem>(MaxVolume)->OnIsEditChanged = Kit::SlotOf(this, &MediaRenderSetupMenu::DoNumberEditChange);
    OnSetWinID(WinIDs::WIN_ID_MediaRenderSetupMenu);
    OnSetMenuLevel(4);
    OnSetPrevState(MenuSystem::TargetClass("MenuSystem::ClassicMediaMenu"));
    SetCaption(Strings::SID_DMR_SETUP);
}

void MediaRenderSetupMenu::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    ThirdMenu::Initialize(parameter);
    // Coming back to this menu ends the installation walk, so a page opened singly from here
    // returns here and does not lead on.
    MainApp::Settings().OnSetIsMediaRenderInstallation(false);
}

void MediaRenderSetupMenu::RenderEnable(Kit::XObject*)
{
    // The setting is read instead of the sender, so it must already be stored when the row signals
    // its change. A value of 1 enables player and renderer; any other value leaves just the
    // player.
    const bool on = MainApp::Settings().OnGetMediaRenderer() == 1;
    Media::Wrapper.Get()->SetEnableDlna(on ? Media::MediaWrapper::DORV_MEDIA_ENABLE_DMP |
                                                 Media::MediaWrapper::DORV_MEDIA_ENABLE_DMR
                                           : Media::MediaWrapper::DORV_MEDIA_ENABLE_DMP);
}

void MediaRenderSetupMenu::DoActivate_Install(Kit::XObject* sender)
{
    // The flag has to be set before OpenChild, because the pages that follow read it in their own
    // Initialize.
    MainApp::Settings().OnSetIsMediaRenderInstallation(true);
    auto* row = Kit::Cast<MenuSystem::SubMenuItem>(sender);
    if (!row || !row->OnGetNextState() || row->OnGetIsDisabled() || !Menus())
        return;
    OpenChild(row->OnGetNextState(), row->OptionType);
}

void MediaRenderSetupMenu::DoActivate_DeviceName(Kit::XObject* sender)
{
    auto* row = Kit::Cast<MenuSystem::SubMenuItem>(sender);
    if (!row || !row->OnGetNextState() || !Menus())
        return;
    // Unlike Installation, this leaves the flag alone, so the name page leads back to this menu in
    // both directions.
    OpenChild(row->OnGetNextState(), row->OptionType, false, &GetClass());
}

void MediaRenderSetupMenu::DoNumberEditChange(Kit::XObject* sender)
{
    auto* row = Kit::Cast<MaxVolSeptupItem>(sender);
    // The row's present mask and text are sent again whenever editing starts or ends, and a sender
    // other than the volume row is ignored.
    if (row && row == RowAt(MaxVolume) && Menus())
        Menus()->UpdateHelp(row->HelpMask, row->HelpString);
}

// ---- Media Controller Setup ------------------------------------------------

MediaControllerSetupMenu::MediaControllerSetupMenu()
{
    BuildRows(ControllerSetupRows);
    // The grey-out follows each change of the access setting while the menu is open.
    RowAt<MenuSystem::SubMenuItemValueSelect>(AccessControl)->OnValueChanged =
        Kit::SlotOf(this, &MediaControllerSetupMenu::RefreshGrayout);
    OnSetWinID(WinIDs::WIN_ID_MediaControllerSetupMenu);
    OnSetMenuLevel(5);
    OnSetPrevState(&MediaRenderSetupMenu::ClassOf());
    SetCaption(Strings::SID_MEDIA_CONTROLLER_SETUP);
}

void MediaControllerSetupMenu::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    ThirdMenu::Initialize(parameter);
    // It is also worked out on opening, because the access-control page can change the same
    // setting while this menu is closed.
    RefreshGrayout();
}

void MediaControllerSetupMenu::RefreshGrayout(Kit::XObject*)
{
    // With access control at 0 the controller row is disabled, and DoActivate then refuses to open
    // it.
    if (MenuSystem::SubMenuItem* row = RowAt(SelectController))
        row->OnSetIsDisabled(MainApp::Settings().OnGetDMC_AccessControl() == 0);
}

void MediaControllerSetupMenu::DoActivate(Kit::XObject* sender)
{
    auto* row = Kit::Cast<MenuSystem::SubMenuItem>(sender);
    if (!row || !row->OnGetNextState() || row->OnGetIsDisabled() || !Menus())
        return;
    OpenChild(row->OnGetNextState(), row->OptionType, false, &GetClass());
}

// ---- The media player's setup ----------------------------------------------

MediaPlayerSetupMenu::MediaPlayerSetupMenu()
{
    // The single Select row works through its option type, so this menu attaches no handler of its
    // own.
    BuildRows(PlayerSetupRows);
    OnSetWinID(WinIDs::WIN_ID_MediaPlayerSetupMenu);
    OnSetMenuLevel(5);
    OnSetPrevState(MenuSystem::TargetClass("MenuSystem::AppMediaPlayerMenu"));
    SetCaption(Strings::SID_MEDIA_PLAYER_SETUP);
}

}  // namespace MediaPlayer
