/*
 * Asks whether a recording resumes at its last position or plays from the beginning, then hands
 * over to the full-screen player. Initialize takes the item's index, name and device from a
 * SelectedParam. LaunchFullScreenPlayer packs them into a new one for the player, while
 * EnterPrevState sends the index and device back to the previous page. Both close this dialog and
 * have the non-menu system change state. HandleEvent also closes it on device removal, standby and
 * the exit keys.
 */
#include "recording/dialogs/PlayOptionsDialog.h"

#include "core/agent/MessageAgent.h"
#include "core/events/MiddlewareEvents.h"
#include "core/primitives/KeyRoutingParameter.h"
#include "core/structures/Message.h"
#include "core/structures/MessageIds.h"
#include "core/structures/SelectedParam.h"
#include "core/subsystem/State.h"
#include "facade/optiondb/OptionDataClass.h"
#include "facade/ruziriv/DB_RecordPlaybackInfo.h"
#include "facade/ruziriv/Settings.h"
#include "facade/ruziriv/UserRefInt.h"
#include "kit/core/KeyCodes.h"
#include "kit/runtime/ClassRegistry.h"
#include "nonmenu/system/NonMenuConstants.h"
#include "nonmenu/system/NonMenuSystem.h"
#include "recording/playback/PlaybackTexts.h"
#include "resources/bitmaps/Bitmaps.h"
#include "resources/fonts/Fonts.h"
#include "resources/strings/Strings.h"

namespace Record {

namespace {

// Below the divider to the first button, and between the buttons.
constexpr int32_t FirstGap = 14;
constexpr int32_t ButtonGap = 4;

}  // namespace

PlayOptionsDialog::PlayOptionsDialog()
{
    OnSetLayer(128);
    OnTimeOut = Kit::SlotValue {};
    OnSetCaption(OptionDatabase::TextOf(&Strings::PlayOptions));
    OnSetBounds({0, 0, 370, 200});
    OnSetFrameWidth(0);
    // Only the size of 250 by 28 lasts, for both buttons; the Refresh call below works out their
    // positions again.
    ResumeButton->OnSetBounds({60, 90, 310, 118});
    ResumeButton->OnSetText(OptionDatabase::TextOf(&Strings::ResumeFromLastPosition));
    BeginningButton->OnSetBounds({60, 127, 310, 155});
    BeginningButton->OnSetText(OptionDatabase::TextOf(&Strings::PlayFromTheBeginning));
    for (RuziRiv::Button* button : {ResumeButton.Get(), BeginningButton.Get()}) {
        button->Focused_Bitmap = &Bitmaps::SelectButtonFocused;
        button->Nonfocused_TextFont = Fonts::EPGListFont;
        button->Focused_TextFont = Fonts::EPGListFont;
        button->Default_TextFont = Fonts::EPGListFont;
        button->OnSetTextFont(Fonts::EPGListFont);
        button->OnActivate = Kit::SlotOf(this, &PlayOptionsDialog::DoActivate);
        Add(button);
    }
    PlayOptionsDialog::Refresh();
    OnSetFocus(ResumeButton);
}

Kit::String PlayOptionsDialog::GetUsbPath(const Kit::String& device)
{
    return Playback::UsbPath(device);
}

void PlayOptionsDialog::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    ZornWidgetClass::Initialize(parameter);
    // Without a parameter of this type the fields keep their earlier values.
    if (auto* selected = Kit::Cast<MediaPlayer::SelectedParam>(parameter ? parameter->Data.Get() : nullptr)) {
        ReturnClass = selected->ReturnClass;
        CurrentIndex = selected->ItemIndex;
        FileName = selected->ItemName;
        DeviceName = selected->DeviceName;
    }
}

// Centres the buttons and stacks them under the divider, which the base call has to place first.
// In a width of 370 a button of 250 starts at x 60. If the divider ended at y 60, the first button
// would start at 74 and the second at 74 + 28 + 4 = 106.
void PlayOptionsDialog::Refresh()
{
    ZornWidgetClass::Refresh();
    const int32_t width = OnGetSize().X;
    int32_t top = Divider->OnGetBounds().Bottom + FirstGap;
    for (RuziRiv::Button* button : {ResumeButton.Get(), BeginningButton.Get()}) {
        const Kit::Point size = button->OnGetSize();
        const int32_t left = (width - size.X) / 2;
        button->OnSetBounds({left, top, left + size.X, top + size.Y});
        top += size.Y + ButtonGap;
    }
}

// The choice reaches the player only through LastPosition in the shared recordings list, as
// nothing set on the SelectedParam tells the two buttons apart. Resume leaves the stored position
// alone.
void PlayOptionsDialog::DoActivate(Kit::XObject* sender)
{
    if (sender == BeginningButton.Get()) {
        RuziRiv::DB_RecordPlaybackInfo* recordings = MainApp::Settings().RecordPlaybackList;
        // With five recordings, indexes 0 to 4 pass. For any other index, or an empty entry, no
        // position is reset but the player is still launched.
        if (recordings && CurrentIndex >= 0 && CurrentIndex < recordings->GetNumEvents())
            if (RuziRiv::RecordPlaybackData* record = recordings->Events[CurrentIndex])
                record->LastPosition = 0;
    }
    LaunchFullScreenPlayer();
}

void PlayOptionsDialog::LaunchFullScreenPlayer()
{
    NonMenuSystem::NonMenuSystem* owner = OnGetNonMenuSystem();
    // Returns before Close, so without a non-menu system the dialog stays open.
    if (!owner)
        return;
    Kit::NoCollection holding;
    auto* selected = Kit::New<MediaPlayer::SelectedParam>();
    selected->IsRecordDevice = true;
    selected->ItemIndex = CurrentIndex;
    // The player is given the page before this dialog as its way back, so returning from it does
    // not lead to this question again.
    selected->ReturnClass = OnGetPrevState();
    selected->ItemName = FileName;
    selected->DeviceName = DeviceName;
    // The class is looked up by its registered name, so renaming the player dialog means changing
    // this string too.
    auto* state = Kit::New<SubSystem::State>(Kit::FindClass("Record::RecordPlaybackFullScreenDialog"), selected);
    state->PrevState = OnGetPrevState();
    Close();
    owner->ChangeState(state);
}

void PlayOptionsDialog::EnterPrevState()
{
    Kit::NoCollection holding;
    // Closes in every case; the previous page is opened only if both it and the non-menu system
    // are there.
    Close();
    const Kit::Class* previous = OnGetPrevState();
    NonMenuSystem::NonMenuSystem* owner = OnGetNonMenuSystem();
    if (!previous || !owner)
        return;
    // Carries the index and device name so that the previous page can find its place again.
    auto* box = Kit::New<RuziRiv::UserRefInt>(CurrentIndex, OriginTag());
    box->Text = DeviceName;
    auto* state = Kit::New<SubSystem::State>(previous, box);
    // ReturnClass came in with the parameter and becomes the previous page's own way back.
    state->PrevState = ReturnClass;
    owner->ChangeState(state);
}

void PlayOptionsDialog::ExitByDeviceRemoved()
{
    Close();
    MainApp::Settings().SetLastSource();
    Playback::AnnounceDeviceRemoved();
}

Kit::XObject* PlayOptionsDialog::HandleEvent(Core::Event* event)
{
    if (auto* status = Kit::Cast<Events::RecordPlaybackStatusEvent>(event)) {
        // Any status other than 0 is treated like a removed device. A status of 0 is consumed with
        // no effect.
        if (status->Status != 0)
            ExitByDeviceRemoved();
        return this;
    }
    if (Playback::DiskRemoved(event, DeviceName)) {
        ExitByDeviceRemoved();
        return this;
    }
    // Standby closes the dialog, but the event is still passed to the base class.
    if (Kit::IsExactly<Events::VELK_EVENT_STANDBY>(event)) {
        Close();
        return ZornWidgetClass::HandleEvent(event);
    }
    auto* key = Kit::Cast<Core::KeyEvent>(event);
    // Other events and key releases go to the base class, so the switch below sees key presses
    // only.
    if (!key || !key->Down)
        return ZornWidgetClass::HandleEvent(event);
    Kit::XObject* handled = this;
    switch (key->Code) {
    case Core::KEY_ESCAPE:
    case Core::KEY_EXIT:
        Close();
        MainApp::Settings().SetLastSource();
        // The base class gets the exit key as well, and its answer is returned instead of this
        // dialog.
        handled = ZornWidgetClass::HandleEvent(event);
        break;
    // If neither button has the focus, both keys go to Resume.
    case Core::KEY_UP:
    case Core::KEY_DOWN:
        // Two buttons: either key moves to the other one.
        OnSetFocus(OnGetFocus() == ResumeButton.Get() ? BeginningButton.Get() : ResumeButton.Get());
        break;
    case Core::KEY_BACK:
        // Without a previous state the Back key does nothing, yet still counts as handled.
        if (OnGetPrevState())
            EnterPrevState();
        break;
    default:
        break;
    }
    // Runs after every key press that reaches the switch, including keys with no case of their
    // own.
    ResetTimeout();
    return handled;
}

}  // namespace Record
