/*
 * Scans one RF channel at a time and lists what is stored or found there. A new number on the row
 * moves PhysicalChannel and the list along with it; activating the row shows the waiting text and
 * starts the scan. The answer comes later as a progress event in HandleEvent, which swaps the
 * waiting text for the counts, lets the channel table take in the report and reloads the list.
 * WaitingText and CountsText overlap on the dialog, so starting a scan and receiving its report
 * switch them in opposite directions.
 */
#include "channels/tuning/ManualTuningDialog.h"

#include "channels/tuning/ScanChoice.h"
#include "core/events/MiddlewareEvents.h"
#include "facade/optiondb/OptionDataClass.h"
#include "facade/optionids/RuziRivOptionTypes.h"
#include "facade/ruziriv/HelpTexts.h"
#include "facade/ruziriv/Settings.h"
#include "kit/core/Event.h"
#include "kit/core/KeyCodes.h"
#include "kit/runtime/ClassRegistry.h"
#include "nonmenu/system/NonMenuConstants.h"
#include "resources/colors/Colors.h"
#include "resources/fonts/Fonts.h"
#include "resources/strings/Strings.h"
#include "resources/winids/WinIDs.h"

namespace Channels {

namespace {

constexpr Graphics::Color LabelColor = 0xFFC8C8C8;
// The main channel ring, the one channel up and down visit.
constexpr int32_t ChannelRing = 0;

}  // namespace

ManualTuningDialog::ManualTuningDialog()
{
    OnSetBounds({0, 0, 480, 360});
    OnSetFrameWidth(0);
    OnSetWinID(WinIDs::WIN_ID_ManualTuningDialog);
    // The menu is looked up by its registered name, so its header is not needed here.
    OnSetPrevState(Kit::FindClass("MenuSystem::ClassicChannelsMenu"));
    OnSetIsShortcut(true);
    OnSetCaption(OptionDatabase::TextOf(&Strings::SID_MANUAL_TUNING));

    ChannelList->OnSetBounds({6, 150, 406, 275});
    ChannelList->FocusMove = Kit::SlotOf(this, &ManualTuningDialog::ResetTimeout);
    ChannelList->OnExit = Kit::SlotOf(this, &ManualTuningDialog::ExitSlot);
    ChannelHeading->OnSetBounds({150, 120, 171, 142});
    ChannelHeading->OnSetString(OptionDatabase::TextOf(&Strings::SID_CHANNEL));
    NewHeading->OnSetBounds({42, 120, 72, 142});
    NewHeading->OnSetString(OptionDatabase::TextOf(&Strings::SID_NEW));
    TypeHeading->OnSetBounds({302, 120, 333, 142});
    TypeHeading->OnSetString(OptionDatabase::TextOf(&Strings::SID_TYPE));
    for (Views::Text* text : {ChannelHeading.Get(), NewHeading.Get(), TypeHeading.Get()}) {
        text->OnSetFont(Fonts::SmallFont);
        text->OnSetColor(Colors::DialogInfoTextColor);
        text->OnSetAlignH(Views::AlignLeft);
        text->OnSetAlignV(Views::AlignMiddle);
        text->OnSetAutoSize(true);
    }

    // The counts run across the dialog, centred: in French they are longer
    // than the box the waiting text leaves them.
    CountsText->OnSetBounds({20, 90, 392, 114});
    // This is the bare label for now; Initialize puts the numbers around it through ShowCounts.
    CountsText->OnSetString(OptionDatabase::TextOf(&Strings::SID_NEW_PROGRAMMES_FOUND));
    CountsText->OnSetFont(Fonts::MediumFont);
    CountsText->OnSetColor(Colors::DialogInfoTextColor);
    CountsText->OnSetAlignH(Views::AlignCenter);
    CountsText->OnSetAlignV(Views::AlignMiddle);

    EntryRow->OnSetBounds({220, 60, 370, 87});
    // Loading the option sets the row's number without signalling OnValueChanged, which is why
    // Initialize passes the number on to the list itself.
    EntryRow->OnSetOptionType(RuziRiv::OPTION_TYPE_MANUAL_TUNING_CHANNEL);
    EntryRow->OnActivate = Kit::SlotOf(this, &ManualTuningDialog::SingleScanSlot);
    EntryRow->OnResetTimeout = Kit::SlotOf(this, &ManualTuningDialog::ResetTimeout);
    EntryRow->OnValueChanged = Kit::SlotOf(this, &ManualTuningDialog::PhysicalChannelChanged);
    EntryRow->OnIsChannelEditChanged = Kit::SlotOf(this, &ManualTuningDialog::DoChangeChannelEdit);

    Label->OnSetBounds({30, 60, 145, 84});
    Label->OnSetString(OptionDatabase::TextOf(&Strings::SID_CH_NUM));
    Label->OnSetFont(Fonts::MediumFont);
    Label->OnSetColor(LabelColor);
    Label->OnSetAlignH(Views::AlignLeft);
    Label->OnSetAlignV(Views::AlignMiddle);
    Label->OnSetAutoSize(true);
    WaitingText->OnSetBounds({110, 90, 269, 114});
    WaitingText->OnSetString(OptionDatabase::TextOf(&Strings::SID_WAITING));
    WaitingText->OnSetFont(Fonts::MediumFont);
    WaitingText->OnSetColor(Colors::StandardTextColor);
    WaitingText->OnSetAlignH(Views::AlignCenter);
    WaitingText->OnSetAlignV(Views::AlignMiddle);
    WaitingText->OnSetVisible(false);

    Add(ChannelList);
    Add(ChannelHeading);
    Add(NewHeading);
    Add(CountsText);
    Add(TypeHeading);
    Add(EntryRow);
    Add(Label);
    Add(WaitingText);
    OnSetFocus(EntryRow);
}

void ManualTuningDialog::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    ChannelsDialogClass::Initialize(parameter);
    // No edit change has been signalled yet, so the slot is called directly to put up the starting
    // help.
    DoChangeChannelEdit(EntryRow);
    OnSetPhysicalChannel(EntryRow->ChNum);
    ShowCounts(0);
}

Kit::XObject* ManualTuningDialog::HandleEvent(Core::Event* event)
{
    if (auto* key = Kit::Cast<Core::KeyEvent>(event)) {
        // Key releases stop here, so the row and the list act on presses only.
        if (!key->Down)
            return this;
        // The focus is on the row, so the list would not get its paging keys unless they were
        // handed to it here.
        if (key->Code == Core::KEY_PREVIOUS || key->Code == Core::KEY_NEXT)
            return ChannelList->HandleEvent(event);
        return ChannelsDialogClass::HandleEvent(event);
    }
    if (Kit::IsA(event, &Events::VELK_EVENT_CHANNEL_SCAN_PROGRESS::ClassOf())) {
        WaitingText->OnSetVisible(false);
        CountsText->OnSetVisible(true);
        RuziRiv::Wrapper& settings = MainApp::Settings();
        // Stays 0 when there is no channel table to take in the report.
        int32_t found = 0;
        if (RuziRiv::ChannelListData* table = settings.OnGetChannelList())
            found = table->HandleSingleScanEvent(event)->NewCount;
        // Runs after the table has handled the event, so the list loads from a table that already
        // knows the scan's result.
        ChannelList->LoadScanedChannels();
        ShowCounts(found);
        // The setting is written only when the sound is muted, so a report with the sound on
        // changes nothing.
        if (settings.OnGetMute() != 0)
            settings.OnSetMute(0);
        return ChannelsDialogClass::HandleEvent(event);
    }
    if (Kit::IsA(event, &Events::VELK_EVENT_CHANNEL_ACQUIRED::ClassOf()))
        return ChannelsDialogClass::HandleEvent(event);
    if (Kit::IsA(event, &Events::VELK_EVENT_RATING_REGION_UPDATED::ClassOf()) ||
        Kit::IsA(event, &Events::VELK_EVENT_STANDBY::ClassOf()))
        return nullptr;
    return this;
}

void ManualTuningDialog::OnSetPhysicalChannel(int32_t rf)
{
    PhysicalChannel = rf;
    ChannelList->OnSetPhysicalChannel(rf);
}

int32_t ManualTuningDialog::OnGetTotalChannelsNum()
{
    return MainApp::Settings().GetNumChannelsInRing(ChannelRing);
}

void ManualTuningDialog::SingleScanSlot(Kit::XObject*)
{
    // The texts are switched before the scan is requested, so a report finds the waiting text
    // already up, however soon it comes.
    WaitingText->OnSetVisible(true);
    CountsText->OnSetVisible(false);
    // The kinds are asked for at each scan, so a change of source or settings applies to the next
    // one.
    const ScanKinds kinds = ChosenScanKinds();
    // The dialog waits for the scan's report whatever the answer; a scan
    // that does not start leaves the waiting text.
    MainApp::Settings().StartSingleChannelScan(EntryRow->ChNum, kinds.Analog, kinds.Digital, 1, 0, 1);
}

void ManualTuningDialog::PhysicalChannelChanged(Kit::XObject*)
{
    // The figure from an earlier scan belongs to the channel just left, so it goes back to 0 new.
    ShowCounts(0);
    // The row also signals when a step ends on the same number, as with a step of 0 or a range of
    // one value; the list is then not loaded again.
    if (EntryRow->ChNum != PhysicalChannel)
        OnSetPhysicalChannel(EntryRow->ChNum);
}

void ManualTuningDialog::DoChangeChannelEdit(Kit::XObject*)
{
    ::NonMenuSystem::NonMenuSystem* owner = OnGetNonMenuSystem();
    // Without an owning system there is no help to update.
    if (!owner)
        return;
    // The row sets this flag before it signals, so it already tells the new mode.
    if (EntryRow->IsChannelEdit)
        owner->UpdateHelp(::NonMenuSystem::HelpNum | ::NonMenuSystem::HelpOk | ::NonMenuSystem::HelpReturn,
                          RuziRiv::HelpLabels(Strings::SID_INPUT, Strings::SID_ENTER, Strings::SID_BACK));
    else
        owner->UpdateHelp(::NonMenuSystem::HelpNum | ::NonMenuSystem::HelpLR | ::NonMenuSystem::HelpReturn,
                          RuziRiv::HelpLabels(Strings::SID_INPUT, Strings::SID_EDIT, Strings::SID_BACK));
}

void ManualTuningDialog::ExitSlot(Kit::XObject*)
{
    ClearAll();
}

// Sets the text only and leaves its visibility alone, so counts hidden during a scan stay hidden
// until the report. With 3 found and 42 in the ring, the label stands between "3" and "42".
void ManualTuningDialog::ShowCounts(int32_t found)
{
    CountsText->OnSetString(Kit::String::FromInt(found) + " " +
                            OptionDatabase::TextOf(&Strings::SID_NEW_PROGRAMMES_FOUND) + " " +
                            Kit::String::FromInt(OnGetTotalChannelsNum()));
}

}  // namespace Channels
