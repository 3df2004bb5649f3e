/*
 * Lays out the recorded shows screen: input, channel, volume and clock along the top, the list
 * with its headings in the middle, and the guide information of the focused show below. The
 * constructor places the views and connects the slots; Initialize then fills them from the
 * settings object and loads the list. From there the list drives the lower pane: its
 * OnProgramChanged slot runs UpdateEPGInfo, which copies the list's Program fields into GuideInfo.
 * Deleting takes two steps, a confirmation opened by a key and a message that comes back through
 * the MessageAgent, so the dialog stays registered there from Initialize until Close.
 */
#include "recording/dialogs/RecordedShowsDialog.h"

#include "core/agent/MessageAgent.h"
#include "core/structures/ChannelData.h"
#include "core/structures/Message.h"
#include "core/structures/MessageIds.h"
#include "facade/ruziriv/DB_RecordedInfo.h"
#include "facade/ruziriv/Settings.h"
#include "facade/ruziriv/Wrapper.h"
#include "facade/utility/WrapperUtility.h"
#include "kit/core/KeyCodes.h"
#include "kit/views/Rectangle.h"
#include "nonmenu/datetime/MonthNames.h"
#include "nonmenu/notice/VolumeNotice.h"
#include "nonmenu/system/FormClasses.h"
#include "nonmenu/system/NonMenuConstants.h"
#include "nonmenu/system/NonMenuSystem.h"
#include "recording/dialogs/RecordTexts.h"
#include "recording/record/TimerSave.h"
#include "resources/bitmaps/BannerBitmaps.h"
#include "resources/bitmaps/Bitmaps.h"
#include "resources/bitmaps/InputBitmaps.h"
#include "resources/colors/Colors.h"
#include "resources/fonts/Fonts.h"
#include "resources/strings/Strings.h"
#include "resources/winids/WinIDs.h"

#include <algorithm>
#include <iterator>

namespace Record {

namespace {

using MainApp::Settings;

// The confirmed deletion of the focused recorded show.
constexpr int32_t DeleteRecordedShow = 2;

// The smallest extent of the channel's box; UpdateBanner widens it to the right for a long station
// name but never makes it narrower than this.
constexpr Kit::Rect ChannelBox {200, 5, 390, 45};
constexpr Kit::Rect LogoBox {210, 10, 246, 37};
constexpr int32_t LogoFrame = 2;
// Left edge of the clock's frame, the limit for the growing channel box. It has to match the frame
// bounds given in the constructor.
constexpr int32_t ClockBoxLeft = 760;

// A column heading stores no right edge, because the constructor derives it from the heading that
// follows.
struct Heading {
    int32_t Left;
    const Resources::StringConstant* Text;
};
// Keep these in ascending order of Left: each heading is cut off 4 px before the next one starts,
// so an entry out of order would get a negative width.
const Heading Headings[] = {
    {123, &Strings::ChannelNameColumn}, {360, &Strings::SID_DATE},   {431, &Strings::Time},
    {479, &Strings::Duration},          {553, &Strings::SID_STATUS}, {721, &RecordTexts::FileNameColumn},
};

void Style(Views::Text& text, Kit::Rect bounds, const Kit::String& placeholder)
{
    text.OnSetBounds(bounds);
    text.OnSetFont(Fonts::BannerDescription);
    text.OnSetColor(Colors::DefaultTextColor);
    text.OnSetAlignV(Views::AlignMiddle);
    text.OnSetString(placeholder);
}

// The frame is not kept in a member, so it has to be handed straight to Add, and its bounds cannot
// be changed later through this class. ChannelFrame is a member because it is resized.
Views::Frame* NewFrame(Kit::Rect bounds)
{
    auto* frame = Kit::New<Views::Frame>();
    frame->OnSetBitmap(&Bitmaps::MiniGuideBackground);
    frame->OnSetBounds(bounds);
    return frame;
}

}  // namespace

RecordedShowsDialog::RecordedShowsDialog()
{
    OnSetWinID(WinIDs::WIN_ID_RecordedShowsDialog);
    OnSetBounds({0, 0, 960, 540});
    OnSetTimeOutValue(MenuTimeOut);
    OnSetPrevState(NonMenuSystem::FormClass(NonMenuSystem::Form::ClassicRecordMenu));
    Background->OnSetVisible(false);
    WidgetOrigin = {0, 0};

    // 12 px wider than the guide's input box, for "Sintonizador 1 - ANT".
    Add(NewFrame({10, 5, 192, 45}));
    SourceImage->OnSetBounds({15, 14, 46, 37});
    Add(SourceImage);
    Style(*SourceText, {50, 14, 188, 38}, "Tuner 1 - ANT");
    SourceText->OnSetEllipsis(true);
    Add(SourceText);
    ChannelFrame->OnSetBitmap(&Bitmaps::MiniGuideBackground);
    ChannelFrame->OnSetBounds(ChannelBox);
    Add(ChannelFrame);
    ChannelLogo->OnSetBounds(LogoBox);
    ChannelLogo->OnSetVisible(false);
    Add(ChannelLogo);
    Style(*ChannelNumber, {210, 14, 286, 37}, "222-222");
    Add(ChannelNumber);
    Style(*StationName, {290, 14, 386, 37}, "ABC");
    StationName->OnSetEllipsis(true);
    Add(StationName);
    Style(*VolumeText, {520, 13, 640, 37}, Text(Strings::SID_VOLUME) + ": ");
    VolumeText->OnSetVisible(false);
    Add(VolumeText);
    Add(NewFrame({760, 5, 950, 45}));
    Style(*ClockText, {777, 14, 940, 37}, "");
    ClockText->OnSetAlignH(Views::AlignRight);
    Add(ClockText);

    Add(NewFrame({10, 50, 950, 330}));
    const int32_t count = static_cast<int32_t>(std::size(Headings));
    for (int32_t i = 0; i < count; ++i) {
        auto* heading = Kit::New<Views::Text>();
        // The first heading runs from 123 to 356, since the next starts at 360; the last has no
        // successor and ends at 940.
        const int32_t right = i + 1 < count ? Headings[i + 1].Left - 4 : 940;
        Style(*heading, {Headings[i].Left, 54, right, 78}, Text(*Headings[i].Text));
        heading->OnSetEllipsis(true);
        Add(heading);
    }
    auto* line = Kit::New<Views::Rectangle>();
    line->OnSetColor(Colors::DialogBorder);
    line->OnSetBounds({13, 78, 947, 79});
    Add(line);

    List->OnSetBounds(ListBounds);
    // Moving through the list counts as activity and restarts the dialog's time-out, just as the
    // keys handled in HandleKeyDown do.
    List->FocusMove =
        Kit::SlotOf(static_cast<Primitives::KeyRoutingForm*>(this), &Primitives::KeyRoutingForm::ResetTimeout);
    List->OnProgramChanged = Kit::SlotOf(this, &RecordedShowsDialog::UpdateEPGInfo);
    Add(List);
    GuideInfo->OnSetOrigin({10, 334});
    Add(GuideInfo);
    // Nothing is loaded yet, so the pane stays empty until UpdateEPGInfo finds a show with
    // something to display.
    GuideInfo->HideAllInfo();

    // Only sets the timer up. The volume keys start it with Restart, and its trigger takes the
    // volume text away again.
    VolumeTimer->OnSetBegin(VolumeShowTime);
    VolumeTimer->OnSetPeriod(0);
    VolumeTimer->OnTrigger = Kit::SlotOf(this, &RecordedShowsDialog::ClearVolume);
}

void RecordedShowsDialog::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    WidgetClass::Initialize(parameter);
    MainApp::MessageAgent.Get()->Register(this);
    RuziRiv::Wrapper& settings = Settings();
    const int32_t source = settings.GetCurrentSource(0);
    const int32_t type = settings.GetSourceType(source);
    UpdateSourceImage(type);
    Kit::String input = settings.GetSourceLabel(source);
    // A source without a label of its own is shown by its name.
    if (input.IsEmpty())
        input = settings.GetSourceName(source);
    if (Wrapper::Wrapper::IsTunerType(type)) {
        SourceText->OnSetString(
            input + " - " + Text(settings.OnGetAntCableIn() == 1 ? Strings::SID_CABLE_UPPERCASE : Strings::SID_ANT));
        UpdateBanner();
    } else {
        SourceText->OnSetString(input);
        // An input that is not a tuner has no channel to show, so the whole channel box disappears
        // and UpdateBanner is not called.
        for (Core::View* view :
             {static_cast<Core::View*>(ChannelFrame.Get()), static_cast<Core::View*>(ChannelNumber.Get()),
              static_cast<Core::View*>(StationName.Get()), static_cast<Core::View*>(ChannelLogo.Get())})
            view->OnSetVisible(false);
    }
    if (Structures::LocalTime* now = settings.GetCurrentTime())
        ClockText->OnSetString(NonMenuSystem::ClockLine(*now));
    // The list has to be loaded before it takes the focus and before UpdateEPGInfo reads the
    // Program fields from it.
    List->Initialize(nullptr);
    OnSetFocus(List);
    UpdateEPGInfo();
}

void RecordedShowsDialog::UpdateSourceImage(int32_t sourceType)
{
    Resources::Bitmap* icon = Bitmaps::SourceTypeIcon(sourceType);
    SourceImage->OnSetBitmap(icon);
}

void RecordedShowsDialog::UpdateBanner()
{
    RuziRiv::Wrapper& settings = Settings();
    // Cleared first, so that the early return for a missing channel or record leaves both texts
    // blank and not on their placeholders.
    ChannelNumber->OnSetString(Kit::String());
    StationName->OnSetString(Kit::String());
    Structures::VirtualChannel* channel = settings.GetCurrentChannel();
    Structures::ChannelData* record = channel ? settings.GetChannelInfo(channel->Major, channel->Minor) : nullptr;
    if (!record)
        return;
    StationName->OnSetString(record->Name);
    Kit::String number = settings.GetChannelNumberStr(record->IsDigital, record->Major, record->Minor);
    // "---" stands for no number and is shown as an empty text.
    if (number == Kit::String("---"))
        number = Kit::String();
    ChannelNumber->OnSetString(number);
    // The logo index counts from 1 while GetBigChannelLogo counts from 0: index 3 fetches logo 2,
    // and 0 or less means no logo.
    const int32_t index = settings.GetChannelLogoIndex(record->Major, record->Minor);
    Resources::Bitmap* logo = index >= 1 ? settings.GetBigChannelLogo(index - 1) : nullptr;
    ChannelLogo->OnSetBitmap(logo);
    ChannelLogo->OnSetVisible(logo != nullptr);
    if (logo)
        ChannelLogo->OnSetFrameNumber(LogoFrame);
    // The number follows the logo, the station 20 px after the number, and
    // the channel's box ends 10 px after the station.
    const int32_t numberLeft = logo ? LogoBox.Right + 10 : ChannelBox.Left + 10;
    // The order matters: each text must have its automatic size and its origin before its right
    // edge is read to place what follows. The number starts at 256 beside a logo and at 210
    // without one.
    ChannelNumber->OnSetAutoSize(true);
    ChannelNumber->OnSetOrigin({numberLeft, 14});
    StationName->OnSetAutoSize(true);
    StationName->OnSetOrigin({ChannelNumber->OnGetBounds().Right + 20, 14});
    // Kept between 390 and 750: a station ending at 300 leaves the box at 390, one ending at 500
    // gives 510, and one ending at 800 is held at 750, clear of the clock.
    const int32_t right = std::min(StationName->OnGetBounds().Right + 10, ClockBoxLeft - 10);
    ChannelFrame->OnSetBounds({ChannelBox.Left, ChannelBox.Top, std::max(right, ChannelBox.Right), ChannelBox.Bottom});
}

void RecordedShowsDialog::UpdateEPGInfo(Kit::XObject*)
{
    ListForm::RecordedShowsList& list = *List;
    // A show with only a title is still displayed; the pane is hidden when guide information and
    // title are both missing.
    if (!list.ProgramHasGuideInfo && list.ProgramTitle.IsEmpty()) {
        GuideInfo->HideAllInfo();
        return;
    }
    GuideInfo->OnSetTitle(list.ProgramTitle);
    GuideInfo->OnSetDescriptionText(list.ProgramDescription);
    // The list holds seconds and the pane minutes, so 5400 becomes 90 and a partial minute is
    // dropped. It must be set before OnSetStartTime, which works out the end time from it.
    GuideInfo->Duration = list.ProgramDuration / 60;
    GuideInfo->HasClosedCaption = list.ProgramHasCaptions;
    GuideInfo->Rating = list.ProgramRating;
    GuideInfo->OnSetStartTime(list.ProgramStartTime);
    GuideInfo->ShowFields();
}

// Does not touch the timer; the key handler restarts it after each step, so the text stays up
// while the viewer keeps pressing.
void RecordedShowsDialog::UpdateVolume(int32_t keyCode)
{
    NonMenuSystem::VolumeNotice::Step(*VolumeText, keyCode);
}

void RecordedShowsDialog::ClearVolume(Kit::XObject*)
{
    NonMenuSystem::VolumeNotice::Hide(*VolumeText, *VolumeTimer);
}

void RecordedShowsDialog::ToggleMute()
{
    NonMenuSystem::VolumeNotice::ToggleMute(*VolumeText, *VolumeTimer);
}

Kit::XObject* RecordedShowsDialog::HandleKeyDown(Core::KeyEvent& key)
{
    switch (key.Code) {
    // Swallowed: OK does nothing here except restart the time-out.
    case Core::KEY_OK:
        break;
    case Core::KEY_FUNC1:
        // Asks only when a row has the focus and the list holds shows. Nothing is deleted yet;
        // HandleMessage does that once the answer arrives.
        if (List->OnGetFocus() && Settings().RecordedShowsList && Settings().RecordedShowsList->GetNumEvents() > 0)
            if (NonMenuSystem::NonMenuSystem* owner = OnGetNonMenuSystem())
                owner->ShowConfirmDialog(NonMenuSystem::ConfirmTypeDeleteRecordedShow,
                                         Constants::MSG_FROM_NONMENUSYSTEM);
        break;
    case Core::KEY_VOLUME_UP:
    case Core::KEY_VOLUME_DOWN:
        UpdateVolume(key.Code);
        VolumeTimer->Restart();
        break;
    case Core::KEY_REWIND:
    case Core::KEY_FAST_FORWARD:
        // Passed straight to the description, so these keys reach it while the list keeps the
        // focus.
        GuideInfo->Description->HandleEvent(&key);
        break;
    case Core::KEY_MUTE:
        ToggleMute();
        break;
    default:
        // Keys left to the base class return here and skip the ResetTimeout below.
        return WidgetClass::HandleKeyDown(key);
    }
    ResetTimeout();
    return this;
}

void RecordedShowsDialog::HandleMessage(Structures::Message* message)
{
    // Other messages arrive here too, and a deletion may concern another kind of item, so both the
    // id and the parameter have to match.
    if (!message || message->Id != Constants::MSG_DELETE_ITEM || message->Param != DeleteRecordedShow)
        return;
    // The row is looked up when the message arrives, not when the question was asked; without a
    // focused row nothing is deleted.
    auto* row = Kit::Cast<ListForm::RecordedShowsListItem>(List->OnGetFocus());
    if (!row)
        return;
    Kit::NoCollection holding;
    // Only the database entry goes: the recording's files stay, for the
    // playback list to delete.
    Settings().DB_DeleteRecordedShow(row->RecordId);
    // Loads the list again without the deleted entry, then refreshes the pane, which would
    // otherwise go on describing the deleted show.
    List->Initialize(nullptr);
    UpdateEPGInfo();
    ResetTimeout();
}

void RecordedShowsDialog::Close()
{
    // Stopped first, so that ClearVolume is not triggered on a dialog that has closed.
    VolumeTimer->OnSetEnabled(false);
    WidgetClass::Close();
    MainApp::MessageAgent.Get()->UnRegister(this);
}

}  // namespace Record
