// The GUI messages the non-menu system answers: the services other
// subsystems ask for by message (clear-all, the message bar, the waiting
// circle, the help bar, opening a form), the kept status events of the event
// agent, the USB media pop-up, the screen saver and the record-sleep question.

#include "nonmenu/system/NonMenuSystem.h"

#include "core/agent/MessageAgent.h"
#include "core/events/Events.h"
#include "core/structures/Message.h"
#include "core/structures/MessageIds.h"
#include "core/structures/RefInt.h"
#include "core/structures/SelectedParam.h"
#include "core/subsystem/State.h"
#include "facade/ruziriv/Settings.h"
#include "facade/ruziriv/WidgetManager.h"
#include "nonmenu/system/DirectMessageBar.h"
#include "nonmenu/system/FormClasses.h"
#include "nonmenu/system/HelpBar.h"
#include "nonmenu/system/NonMenuConstants.h"
#include "nonmenu/system/WidgetClass.h"
#include "resources/winids/WinIDs.h"

#include <array>
#include <cstdio>
#include <string>

namespace NonMenuSystem {

namespace {

// What a clear-all closes: the layers 32, 64, 128 and 256. Forms of the
// bottom layer stay.
constexpr int32_t ClearAllLayers = 0x1E0;
// MSG_CHANGE_APPEARANCE's parameter that gives this subsystem the focus.
constexpr int32_t AppearanceFocus = 3;

// A bar showing one of these keeps its place over a tuning notice.
constexpr std::array<int32_t, 2> UpdateDoneBars {DirectMsgTypeUpdateDone, DirectMsgTypeUSBUpdateDone};
// Update failures that a tuning notice replaces.
constexpr std::array<int32_t, 4> UpdateFailureBars {DirectMsgTypeUpdateUnavailable, DirectMsgTypeUpdateDownloadError,
                                                    DirectMsgTypeUpdateError, DirectMsgTypeUpdateNetworkError};
// CLEAR_MESSAGE closes only the signal and audio notices.
constexpr std::array<int32_t, 2> ClearableBars {DirectMsgTypeChannelSourceWarning, DirectMsgTypeAudioNotSelected};

// The windows in front of which the USB pop-up is not shown.
constexpr std::array<int32_t, 5> PopUpBlockers {WinIDs::WIN_ID_NetworkWidget, WinIDs::WIN_ID_3D_Dialog,
                                                WinIDs::WIN_ID_UBN_Message, WinIDs::WIN_ID_UBN_Updating,
                                                WinIDs::WIN_ID_OpenConfirmDialog};

template <std::size_t N>
bool Contains(const std::array<int32_t, N>& values, int32_t value)
{
    for (int32_t v : values)
        if (v == value)
            return true;
    return false;
}

std::string Hex(int32_t value)
{
    // Room enough for any value: "0x", up to eight digits and the closing zero take 11 characters.
    // The cast prints negative ids as their bit pattern, so -1 becomes 0xFFFFFFFF.
    char text[16];
    std::snprintf(text, sizeof(text), "0x%X", static_cast<unsigned>(value));
    return text;
}

bool IsWindowOpen(int32_t winId)
{
    return MainApp::WidgetManager.Get()->FindForm(winId) != nullptr;
}

}  // namespace

// Sorts messages by id to the matching service; a null message and unknown ids are ignored. What
// Param and Data mean depends on the id.
void NonMenuSystem::HandleMessage(Structures::Message* message)
{
    if (!message)
        return;
    // Held for the whole message, so it also covers the helpers called below and the objects they
    // create.
    Kit::NoCollection holding;
    Kit::Trace("NonMenuSystem message " + Hex(message->Id), message->Param);
    switch (message->Id) {
    case Constants::MSG_CLEAR_ALL:
        // Works on the layers directly and removes the waiting circle as a separate step.
        MainApp::WidgetManager.Get()->CloseLayers(ClearAllLayers);
        ClearWaitingCircle();
        break;
    case Constants::MSG_EVENT_CACHED:
        HandleCachedEvent(message->Data);
        break;
    case Constants::MSG_UPDATE_HELP_BAR:
        UpdateHelpBar(message);
        break;
    case Constants::MSG_CHANGE_APPEARANCE:
        // Other values of the parameter are ignored here.
        if (message->Param == AppearanceFocus)
            TakeFocus();
        break;
    case Constants::MSG_CLEAR_HELP_BAR:
        if (auto* bar = MainApp::WidgetManager.Get()->FindForm(WinIDs::WIN_ID_HelpBar))
            bar->Close();
        break;
    case Constants::MSG_CHANGE_STATE:
        HandleChangeState(message);
        break;
    case Constants::MSG_SHOW_WAITING_CIRCLE:
        ShowWaitingCircle(message->Param, WaitingImageCircle);
        break;
    case Constants::MSG_SHOW_MESSAGE:
        // A text of the program's own comes as the message's data.
        if (auto* text = Kit::Cast<Structures::RefString>(message->Data.Get()))
            ShowNotice(text->Value);
        else
            ShowMessage(message->Param);
        break;
    case Constants::MSG_CLEAR_MESSAGE:
        // The type of the bar on screen decides, so a bar with another message survives this
        // request.
        if (Contains(ClearableBars, MessageBarType()))
            ClearMessage();
        break;
    case Constants::MSG_MM_STATUS_INFO:
        HandleMediaStatus(message->Data);
        break;
    case Constants::MSG_ENTER_SCREEN_SAVER:
        EnterScreenSaver();
        break;
    case Constants::MSG_EXIT_SCREEN_SAVER:
        ExitScreenSaver();
        break;
    case Constants::MSG_RECORD_SLEEP_WARNING:
        // Cleared before the question is opened, so that the clearing cannot close it.
        ClearAll();
        ShowConfirmDialog(ConfirmTypeRecordSleepWarning, Constants::MSG_FROM_NONMENUSYSTEM);
        break;
    default:
        break;
    }
}

void NonMenuSystem::HandleCachedEvent(Kit::XObject* data)
{
    auto* event = Kit::Cast<Core::Event>(data);
    if (Kit::IsExactly<Events::VELK_EVENT_CHANNEL_ACQUIRED>(event) ||
        Kit::IsExactly<Events::VELK_EVENT_SOURCE_ACQUIRED>(event)) {
        // The bar on screen is checked before the event is used. An update-done bar wins and the
        // event is dropped; an update-failure bar is closed first, and then the event is handled
        // as usual.
        const int32_t shown = MessageBarType();
        if (Contains(UpdateDoneBars, shown))
            return;
        if (Contains(UpdateFailureBars, shown))
            ClearMessage();
        HandleSignalEvent(event);
        return;
    }
    if (Kit::IsExactly<Events::VELK_EVENT_UBN_UPDATE_REMIND>(event) ||
        Kit::IsExactly<Events::VELK_EVENT_UBN_MEDIA_INSERTED>(event)) {
        // The focus is taken before the event is handled, so this subsystem already has it when
        // the handling begins.
        TakeFocus();
        HandleUBNEvent(event);
    }
}

void NonMenuSystem::UpdateHelpBar(Structures::Message* message)
{
    auto* bar = Kit::Cast<HelpBar>(MainApp::WidgetManager.Get()->FindForm(WinIDs::WIN_ID_HelpBar));
    // An open bar is reused and updated in place. Only when there is none is one opened, and that
    // can fail, hence the second test.
    if (!bar)
        bar = Kit::Cast<HelpBar>(ChangeState(Kit::New<SubSystem::State>(&HelpBar::ClassOf())));
    if (!bar)
        return;
    // Mask and labels are set before UpdateHelp, which comes once both are in place. If the
    // message carries no string, the labels are not touched.
    bar->OnSetHelpButtonMask(static_cast<uint32_t>(message->Param));
    if (auto* labels = Kit::Cast<Structures::RefString>(message->Data.Get()))
        bar->OnSetHelpStringList(labels->Value);
    bar->UpdateHelp();
    bar->OnSetOrigin(bar->WidgetOrigin);
}

void NonMenuSystem::HandleMediaStatus(Kit::XObject* data)
{
    Kit::Trace("NonMenuSystem MSG_MM_STATUS_INFO");
    RuziRiv::Wrapper& settings = MainApp::Settings();
    auto* status = Kit::Cast<Events::StatusEvent>(data);
    // Goes on only if the auto-start setting is 1 and the data is a status event for an inserted
    // medium; other status messages end here without a trace.
    if (settings.OnGetUSBSDAutoStart() != 1 || !status || !status->IsMedium(Events::MediumChange::Inserted))
        return;

    // One open window from the list is enough; after the first hit the remaining ones are no
    // longer looked up.
    bool blocked = false;
    for (int32_t window : PopUpBlockers)
        blocked = blocked || IsWindowOpen(window);
    // An open player holds the pop-up back, except while the photo frame window is open.
    const bool playerAllows = !PlayerOpen() || IsWindowOpen(WinIDs::WIN_ID_PhotoFrame);
    if (settings.GetActiveNetAppStatus() || settings.InAppCriticalSection || blocked ||
        settings.OnGetEnablePopMessage() != 1 || !settings.GetUSBPopupMsgEnabled() || !playerAllows) {
        Kit::Trace("ignore MSG_MM_STATUS_INFO");
        return;
    }
    Kit::Trace("NonMenuSystem shows the USB media pop-up");
    // The focus is requested by a message to this same class, which reaches TakeFocus through
    // MSG_CHANGE_APPEARANCE with the parameter 3. It is sent before the dialog is opened.
    MainApp::MessageAgent.Get()->Dispatch(
        Kit::New<Structures::Message>(Constants::MSG_CHANGE_APPEARANCE, nullptr, AppearanceFocus),
        &NonMenuSystem::ClassOf());
    // Carries the event's SubCode2 to the dialog as the index of the selected item.
    auto* selected = Kit::New<MediaPlayer::SelectedParam>();
    selected->ItemIndex = status->SubCode2;
    ChangeState(Kit::New<SubSystem::State>(FormClass(Form::MediaPlayerOpenConfirmDialog), selected));
}

void NonMenuSystem::TakeFocus()
{
    // Without an owner there is no group to give the focus, and nothing happens.
    if (Core::Group* owner = OnGetOwner())
        owner->OnSetFocus(this);
}

// The message type of the bar now open, or 0 when there is none. HandleMessage and
// HandleCachedEvent compare it with the lists at the top.
int32_t NonMenuSystem::MessageBarType()
{
    auto* bar = Kit::Cast<DirectMessageBar>(MainApp::WidgetManager.Get()->FindForm(WinIDs::WIN_ID_DirectMessageBar));
    return bar ? bar->MessageType : 0;
}

}  // namespace NonMenuSystem
