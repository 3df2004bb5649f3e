/*
 * Runs the full-screen guide: a bar with source, channel and clock, a channel view and a theme
 * view that take turns in one place, an information panel and a small video window. A new focus in
 * a view's left list reaches ChannelChangeSlot, which points the programme list at it, and
 * UpdateEPGInfo then copies the focused programme into the panel. ThemeMode decides which view is
 * read. Changing the tuner raises ReinitOnAcquire, and the next acquired channel runs Initialize
 * again. Close stops the timers and gives the video the whole screen back.
 */
#include "channels/guide/FullEPGDialog.h"

#include "channels/guide/TunerSelectDialog.h"
#include "core/agent/MessageAgent.h"
#include "core/events/MiddlewareEvents.h"
#include "core/primitives/KeyRoutingParameter.h"
#include "core/structures/ChannelData.h"
#include "core/structures/Message.h"
#include "core/structures/MessageIds.h"
#include "core/subsystem/State.h"
#include "core/widgetmanager/Layers.h"
#include "facade/optiondb/OptionDataClass.h"
#include "facade/optionids/OptionTypes.h"
#include "facade/optionids/RuziRivOptionTypes.h"
#include "facade/ruziriv/Settings.h"
#include "facade/ruziriv/UserRefInt.h"
#include "facade/ruziriv/Wrapper.h"
#include "facade/utility/WrapperUtility.h"
#include "kit/core/Event.h"
#include "kit/core/KeyCodes.h"
#include "kit/core/Root.h"
#include "nonmenu/datetime/MonthNames.h"
#include "nonmenu/notice/VolumeNotice.h"
#include "nonmenu/options/OptionDialog.h"
#include "resources/bitmaps/Bitmaps.h"
#include "resources/bitmaps/GuideBitmaps.h"
#include "resources/colors/Colors.h"
#include "resources/fonts/Fonts.h"
#include "resources/strings/Strings.h"
#include "resources/winids/WinIDs.h"

namespace Channels {

namespace {

using MainApp::Settings;

// The key that shows the guide by theme.
constexpr int KeyTheme = Core::KEY_FUNC2;

// The second tuner's source, which the TV key switches to from source 0.
constexpr int32_t SecondTunerSource = 29;

// The pop-ups of the bar are 40 high with their middle at y 25; the logo, 27 high from y 11 to 38,
// sits within half a pixel of it.
constexpr int32_t PopupTop = 5;
constexpr int32_t PopupBottom = 45;
constexpr int32_t PopupPadding = 10;
constexpr int32_t ScreenRight = 950;
// The logo in the channel pop-up: 36 x 27 at y 11, frame 2 of the big logo.
constexpr int32_t LogoTop = 11;
constexpr Kit::Point LogoSize {36, 27};
constexpr int32_t LogoFrame = 2;
constexpr int32_t NameGap = 20;

// A text of the top bar: auto-sized, vertically centred in the pop-ups.
void StyleBarText(Views::Text* text, const char* placeholder)
{
    text->OnSetFont(Fonts::EPGListFont);
    text->OnSetColor(Colors::VarnellMenuTextFocused);
    text->OnSetAlignV(Views::AlignMiddle);
    text->OnSetAutoSize(true);
    text->OnSetString(placeholder);
}

// Places an auto-sized text so that it starts at x (right-aligned texts:
// so that it ends there), inside the top bar.
void PlaceText(Views::Text* text, int32_t x)
{
    // The box is 1 pixel wide because auto-size stretches it to the text; callers can then read
    // its edge to place the next item.
    text->OnSetBounds({x, PopupTop, x + 1, PopupBottom});
}

void SetRight(Views::Frame* popup, int32_t right)
{
    Kit::Rect bounds = popup->OnGetBounds();
    bounds.Right = right;
    popup->OnSetBounds(bounds);
}

}  // namespace

FullEPGDialog::FullEPGDialog()
{
    OnSetWinID(WinIDs::WIN_ID_FullEPGDialog);
    OnSetLayer(Layers::LAYER_E);
    OnSetSubSystemClass(&NonMenuSystem::NonMenuSystem::ClassOf());
    OnSetBounds({0, 0, Core::Root::ScreenWidth, Core::Root::ScreenHeight});
    WidgetOrigin = {0, 0};
    OnSetTimeOutValue(GuideTimeOut);
    IsShortcut = true;
    Background->OnSetVisible(false);
    FrameImage->OnSetBitmap(&Bitmaps::EPG_Background);
    FrameImage->OnSetVisible(true);

    ChannelPopup->OnSetBitmap(&Bitmaps::EPG_PopupBackground);
    ChannelPopup->OnSetBounds({200, PopupTop, 390, PopupBottom});
    Add(ChannelPopup);
    ClockPopup->OnSetBitmap(&Bitmaps::EPG_PopupBackground);
    ClockPopup->OnSetBounds({760, PopupTop, ScreenRight, PopupBottom});
    Add(ClockPopup);
    VideoBorder->OnSetBitmap(&Bitmaps::EPG_VideoBorder);
    VideoBorder->OnSetBounds(
        {VideoWindow.Left - 1, VideoWindow.Top - 1, VideoWindow.Right + 1, VideoWindow.Bottom + 1});
    Add(VideoBorder);
    StyleBarText(ChannelNumberText, "222-222");
    Add(ChannelNumberText);
    StyleBarText(ChannelNameText, "ABC");
    Add(ChannelNameText);
    StyleBarText(ClockText, "30.05.2011, 09:30am");
    ClockText->OnSetAlignH(Views::AlignRight);
    Add(ClockText);
    InfoPanel->OnSetBounds({380, 324, 950, 530});
    Add(InfoPanel);
    SourcePopup->OnSetBitmap(&Bitmaps::EPG_PopupBackground);
    SourcePopup->OnSetBounds({10, PopupTop, 180, PopupBottom});
    Add(SourcePopup);
    StyleBarText(SourceText, "Tuner 1 - ANT");
    PlaceText(SourceText, SourcePopup->OnGetBounds().Left + PopupPadding);
    Add(SourceText);
    StyleBarText(VolumeText, "");
    VolumeText->OnSetBounds({550, 13, 581, 37});
    VolumeText->OnSetString(OptionDatabase::TextOf(&Strings::SID_VOLUME) + ": ");
    VolumeText->OnSetVisible(false);
    Add(VolumeText);

    VolumeTimer->OnSetBegin(VolumeShowTime);
    VolumeTimer->OnSetPeriod(0);
    VolumeTimer->OnTrigger = Kit::SlotOf(this, &FullEPGDialog::ClearVolume);
    ClockTimer->OnSetBegin(ClockPeriod);
    ClockTimer->OnSetPeriod(ClockPeriod);
    ClockTimer->OnTrigger = Kit::SlotOf(this, &FullEPGDialog::RefreshSlot);

    RecordFlag->OnSetBitmap(&Bitmaps::EPG_ProgramRecordFlag);
    RecordFlag->OnSetAutoSize(true);
    RecordFlag->OnSetOrigin({340, 350});
    RecordFlag->OnSetVisible(false);
    Add(RecordFlag);
    UpdateTimer->OnSetBegin(10);
    UpdateTimer->OnSetPeriod(0);
    UpdateTimer->OnTrigger = Kit::SlotOf(this, &FullEPGDialog::UpdateEPGSlot);

    // Takes the same corner as the source text; Initialize hides and disables it and shows the
    // text instead.
    TunerButton->OnSetBounds({10, 11, 160, 38});
    TunerButton->OnSetText(OptionDatabase::TextOf(&Strings::DefaultSourceTuner1));
    TunerButton->OnSetNextState(&NonMenuSystem::OptionDialog::ClassOf());
    TunerButton->OptionType = RuziRiv::OPTION_TYPE_ONTIMER_INPUT;
    TunerButton->Default_TextFont = Fonts::BannerBasicInfo;
    TunerButton->Nonfocused_TextFont = Fonts::BannerBasicInfo;
    TunerButton->Focused_TextFont = Fonts::BannerBasicInfo;
    TunerButton->OnActivate = Kit::SlotOf(this, &FullEPGDialog::DoActivate);
    Add(TunerButton);

    // Both views share one rectangle of 940 x 270, the size ThemeForm lays itself out for, so only
    // one is to be visible at a time.
    for (Primitives::KeyRoutingForm* form : {static_cast<Primitives::KeyRoutingForm*>(ChannelForm.Get()),
                                             static_cast<Primitives::KeyRoutingForm*>(ThemeForm.Get())})
        form->OnSetBounds({10, 50, 950, 320});
    ChannelForm->OnFocusChanged = Kit::SlotOf(this, &FullEPGDialog::ChannelChangeSlot);
    ChannelForm->OnFocusMove = Kit::SlotOf(static_cast<KeyRoutingForm*>(this), &KeyRoutingForm::ResetTimeout);
    ChannelForm->OnProgramChanged = Kit::SlotOf(this, &FullEPGDialog::UpdateEPGInfo);
    Add(ChannelForm);
    ThemeForm->OnFocusChanged = Kit::SlotOf(this, &FullEPGDialog::ChannelChangeSlot);
    ThemeForm->OnFocusMove = Kit::SlotOf(static_cast<KeyRoutingForm*>(this), &KeyRoutingForm::ResetTimeout);
    ThemeForm->OnProgramChanged = Kit::SlotOf(this, &FullEPGDialog::UpdateEPGInfo);
    ThemeForm->OnSetVisible(false);
    Add(ThemeForm);

    // A logo's frame holds its picture in the top-left corner, at the size
    // the frame is for (frame 2: 36 x 27), so the view shows it from there,
    // as the channel list does.
    ChannelLogo->OnSetBitmap(nullptr);
    ChannelLogo->OnSetBounds({350, 10, 386, 37});
    ChannelLogo->OnSetVisible(false);
    Add(ChannelLogo);

    OnSetFocus(TunerButton);
}

// Three things must hold: the product offers themes, the input is the antenna (0) rather than
// cable (1), and the selection is 1.
bool FullEPGDialog::ThemeAvailable()
{
    RuziRiv::Wrapper& settings = Settings();
    return settings.HasEPGTheme() && settings.OnGetAntCableIn() == 0 && settings.OnGetEPGSelection() == 1;
}

// IsTheme alone is the user's wish and may stay set while themes are not available; code that
// picks a view must ask this method, not the flag.
bool FullEPGDialog::ThemeMode()
{
    return ThemeAvailable() && InfoPanel->IsTheme;
}

// Runs at opening and again after a tuner change, so it sets the visibility of the views both ways
// instead of relying on the constructor. The bar is built first, then the lists, and the panel's
// programme last, because it is read through the lists' focus.
void FullEPGDialog::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    // Held for the whole method, which keeps plain pointers to kit objects while it creates new
    // ones.
    Kit::NoCollection holding;
    RuziRiv::Wrapper& settings = Settings();
    WidgetClass::Initialize(parameter);
    Parameter = parameter;
    MainApp::MessageAgent.Get()->Register(this);
    const int32_t source = settings.GetCurrentSource(0);

    const bool themes = ThemeMode();
    ChannelForm->OnSetVisible(!themes);
    ThemeForm->OnSetVisible(themes);
    OnSetFocus(themes ? static_cast<Core::View*>(ThemeForm.Get()) : ChannelForm.Get());
    InfoPanel->OnSetThemeLayout(ThemeAvailable());

    SourceText->OnSetVisible(true);
    SourcePopup->OnSetVisible(true);
    TunerButton->OnSetVisible(false);
    TunerButton->OnSetEnabled(false);
    Kit::String label = settings.GetSourceLabel(source);
    if (label.IsEmpty())
        label = settings.GetSourceName(source);
    const bool cable = settings.OnGetAntCableIn() == 1;
    SourceText->OnSetString(label + " - " +
                            OptionDatabase::TextOf(cable ? &Strings::SID_CABLE_UPPERCASE : &Strings::SID_ANT));
    PlaceText(SourceText, SourcePopup->OnGetBounds().Left + PopupPadding);
    // The pop-up takes the width of its text, and the channel pop-up follows: a text ending at 150
    // gives a source pop-up to 160 and a channel pop-up from 180.
    SetRight(SourcePopup, SourceText->OnGetBounds().Right + PopupPadding);
    const Kit::Rect channel = ChannelPopup->OnGetBounds();
    const int32_t channelLeft = SourcePopup->OnGetBounds().Right + NameGap;
    ChannelPopup->OnSetBounds({channelLeft, channel.Top, channelLeft + channel.Width(), channel.Bottom});

    // Before UpdateBanner, which centres the volume text against the clock pop-up's left edge.
    PlaceClock();
    UpdateBanner();

    const bool recording = settings.IsTunerBusy(settings.GetCurrentTunerId());
    RecordFlag->OnSetVisible(recording);
    if (recording)
        ChannelForm->ChannelList->IsBrowseOnly = true;

    // The lists find the guide through the parameter they are initialised
    // with.
    auto* lists = Kit::New<Primitives::KeyRoutingParameter>(this, parameter ? parameter->Data.Get() : nullptr);
    if (themes) {
        ThemeForm->ThemeList->Initialize(nullptr);
        Kit::String theme = ThemeForm->ThemeList->FocusedTheme;
        // An empty focused theme falls back to Movie, the theme ToggleTheme also starts with.
        ThemeForm->ProgramList->OnSetTheme(theme.IsEmpty() ? Kit::String("Movie") : theme);
    } else {
        ListForm::EPGChannelList* list = ChannelForm->ChannelList;
        Structures::VirtualChannel* current = settings.GetCurrentChannel();
        list->FocusedChannel =
            Kit::New<Structures::VirtualChannel>(current ? current->Major : 0, current ? current->Minor : 0);
        // Busy from before the list loads until its channel has been given to the programme list;
        // ChannelChangeSlot and the acquired event lower the flag too.
        list->IsBusy = true;
        list->Initialize(lists);
        // A new object with the same numbers, so that the programme list is not handed the one the
        // channel list holds as its focus.
        ChannelForm->ProgramList->OnSetm_channel(
            Kit::New<Structures::VirtualChannel>(list->FocusedChannel->Major, list->FocusedChannel->Minor));
        list->IsBusy = false;
    }

    UpdateEPGInfo();
    InfoPanel->UpdateBanner();
    // Setting the flag to its own value is not idle: the setter starts or stops the panel's
    // refresh, which Close turns off.
    InfoPanel->OnSetEnableBannerRefresh(InfoPanel->EnableBannerRefresh);
    ClockTimer->OnSetEnabled(true);
    // Shrinks the picture into the guide's window.
    settings.SetDisplayWindow(VideoWindow.Left, VideoWindow.Top, VideoWindow.Width(), VideoWindow.Height());
}

void FullEPGDialog::UpdateBanner()
{
    RuziRiv::Wrapper& settings = Settings();
    // Emptied first, so that a channel without information leaves no old name or number behind.
    ChannelNameText->OnSetString(Kit::String());
    ChannelNumberText->OnSetString(Kit::String());
    Structures::VirtualChannel* channel = settings.GetCurrentChannel();
    const int32_t major = channel ? channel->Major : 0;
    const int32_t minor = channel ? channel->Minor : 0;
    if (Structures::ChannelData* info = channel ? settings.GetChannelInfo(major, minor) : nullptr) {
        ChannelNameText->OnSetString(info->Name);
        const Kit::String number = settings.GetChannelNumberStr(info->IsDigital, major, minor);
        // Three dashes count as no number and leave the text empty.
        if (number != Kit::String("---"))
            ChannelNumberText->OnSetString(number);
    }
    const Kit::Rect popup = ChannelPopup->OnGetBounds();
    // Logo indices count from 1, with lower values for none, while GetBigChannelLogo counts from
    // 0: index 5 asks for logo 4.
    const int32_t logo = channel ? settings.GetChannelLogoIndex(major, minor) : 0;
    Resources::Bitmap* bitmap = logo >= 1 ? settings.GetBigChannelLogo(logo - 1) : nullptr;
    int32_t numberLeft = popup.Left + PopupPadding;
    // With the pop-up starting at 180 the number goes to 190, or, after a logo from 190 to 226, to
    // 236.
    if (!bitmap) {
        ChannelLogo->OnSetVisible(false);
        ChannelLogo->OnSetBitmap(nullptr);
    } else {
        ChannelLogo->OnSetBitmap(bitmap);
        ChannelLogo->OnSetFrameNumber(LogoFrame);
        const int32_t left = popup.Left + PopupPadding;
        ChannelLogo->OnSetBounds({left, LogoTop, left + LogoSize.X, LogoTop + LogoSize.Y});
        ChannelLogo->OnSetVisible(true);
        numberLeft = ChannelLogo->OnGetBounds().Right + PopupPadding;
    }
    // The order is needed: each text is placed from the edge of the item before it, and the pop-up
    // ends 10 pixels after the name.
    PlaceText(ChannelNumberText, numberLeft);
    PlaceText(ChannelNameText, ChannelNumberText->OnGetBounds().Right + NameGap);
    SetRight(ChannelPopup, ChannelNameText->OnGetBounds().Right + PopupPadding);
    // The volume text sits centred between the channel and the clock.
    const int32_t gapLeft = ChannelPopup->OnGetBounds().Right;
    const int32_t gapRight = ClockPopup->OnGetBounds().Left;
    const Kit::Rect volume = VolumeText->OnGetBounds();
    // With the channel pop-up ending at 400, the clock's starting at 760 and a text 60 wide, the
    // text starts at 400 + (360 - 60) / 2 = 550.
    const int32_t left = gapLeft + (gapRight - gapLeft - volume.Width()) / 2;
    VolumeText->OnSetOrigin({left, volume.Top});
}

void FullEPGDialog::PlaceClock()
{
    Structures::LocalTime* now = Settings().GetCurrentTime();
    // Without a time the last text stays.
    if (now)
        ClockText->OnSetString(NonMenuSystem::ClockLine(*now));
    // Right-aligned: the text ends 10 pixels inside the pop-up's right edge.
    const int32_t right = ScreenRight - PopupPadding;
    // A 1-pixel box from 939 to 940 that auto-size widens to the left; for a text 200 wide the
    // pop-up then runs from 740 - 10 = 730 to 950.
    ClockText->OnSetBounds({right - 1, PopupTop, right, PopupBottom});
    SetRight(ClockPopup, ScreenRight);
    Kit::Rect popup = ClockPopup->OnGetBounds();
    popup.Left = ClockText->OnGetBounds().Left - PopupPadding;
    ClockPopup->OnSetBounds(popup);
}

void FullEPGDialog::RefreshSlot(Kit::XObject*)
{
    PlaceClock();
}

// Copies the focused programme of the current view into the panel. The events come from the
// wrapper's reader and the index from the programme list, so the list must have its theme or
// channel first. A missing reader counts as no events and leads to the "no information" text.
void FullEPGDialog::UpdateEPGInfo(Kit::XObject*)
{
    Kit::NoCollection holding;
    RuziRiv::Wrapper& settings = Settings();
    Structures::EventInfo* program = nullptr;
    int32_t loaded = 0;
    if (ThemeMode()) {
        RuziRiv::DB_EPGThemeInfo* reader = settings.OnGetEPGThemeProgramList();
        loaded = reader ? reader->GetNumEvents() : 0;
        if (loaded > 0)
            program = reader->Events[ThemeForm->ProgramList->FocusedIndex];
    } else {
        RuziRiv::EPGEventsInfo_DB* reader = settings.OnGetEPGProgramList();
        loaded = reader ? reader->GetNumEvents() : 0;
        if (loaded > 0)
            program = reader->Events[ChannelForm->ProgramList->FocusedIndex];
    }
    if (loaded > 0) {
        // An index that addresses no programme read: the panel keeps what
        // it shows.
        if (!program)
            return;
        InfoPanel->OnSetTitle(program->Title);
        InfoPanel->OnSetDescriptionText(program->Description);
        // Before the start time, whose setter builds the time text from Duration: 09:30 with 90
        // minutes ends at 11:00, but would end at 10:00 with 30 left over from the last programme.
        InfoPanel->Duration = program->Duration;
        InfoPanel->OnSetStartTime(program->Start);
        return;
    }
    const Kit::String none = OptionDatabase::TextOf(&Strings::SID_NO_INFORMATION_AVAILABLE);
    InfoPanel->OnSetTitle(none);
    InfoPanel->OnSetDescriptionText(none);
    InfoPanel->Duration = 0;
    InfoPanel->OnSetStartTime(nullptr);
}

// The programme list is pointed at the new theme or channel first, since the panel then reads
// through it. Only the channel path lowers the busy flag and hides the waiting circle.
void FullEPGDialog::ChannelChangeSlot(Kit::XObject*)
{
    Kit::NoCollection holding;
    if (ThemeMode()) {
        ThemeForm->ProgramList->OnSetTheme(ThemeForm->ThemeList->FocusedTheme);
        InfoPanel->UpdateBanner();
        UpdateEPGInfo();
        return;
    }
    ListForm::EPGChannelList* list = ChannelForm->ChannelList;
    if (Structures::VirtualChannel* listed = list->FocusedChannel)
        ChannelForm->ProgramList->OnSetm_channel(Kit::New<Structures::VirtualChannel>(listed->Major, listed->Minor));
    InfoPanel->UpdateBanner();
    UpdateEPGInfo();
    list->IsBusy = false;
    ShowWaitingCircle(false);
}

void FullEPGDialog::ShowWaitingCircle(bool show)
{
    if (NonMenuSystem::NonMenuSystem* system = OnGetNonMenuSystem())
        system->ShowWaitingCircle(show ? NonMenuSystem::NonMenuSystem::WaitingCircleShow
                                       : NonMenuSystem::NonMenuSystem::WaitingCircleHide,
                                  NonMenuSystem::NonMenuSystem::WaitingImageCircle);
}

// A key handled here ends here and, unless it closes the guide, restarts the time-out; one passed
// to the base leaves both to it. An acquired channel is worked on and still goes to the base.
Kit::XObject* FullEPGDialog::HandleEvent(Core::Event* event)
{
    Kit::NoCollection holding;
    if (auto* acquired = Kit::Cast<Events::VELK_EVENT_CHANNEL_ACQUIRED>(event)) {
        if (ReinitOnAcquire) {
            // Lowered before Initialize, so that the next channel acquired is an ordinary one and
            // does not rebuild the guide.
            ReinitOnAcquire = false;
            Initialize(Kit::New<Primitives::KeyRoutingParameter>(OnGetOwner(), nullptr));
        } else {
            UpdateBanner();
            // A locked channel counts as acquired for the programme data; other statuses refresh
            // only the bar.
            const int32_t status = acquired->Status;
            if (status == Events::VELK_EVENT_CHANNEL_ACQUIRED::CHANNEL_OK ||
                status == Events::VELK_EVENT_CHANNEL_ACQUIRED::CHANNEL_CHANNEL_LOCK ||
                status == Events::VELK_EVENT_CHANNEL_ACQUIRED::CHANNEL_RATING_LOCK) {
                Structures::VirtualChannel* current = Settings().GetCurrentChannel();
                ChannelForm->ProgramList->OnSetm_channel(
                    Kit::New<Structures::VirtualChannel>(current ? current->Major : 0, current ? current->Minor : 0));
                UpdateEPGInfo();
                InfoPanel->UpdateBanner();
            }
            // Lowered whatever the status, so that a channel that failed does not leave the list
            // busy.
            ChannelForm->ChannelList->IsBusy = false;
        }
        ShowWaitingCircle(false);
        return WidgetClass::HandleEvent(event);
    }

    auto* key = Kit::Cast<Core::KeyEvent>(event);
    if (!key || !key->Down)
        return WidgetClass::HandleEvent(event);
    switch (key->Code) {
    case Core::KEY_OK:
        // This product moves the focus to the right; the lists and the
        // guide's forms take OK before it comes here.
        if (Settings().IsZornTAVIK2())
            SelectRight();
        break;
    case KeyTheme:
        if (!ThemeAvailable())
            return WidgetClass::HandleEvent(event);
        ToggleTheme();
        break;
    case Core::KEY_VOLUME_UP:
    case Core::KEY_VOLUME_DOWN:
        UpdateVolume(key->Code);
        // Each press starts the wait anew, so the text goes away after the last one.
        VolumeTimer->Restart();
        break;
    case Core::KEY_REWIND:
    case Core::KEY_FAST_FORWARD:
        // Handed over directly, because the guide keeps the focus in its list views and not in the
        // description.
        InfoPanel->Description->HandleEvent(event);
        break;
    case Core::KEY_TV:
        if (!Settings().HasEPGTheme())
            return WidgetClass::HandleEvent(event);
        ToggleTuner();
        break;
    case Core::KEY_GUIDE:
        // Returns at once, so the time-out of a guide that has just closed is not restarted.
        Close();
        return this;
    case Core::KEY_MUTE:
        ToggleMute();
        break;
    default:
        return WidgetClass::HandleEvent(event);
    }
    ResetTimeout();
    return this;
}

void FullEPGDialog::UpdateVolume(int32_t keyCode)
{
    NonMenuSystem::VolumeNotice::Step(*VolumeText, keyCode, NonMenuSystem::VolumeNotice::Steps::Within0To100);
}

void FullEPGDialog::ClearVolume(Kit::XObject*)
{
    NonMenuSystem::VolumeNotice::Hide(*VolumeText, *VolumeTimer);
}

void FullEPGDialog::ToggleMute()
{
    NonMenuSystem::VolumeNotice::ToggleMute(*VolumeText, *VolumeTimer);
}

void FullEPGDialog::ToggleTheme()
{
    // The flag is turned first, because ThemeMode reads it.
    InfoPanel->OnSetIsTheme(!InfoPanel->IsTheme);
    if (!ThemeMode()) {
        ChannelForm->OnSetVisible(true);
        OnSetFocus(ChannelForm);
        ThemeForm->OnSetVisible(false);
        return;
    }
    ChannelForm->OnSetVisible(false);
    ThemeForm->OnSetVisible(true);
    OnSetFocus(ThemeForm);
    // This key loads the lists at its first switch only; later ones return to the theme last
    // focused. The list and the programmes must start on the same theme.
    if (!ThemeForm->IsInitialized) {
        ThemeForm->IsInitialized = true;
        ThemeForm->ThemeList->Initialize(nullptr);
        ThemeForm->ThemeList->FocusedTheme = "Movie";
        ThemeForm->ProgramList->OnSetTheme("Movie");
    }
    UpdateEPGInfo();
    InfoPanel->UpdateBanner();
}

void FullEPGDialog::ToggleTuner()
{
    RuziRiv::Wrapper& settings = Settings();
    const int32_t source = settings.GetCurrentSource(0);
    ShowWaitingCircle(true);
    // Raised before SetSource, so the acquired event that follows rebuilds the whole guide for the
    // new tuner.
    ReinitOnAcquire = true;
    // From source 0 it goes to 29; from 29 or another source it goes back to 0.
    settings.SetSource(0, source == 0 ? SecondTunerSource : 0);
    // Themes need the antenna, so on cable the theme flag is dropped first and Initialize then
    // shows the channels at once. ReinitOnAcquire stays raised, and the guide is built again when
    // the channel arrives.
    if (settings.OnGetAntCableIn() == 1 && InfoPanel->IsTheme) {
        InfoPanel->OnSetIsTheme(false);
        InfoPanel->OnSetThemeLayout(false);
        Initialize(Parameter);
    }
}

void FullEPGDialog::DoActivate(Kit::XObject*)
{
    NonMenuSystem::NonMenuSystem* system = OnGetNonMenuSystem();
    if (!system)
        return;
    auto* state =
        Kit::New<SubSystem::State>(&TunerSelectDialog::ClassOf(), Kit::New<RuziRiv::UserRefInt>(0, OriginTag()));
    // The chooser can be linked only once it exists: it gets the guide itself and the slot to
    // signal. If the state does not yield a TunerSelectDialog, nothing is linked.
    if (auto* chooser = Kit::Cast<TunerSelectDialog>(system->ChangeState(state))) {
        chooser->GuideDialog = this;
        chooser->OnValueChanged = Kit::SlotOf(this, &FullEPGDialog::TunerChangedSlot);
    }
}

void FullEPGDialog::TunerChangedSlot(Kit::XObject*)
{
    RuziRiv::Wrapper& settings = Settings();
    // Choosing the source already in use ends here, before the waiting circle and ReinitOnAcquire
    // are raised for a switch that does not take place.
    if (ChosenSource == settings.GetCurrentSource(0))
        return;
    TunerButton->OnSetText(OptionDatabase::TextOf(
        ChosenSource == settings.GetSourceId(0) ? &Strings::DefaultSourceTuner1 : &Strings::DefaultSourceTuner2));
    ShowWaitingCircle(true);
    ReinitOnAcquire = true;
    settings.SetSource(0, ChosenSource);
}

void FullEPGDialog::UpdateEPGSlot(Kit::XObject*)
{
    Kit::NoCollection holding;
    RuziRiv::Wrapper& settings = Settings();
    settings.SetDisplayWindow(VideoWindow.Left, VideoWindow.Top, VideoWindow.Width(), VideoWindow.Height());
    ShowWaitingCircle(true);
    // The programmes of the focused channel are asked for between showing and hiding the waiting
    // circle; the panel reads them afterwards.
    ListForm::EPGChannelList* list = ChannelForm->ChannelList;
    if (Structures::VirtualChannel* listed = list->FocusedChannel)
        ChannelForm->ProgramList->OnSetm_channel(Kit::New<Structures::VirtualChannel>(listed->Major, listed->Minor));
    list->IsBusy = false;
    ShowWaitingCircle(false);
    UpdateEPGInfo();
}

void FullEPGDialog::HandleMessage(Structures::Message* message)
{
    if (!message)
        return;
    // The current view's programme list sees each message before the guide acts on it.
    if (ThemeMode())
        ThemeForm->ProgramList->HandleMessage(message);
    else
        ChannelForm->ProgramList->HandleMessage(message);
    if (message->Id == Constants::MSG_SET_VIDEO_PREVIEW_WINDOW)
        Settings().SetDisplayWindow(VideoWindow.Left, VideoWindow.Top, VideoWindow.Width(), VideoWindow.Height());
    else if (message->Id == Constants::MSG_RECORD_CURRENT_SHOW)
        ChannelForm->ChannelList->IsBrowseOnly = true;
}

void FullEPGDialog::Close()
{
    WidgetClass::Close();
    // Closed, the guide keeps nothing running: its timers would otherwise
    // keep it alive and refreshing after every guide opened.
    ClockTimer->OnSetEnabled(false);
    VolumeTimer->OnSetEnabled(false);
    InfoPanel->RefreshTimer->OnSetEnabled(false);
    // A channel the focus rested on just before the guide closed is not
    // tuned afterwards.
    ChannelForm->ChannelList->TuneTimer->OnSetEnabled(false);
    ThemeForm->ThemeList->RestTimer->OnSetEnabled(false);
    MainApp::MessageAgent.Get()->UnRegister(this);
    Settings().SetDisplayWindow(0, 0, Core::Root::ScreenWidth, Core::Root::ScreenHeight);
}

// Taken from the panel and not from the lists, so with no events loaded it answers the "no
// information" text.
Kit::String FullEPGDialog::GetFocusedProgramTitle()
{
    return InfoPanel->Title;
}

Kit::String FullEPGDialog::GetFocusedProgramSubtitle()
{
    return InfoPanel->DescriptionText;
}

}  // namespace Channels
