/*
 * Builds a 960 by 540 screen and ties its list, detail values, banner and two panes together. The
 * constructor places the fixed views; Initialize registers for messages, fills the banner and
 * loads the list, whose OnProgramChanged slot refreshes the details from then on. Deletion takes
 * two steps: the key only asks, and HandleMessage deletes when the confirming message arrives,
 * taking the row that is focused at that moment. Close shuts the panes and ends the registration
 * that Initialize made.
 */
#include "recording/dialogs/ScheduledRecordDialog.h"

#include "core/agent/MessageAgent.h"
#include "core/button/CaptionFont.h"
#include "core/structures/ChannelData.h"
#include "core/structures/Message.h"
#include "core/structures/MessageIds.h"
#include "facade/ruziriv/DB_ScheduledInfo.h"
#include "facade/ruziriv/Settings.h"
#include "facade/ruziriv/Wrapper.h"
#include "facade/utility/WrapperUtility.h"
#include "kit/core/KeyCodes.h"
#include "kit/runtime/ClassRegistry.h"
#include "nonmenu/datetime/MonthNames.h"
#include "nonmenu/notice/VolumeNotice.h"
#include "nonmenu/system/FormClasses.h"
#include "nonmenu/system/NonMenuConstants.h"
#include "nonmenu/system/NonMenuSystem.h"
#include "recording/dialogs/Last3RecordShowsDialog.h"
#include "recording/dialogs/ScheduleTexts.h"
#include "recording/dialogs/ScheduledRecordInfo.h"
#include "recording/record/TimerSave.h"
#include "resources/bitmaps/BannerBitmaps.h"
#include "resources/bitmaps/Bitmaps.h"
#include "resources/bitmaps/InputBitmaps.h"
#include "resources/bitmaps/RecordBitmaps.h"
#include "resources/colors/Colors.h"
#include "resources/fonts/Fonts.h"
#include "resources/strings/Strings.h"
#include "resources/winids/WinIDs.h"

#include <iterator>

namespace Record {

namespace {

using MainApp::Settings;

// The confirmed deletion of the focused schedule.
constexpr int32_t DeleteScheduledRecord = 3;
// An entry that a tuner records now.
constexpr int32_t StatusRecording = 1;

// The banner's boxes and the channel logo (frame 2 of the big logo). The
// input's box is 12 px wider than the guide's so that "Sintonizador 1 - ANT"
// fits.
constexpr Kit::Rect BannerBoxes[] = {{10, 5, 192, 45}, {200, 5, 390, 45}, {760, 5, 950, 45}};
// The number and the logo share the left edge 210. UpdateBanner moves the number to the right of
// the logo when there is one.
constexpr Kit::Point NumberAt {210, 14};
constexpr Kit::Rect LogoBounds {210, 11, 246, 38};
constexpr int32_t LogoFrame = 2;
constexpr int32_t TextHeight = 24;

// Column headers over the list.
struct Header {
    int32_t Left;
    const Resources::StringConstant* Text;
};
// Keep these in order from left to right: a header ends 4 px before the next one's Left, so the
// first runs from 178 to 425. The last one ends at 940.
const Header Headers[] = {
    {178, &Strings::ChannelNameColumn}, {429, &Strings::SID_DATE},   {540, &Strings::Time},
    {615, &Strings::Duration},          {717, &Strings::SID_STATUS}, {796, &Strings::SID_TYPE},
    {858, &Strings::SID_ACTIVE},
};

// The detail labels under the list, each up to its value.
struct DetailLabel {
    Kit::Point At;
    // The label ends here. The constructor repeats the same number as the left edge of the
    // matching value, so the two must change together.
    int32_t ValueLeft;
    const Resources::StringConstant* Text;
};
const DetailLabel DetailLabels[] = {
    {{45, 370}, 185, &Strings::ProgramTitleLabel}, {{598, 370}, 765, &Strings::CurrentScheduleLabel},
    {{45, 410}, 225, &Strings::ScheduleTimeLabel}, {{45, 450}, 155, &Strings::StartTimeLabel},
    {{321, 450}, 431, &Strings::EndTimeLabel},     {{599, 450}, 775, &Strings::RecordingMethodLabel},
};

// The help line: icon, text left, text.
struct HelpItem {
    int32_t IconLeft;
    Resources::Bitmap* Icon;
    int32_t TextLeft;
    const Resources::StringConstant* Text;
    // Joined to Text without a separator; null when Text is the whole label.
    const Resources::StringConstant* Suffix;
};
// Keep these in order from left to right too, as the next item's icon limits the width of a text.
const HelpItem HelpItems[] = {
    {85, &Bitmaps::HelpBarUpDown, 120, &Strings::SID_SELECT, nullptr},
    {203, &Bitmaps::HelpBarOk, 238, &Strings::SID_UPDATE, nullptr},
    {322, &Bitmaps::HelpBarRedBall, 357, &Strings::SID_DELETE, nullptr},
    {437, &Bitmaps::HelpBarBlueBall, 472, &Strings::RecHistory, nullptr},
    {572, &Bitmaps::HelpBarPageUp, 609, &Strings::SID_PAGE, &Strings::PageUpSuffix},
    {692, &Bitmaps::HelpBarPageDown, 729, &Strings::SID_PAGE, &Strings::PageDownSuffix},
    {815, &Bitmaps::HelpBarExit, 852, &Strings::SID_EXIT, nullptr},
};

// Makes a label whose text is set once. Views whose text changes later are fields of the dialog
// and go through Place instead.
Views::Text* NewText(Core::Group& owner, Kit::Rect bounds, Resources::FontStyle font, Kit::String text)
{
    auto* view = Kit::New<Views::Text>();
    view->OnSetBounds(bounds);
    view->OnSetFont(font);
    view->OnSetColor(Colors::DefaultTextColor);
    view->OnSetAlignV(Views::AlignMiddle);
    view->OnSetString(text);
    owner.Add(view);
    return view;
}

// Gives a field its box and look but neither adds it nor sets its text; the caller adds it. The
// ellipsis is for values whose length is not known beforehand.
void Place(Views::Text& view, Kit::Rect bounds, Resources::FontStyle font)
{
    view.OnSetBounds(bounds);
    view.OnSetFont(font);
    view.OnSetColor(Colors::DefaultTextColor);
    view.OnSetAlignV(Views::AlignMiddle);
    view.OnSetEllipsis(true);
}

void AddFrame(Core::Group& owner, Kit::Rect bounds, Resources::Bitmap* bitmap)
{
    auto* frame = Kit::New<Views::Frame>();
    frame->OnSetBitmap(bitmap);
    frame->OnSetBounds(bounds);
    owner.Add(frame);
}

void AddLine(Core::Group& owner, int32_t top)
{
    auto* line = Kit::New<Views::Rectangle>();
    line->OnSetColor(Colors::DialogBorder);
    line->OnSetBounds({20, top, 940, top + 1});
    owner.Add(line);
}

}  // namespace

ScheduledRecordDialog::ScheduledRecordDialog()
{
    OnSetWinID(WinIDs::WIN_ID_ScheduledRecordDialog);
    OnSetBounds({0, 0, 960, 540});
    OnSetTimeOutValue(MenuTimeOut);
    IsShortcut = true;
    OnSetPrevState(NonMenuSystem::FormClass(NonMenuSystem::Form::ClassicRecordMenu));
    // The base's background stays hidden because the frames added below draw this screen's own.
    Background->OnSetVisible(false);
    WidgetOrigin = {0, 0};

    for (const Kit::Rect& box : BannerBoxes)
        AddFrame(*this, box, &Bitmaps::MiniGuideBackground);
    SourceImage->OnSetOrigin({15, 14});
    SourceImage->OnSetAutoSize(true);
    Add(SourceImage);
    Place(*SourceText, {50, 14, 188, 14 + TextHeight}, Fonts::BannerDescription);
    Add(SourceText);
    ChannelLogo->OnSetBounds(LogoBounds);
    ChannelLogo->OnSetVisible(false);
    Add(ChannelLogo);
    Place(*ChannelNumber, {NumberAt.X, NumberAt.Y, 286, NumberAt.Y + TextHeight}, Fonts::BannerDescription);
    Add(ChannelNumber);
    Place(*ChannelName, {290, 14, 386, 14 + TextHeight}, Fonts::BannerDescription);
    Add(ChannelName);
    Place(*VolumeText, {520, 13, 640, 37}, Fonts::BannerDescription);
    VolumeText->OnSetVisible(false);
    Add(VolumeText);
    Place(*ClockText, {777, 14, 940, 37}, Fonts::BannerDescription);
    Add(ClockText);

    AddFrame(*this, {10, 51, 310, 85}, &Bitmaps::ScheduledListCaptionBg);
    NewText(*this, {25, 55, 305, 81}, Fonts::EPGListFont, Text(Strings::UpcomingSchedules));
    AddFrame(*this, {10, 85, 950, 530}, &Bitmaps::ScheduledListBg);
    const int32_t headers = static_cast<int32_t>(std::size(Headers));
    for (int32_t i = 0; i < headers; ++i) {
        const int32_t right = i + 1 < headers ? Headers[i + 1].Left - 4 : 940;
        NewText(*this, {Headers[i].Left, 93, right, 117}, Fonts::BannerDescription, Text(*Headers[i].Text));
    }
    AddLine(*this, 121);

    List->OnSetBounds(ListBounds);
    // Moving through the list restarts the dialog's time-out, so browsing counts as activity.
    List->FocusMove =
        Kit::SlotOf(static_cast<Primitives::KeyRoutingForm*>(this), &Primitives::KeyRoutingForm::ResetTimeout);
    // The list reports a changed entry here, and UpdateRecordInfo then reads the Program fields of
    // the list.
    List->OnProgramChanged = Kit::SlotOf(this, &ScheduledRecordDialog::UpdateRecordInfo);
    Add(List);

    AddLine(*this, 350);
    for (const DetailLabel& label : DetailLabels)
        NewText(*this, {label.At.X, label.At.Y, label.ValueLeft, label.At.Y + TextHeight}, Fonts::MediumFont,
                Text(*label.Text));
    Place(*TitleText, {185, 370, 580, 394}, Fonts::MediumFont);
    Place(*StateText, {765, 370, 880, 394}, Fonts::MediumFont);
    Place(*ScheduleText, {225, 410, 815, 434}, Fonts::MediumFont);
    Place(*StartText, {155, 450, 316, 474}, Fonts::MediumFont);
    Place(*EndText, {431, 450, 594, 474}, Fonts::MediumFont);
    Place(*MethodText, {775, 450, 940, 474}, Fonts::MediumFont);
    for (Views::Text* value :
         {TitleText.Get(), StateText.Get(), ScheduleText.Get(), StartText.Get(), EndText.Get(), MethodText.Get()})
        Add(value);
    auto* info = Kit::New<Views::Image>();
    info->OnSetBitmap(&Bitmaps::RecordTimerInfo);
    info->OnSetAutoSize(true);
    info->OnSetOrigin({884, 369});
    Add(info);

    AddLine(*this, 489);
    for (const HelpItem& item : HelpItems) {
        auto* icon = Kit::New<Views::Image>();
        icon->OnSetBitmap(item.Icon);
        icon->OnSetAutoSize(true);
        icon->OnSetOrigin({item.IconLeft, 496});
        Add(icon);
        // The loop variable has to stay a reference into the array: its address tells the last
        // item, which ends at 940, and reaches the next item's icon. The first text runs from 120
        // to 203 - 2 = 201.
        const int32_t right = &item == &HelpItems[std::size(HelpItems) - 1] ? 940 : (&item + 1)->IconLeft - 2;
        NewText(*this, {item.TextLeft, 494, right, 520}, Fonts::BannerDescription,
                Text(*item.Text) + (item.Suffix ? Text(*item.Suffix) : Kit::String()));
    }

    // The delay before ClearVolume hides the volume text. HandleKeyDown restarts it on a volume
    // key, so it counts from the last press.
    VolumeTimer->OnSetBegin(VolumeShowTime);
    VolumeTimer->OnSetPeriod(0);
    VolumeTimer->OnTrigger = Kit::SlotOf(this, &ScheduledRecordDialog::ClearVolume);
}

void ScheduledRecordDialog::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    WidgetClass::Initialize(parameter);
    MainApp::MessageAgent.Get()->Register(this);
    RuziRiv::Wrapper& settings = Settings();
    const int32_t source = settings.GetCurrentSource(0);
    const int32_t type = settings.GetSourceType(source);
    UpdateSourceImage(type);
    // The input's label is preferred; its name stands in when the label is empty.
    Kit::String input = settings.GetSourceLabel(source);
    if (input.IsEmpty())
        input = settings.GetSourceName(source);
    // Only a tuner input gets the cable or antenna suffix and the channel part of the banner, for
    // example "Tuner 1 - ANT". For other inputs the channel views are hidden.
    if (Wrapper::Wrapper::IsTunerType(type)) {
        input = input + " - " + Text(settings.OnGetAntCableIn() == 1 ? Strings::SID_CABLE_UPPERCASE : Strings::SID_ANT);
        UpdateBanner();
    } else {
        for (Core::View* view :
             {static_cast<Core::View*>(ChannelNumber.Get()), static_cast<Core::View*>(ChannelName.Get()),
              static_cast<Core::View*>(ChannelLogo.Get())})
            view->OnSetVisible(false);
    }
    SourceText->OnSetString(input);
    if (Structures::LocalTime* now = settings.GetCurrentTime())
        ClockText->OnSetString(NonMenuSystem::ClockLine(*now));
    // The longest input, channel name and date take a smaller size rather
    // than run out of their boxes.
    for (Views::Text* text : {SourceText.Get(), ChannelName.Get(), ClockText.Get()})
        Button::FitFont(*text, Fonts::BannerDescription);
    // The list has to load before the details are filled, since UpdateRecordInfo shows what the
    // list copied from its focused entry.
    List->Initialize(nullptr);
    OnSetFocus(List);
    UpdateRecordInfo();
}

void ScheduledRecordDialog::UpdateSourceImage(int32_t sourceType)
{
    Resources::Bitmap* icon = Bitmaps::SourceTypeIcon(sourceType);
    SourceImage->OnSetBitmap(icon);
    // A type without an icon hides the view.
    SourceImage->OnSetVisible(icon != nullptr);
}

void ScheduledRecordDialog::UpdateBanner()
{
    RuziRiv::Wrapper& settings = Settings();
    Structures::VirtualChannel* channel = settings.GetCurrentChannel();
    Structures::ChannelData* record = channel ? settings.GetChannelInfo(channel->Major, channel->Minor) : nullptr;
    // Without a current channel or its record the channel views stay as they are.
    if (!record)
        return;
    ChannelName->OnSetString(record->Name);
    Kit::String number = settings.GetChannelNumberStr(record->IsDigital, record->Major, record->Minor);
    // The placeholder for a missing number is shown as nothing.
    if (number == Kit::String("---"))
        number = Kit::String();
    ChannelNumber->OnSetString(number);
    const int32_t index = settings.GetChannelLogoIndex(record->Major, record->Minor);
    // The logo index counts from 1, and 0 or less means no logo: index 5 fetches logo 4.
    Resources::Bitmap* logo = index > 0 ? settings.GetBigChannelLogo(index - 1) : nullptr;
    ChannelLogo->OnSetBitmap(logo);
    ChannelLogo->OnSetVisible(logo != nullptr);
    if (logo)
        ChannelLogo->OnSetFrameNumber(LogoFrame);
    // With a logo the number starts at 246 + 4 = 250, without one at 210. Both are fixed
    // positions, so repeated calls do not push the number further along; the box keeps its width.
    const int32_t left = logo ? LogoBounds.Right + 4 : NumberAt.X;
    const Kit::Rect bounds = ChannelNumber->OnGetBounds();
    ChannelNumber->OnSetBounds({left, bounds.Top, left + bounds.Width(), bounds.Bottom});
}

void ScheduledRecordDialog::UpdateRecordInfo(Kit::XObject*)
{
    ListForm::ScheduledRecordList& list = *List;
    // The count comes from the settings object's schedule, not from the list view. When it is
    // empty, all six values are cleared, so the details of a deleted last entry do not stay on the
    // screen.
    const bool any = Settings().ScheduledRecordList && Settings().ScheduledRecordList->GetNumEvents() > 0;
    if (!any) {
        for (Views::Text* value :
             {TitleText.Get(), ScheduleText.Get(), StartText.Get(), EndText.Get(), MethodText.Get(), StateText.Get()})
            value->OnSetString(Kit::String());
        return;
    }
    // ScheduleText and MethodText are also fields of this class and hide the functions of the same
    // names, so those two calls need the Record:: qualifier. StartEarlyText and EndDelayText have
    // no such clash.
    if (list.ProgramStartTime)
        ScheduleText->OnSetString(
            Record::ScheduleText(list.ProgramTimesType, list.ProgramStartTime, list.ProgramDuration));
    TitleText->OnSetString(list.ProgramTitle);
    StartText->OnSetString(StartEarlyText(list.ProgramStartEarly));
    EndText->OnSetString(EndDelayText(list.ProgramEndDelay));
    MethodText->OnSetString(Record::MethodText(list.ProgramSourceType));
    StateText->OnSetString(list.ProgramActive ? Text(Strings::SID_ACTIVE) : Text(Strings::ScheduleInactive));
}

// Closes the pane held in the given field and returns the focus to the list. An empty field is
// ignored, so callers need not check first.
void ScheduledRecordDialog::ClosePane(Kit::Ref<Primitives::KeyRoutingForm>& pane)
{
    if (!pane)
        return;
    // The pin keeps the pane alive once the field lets go of it. The field is cleared before
    // Close, so code that runs during the closing already finds no pane there.
    Kit::Pin<Primitives::KeyRoutingForm> closing = pane.Get();
    pane = nullptr;
    closing->Close();
    OnSetFocus(List);
}

void ScheduledRecordDialog::ToggleHistoryPane()
{
    // The other pane goes first, which keeps at most one open. ToggleInfoPane does the same the
    // other way round.
    ClosePane(InfoPane);
    if (HistoryPane) {
        ClosePane(HistoryPane);
        return;
    }
    // Until HistoryPane refers to it, the new pane is known only to a local raw pointer, so
    // collection is held off while it is set up.
    Kit::NoCollection holding;
    auto* pane = Kit::New<Last3RecordShowsDialog>();
    pane->OnSetOrigin(pane->WidgetOrigin);
    pane->OnSetParent(this);
    pane->Open();
    HistoryPane = pane;
    // Its list takes the arrows while it is open.
    OnSetFocus(pane);
}

void ScheduledRecordDialog::ToggleInfoPane()
{
    ClosePane(HistoryPane);
    if (InfoPane) {
        ClosePane(InfoPane);
        return;
    }
    Kit::NoCollection holding;
    auto* pane = Kit::New<ScheduledRecordInfo>();
    pane->OnSetOrigin(pane->WidgetOrigin);
    // On its time-out the pane finds this dialog through its parent and clears InfoPane if that
    // still refers to it. Both the parent and the field must therefore be set.
    pane->OnSetParent(this);
    pane->Open();
    InfoPane = pane;
    // This pane does not take the focus, so the list keeps its focused row. Without a row, index 0
    // is passed; ShowEntry checks the range itself, so an empty schedule is no problem.
    auto* row = Kit::Cast<ListForm::ScheduledRecordListItem>(List->OnGetFocus());
    pane->ShowEntry(row ? row->Index : 0);
}

void ScheduledRecordDialog::UpdateVolume(int32_t keyCode)
{
    NonMenuSystem::VolumeNotice::Step(*VolumeText, keyCode);
}

void ScheduledRecordDialog::ClearVolume(Kit::XObject*)
{
    NonMenuSystem::VolumeNotice::Hide(*VolumeText, *VolumeTimer);
}

void ScheduledRecordDialog::ToggleMute()
{
    NonMenuSystem::VolumeNotice::ToggleMute(*VolumeText, *VolumeTimer);
}

// Keys handled here end in ResetTimeout and return this dialog; the others go to the base class,
// whose answer is passed on.
Kit::XObject* ScheduledRecordDialog::HandleKeyDown(Core::KeyEvent& key)
{
    NonMenuSystem::NonMenuSystem* subsystem = OnGetNonMenuSystem();
    switch (key.Code) {
    case Core::KEY_FUNC1: {
        auto* row = Kit::Cast<ListForm::ScheduledRecordListItem>(List->OnGetFocus());
        // The count is checked as well as the row, so nothing is asked when the schedule is empty.
        if (row && subsystem && Settings().ScheduledRecordList && Settings().ScheduledRecordList->GetNumEvents() > 0) {
            // An entry being recorded gets a message instead of the question, so no deletion
            // starts from here. For the others the answer comes later, through HandleMessage.
            if (row->Status == StatusRecording)
                subsystem->ShowMessage(NonMenuSystem::DirectMsgTypeDeleteInRecording);
            else
                subsystem->ShowConfirmDialog(NonMenuSystem::ConfirmTypeDeleteScheduledRecord,
                                             Constants::MSG_FROM_NONMENUSYSTEM);
        }
        break;
    }
    case Core::KEY_FUNC2:
        // With a previous state set, this key only restarts the time-out. Without one it clears
        // everything and returns at once, skipping ResetTimeout.
        if (!OnGetPrevState()) {
            ClearAll();
            return this;
        }
        break;
    case Core::KEY_FUNC3:
        ToggleHistoryPane();
        break;
    case Core::KEY_INFO:
        ToggleInfoPane();
        break;
    case Core::KEY_VOLUME_UP:
    case Core::KEY_VOLUME_DOWN:
        UpdateVolume(key.Code);
        // Step is not given the timer, unlike Hide and ToggleMute, so the restart is done here.
        VolumeTimer->Restart();
        break;
    case Core::KEY_MUTE:
        ToggleMute();
        break;
    default:
        return WidgetClass::HandleKeyDown(key);
    }
    ResetTimeout();
    return this;
}

void ScheduledRecordDialog::DeleteFocusedEntry()
{
    RuziRiv::Wrapper& settings = Settings();
    auto* row = Kit::Cast<ListForm::ScheduledRecordListItem>(List->OnGetFocus());
    // Checked again because the question was answered some time after the key press, and the focus
    // or the schedule may have changed since.
    if (!row || !settings.ScheduledRecordList || settings.ScheduledRecordList->GetNumEvents() == 0)
        return;
    // Both ids are copied first, before the calls below change the schedule and reload the list.
    // The timer calls take TimerId, the database deletion takes RecordId.
    const int32_t timer = row->TimerId;
    const int32_t schedule = row->RecordId;
    settings.DB_CheckInTimerId(timer);
    settings.ResetTimer(timer);
    settings.DB_DeleteScheduledRecord(schedule);
    // Reloading drops the deleted entry from the rows; the details follow, or are cleared if it
    // was the last one.
    List->Initialize(nullptr);
    UpdateRecordInfo();
}

void ScheduledRecordDialog::HandleMessage(Structures::Message* message)
{
    Kit::NoCollection holding;
    List->HandleMessage(message);
    // The message id alone is not enough: Param must also name the scheduled record deletion, so
    // confirmations meant for other deletions are ignored. The list has already seen the message
    // by then, whatever it is.
    if (!message || message->Id != Constants::MSG_DELETE_ITEM || message->Param != DeleteScheduledRecord)
        return;
    ResetTimeout();
    DeleteFocusedEntry();
}

void ScheduledRecordDialog::Close()
{
    Kit::NoCollection holding;
    // The panes close while the dialog is still open, since ClosePane hands the focus back to the
    // list.
    ClosePane(InfoPane);
    ClosePane(HistoryPane);
    // Stopped so that ClearVolume is not triggered after the dialog has closed.
    VolumeTimer->OnSetEnabled(false);
    WidgetClass::Close();
    // Matches the Register call in Initialize.
    MainApp::MessageAgent.Get()->UnRegister(this);
}

}  // namespace Record
