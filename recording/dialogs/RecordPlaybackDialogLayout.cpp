// The recordings list's screen as it opens: its panes, preview, texts, help
// bar and the timers of its status and volume.

#include "recording/dialogs/RecordPlaybackDialog.h"

#include "core/agent/MessageAgent.h"
#include "core/events/MiddlewareEvents.h"
#include "core/primitives/KeyRoutingParameter.h"
#include "core/structures/Message.h"
#include "core/structures/MessageIds.h"
#include "core/structures/RefInt.h"
#include "core/structures/SelectedParam.h"
#include "core/subsystem/State.h"
#include "facade/optiondb/OptionDataClass.h"
#include "facade/ruziriv/Settings.h"
#include "facade/ruziriv/UserRefInt.h"
#include "facade/ruziriv/Wrapper.h"
#include "facade/utility/WrapperUtility.h"
#include "kit/core/KeyCodes.h"
#include "kit/runtime/ClassRegistry.h"
#include "kit/views/Align.h"
#include "nonmenu/notice/VolumeNotice.h"
#include "nonmenu/system/DirectMessageBar.h"
#include "nonmenu/system/FormClasses.h"
#include "nonmenu/system/NonMenuConstants.h"
#include "nonmenu/system/NonMenuSystem.h"
#include "recording/dialogs/RecordShowInfo.h"
#include "recording/playback/PlaybackTexts.h"
#include "resources/bitmaps/Bitmaps.h"
#include "resources/bitmaps/PlayerBitmaps.h"
#include "resources/colors/Colors.h"
#include "resources/fonts/Fonts.h"
#include "resources/strings/Strings.h"
#include "resources/winids/WinIDs.h"

#include <algorithm>
#include <cstdint>

namespace Record {

namespace {

// Used as the volume timer's first delay with a period of 0, so one start of the timer leads to
// one ClearVolume, two seconds later.
constexpr int32_t VolumeShowMs = 2000;
constexpr int32_t StatusPeriodMs = 1000;
constexpr Graphics::Color PreviewBorderColor = Graphics::MakeColor(0x28, 0xBC, 0xF9);

// The divider lines: left, right, y.
struct ListDivider {
    // Y is the upper edge. The constructor draws the line one pixel high, so {13, 373, 78} becomes
    // the bounds {13, 78, 373, 79}.
    int32_t Left, Right, Y;
};
// The two lines from 13 to 373 belong to the list frame, one above the rows and one above the
// counter. The three from 383 to 947 separate the file name from the preview, the file size from
// the play panel, and the play panel from the help bar. Moving a frame or one of these texts means
// moving its line here too.
constexpr ListDivider ListDividers[] = {{13, 373, 78}, {383, 947, 78}, {383, 947, 356}, {383, 947, 492}, {13, 373, 500}};

// The help bar along the bottom, left to right: an icon and, beside it, its
// text (a string of the unit, a fixed text, or both).
struct ListHelpItem {
    Resources::Bitmap* Icon;
    // Null when the item has no translated text. Fixed may be null as well, and an item with
    // neither is an icon alone.
    const Resources::StringConstant* Label;
    const char* Fixed;
};
// The up icon has no text of its own, so the down icon follows it closely and both share the one
// text, the page string followed by " Up/Dn". The order here is the order on the screen.
const ListHelpItem ListHelpItems[] = {
    {&Bitmaps::HelpBarUp, nullptr, nullptr},
    {&Bitmaps::HelpBarDown, &Strings::SID_PAGE, " Up/Dn"},
    {&Bitmaps::HelpBarGreenBall, nullptr, "Rename"},
    {&Bitmaps::HelpBarQuick, &Strings::SID_DLNA_FEATURE, nullptr},
    {&Bitmaps::HelpBarRedBall, &Strings::SID_DELETE, nullptr},
    {&Bitmaps::HelpBarExit, &Strings::SID_EXIT, nullptr},
};
// The bar starts inside the information frame, which spans 380 to 950, and its rows 496 to 524 lie
// between the divider at 492 and the frame's lower edge at 530. The icon gap follows every icon,
// the item gap only an item that has text.
constexpr int32_t HelpLeft = 392;
constexpr int32_t HelpIconGap = 2;
constexpr int32_t HelpItemGap = 8;
constexpr int32_t HelpTop = 496;
constexpr int32_t HelpBottom = 524;

// Returns a text that is set up but not yet added to a view; the caller adds it and decides
// whether it sizes itself. The string goes in last, after the font that determines its width.
Views::Text* MakeListText(Kit::Rect bounds, Resources::FontStyle font, Graphics::Color color, const Kit::String& text)
{
    auto* view = Kit::New<Views::Text>();
    view->OnSetBounds(bounds);
    view->OnSetFont(font);
    view->OnSetColor(color);
    view->OnSetAlignV(Views::AlignMiddle);
    view->OnSetString(text);
    return view;
}

}  // namespace

// Builds the fixed parts of the screen. The background and the frames go in before the texts,
// lines and icons that are seen on top of them. Nothing here depends on a device or a recording;
// the values that do are filled in later, so the strings set here are only placeholders.
RecordPlaybackDialog::RecordPlaybackDialog()
{
    OnSetWinID(WinIDs::WIN_ID_RecordPlaybackDialog);
    OnSetLayer(1);
    OnSetBounds({0, 0, 960, 540});
    // A time-out of 0 with an empty slot keeps the list open until the viewer or an event closes
    // it.
    OnSetTimeOutValue(0);
    OnTimeOut = Kit::SlotValue {};
    OnSetPreemptiveFocus(true);
    WidgetOrigin = {0, 0};
    OnSetPrevState(NonMenuSystem::FormClass(NonMenuSystem::Form::MediaDeviceSelectDialog));
    // The picture shows through the preview window.
    Background->OnSetColor(0);

    BackgroundImage->OnSetBitmap(&Bitmaps::MovieBackground);
    BackgroundImage->OnSetAutoSize(true);
    Add(BackgroundImage);
    TitleImage->OnSetBitmap(&Bitmaps::RecordTitle);
    TitleImage->OnSetBounds({10, 0, 210, 50});
    TitleImage->OnSetAutoSize(true);
    Add(TitleImage);
    ListFrame->OnSetBounds({10, 50, 376, 530});
    PreviewFrame->OnSetBounds({380, 50, 950, 320});
    InfoFrame->OnSetBounds({380, 324, 950, 530});
    // The three frames share one bitmap and differ only in bounds, with four pixels between
    // neighbours: 376 to 380 across and 320 to 324 down.
    for (Views::Frame* frame : {ListFrame.Get(), PreviewFrame.Get(), InfoFrame.Get()}) {
        frame->OnSetBitmap(&Bitmaps::VideoBorderFrame);
        Add(frame);
    }
    for (const ListDivider& divider : ListDividers) {
        auto* line = Kit::New<Views::Rectangle>();
        line->OnSetBounds({divider.Left, divider.Y, divider.Right, divider.Y + 1});
        line->OnSetColor(Colors::DefaultOptionBgColor);
        Add(line);
    }

    PlaybackList->OnSetOrigin(ListOrigin);
    // The name, size and counter follow the cursor through this slot, so it has to be in place
    // before the list is loaded and focuses a row.
    PlaybackList->OnFocusChanged = Kit::SlotOf(this, &RecordPlaybackDialog::UpdateContentInfo);
    Add(PlaybackList);

    CounterText->OnSetBounds({242, 500, 360, 524});
    CounterText->OnSetFont(Fonts::EPGListFont);
    CounterText->OnSetColor(Colors::DefaultTextColor);
    CounterText->OnSetAlignH(Views::AlignRight);
    CounterText->OnSetAlignV(Views::AlignMiddle);
    Add(CounterText);
    ClockFrame->OnSetBounds({760, 10, 950, 40});
    ClockFrame->OnSetBitmap(&Bitmaps::MediaPopUpFrame);
    Add(ClockFrame);
    ClockText->OnSetBounds({777, 14, 940, 37});
    ClockText->OnSetFont(Fonts::EPGListFont);
    ClockText->OnSetColor(Colors::White);
    ClockText->OnSetAlignH(Views::AlignRight);
    ClockText->OnSetAlignV(Views::AlignMiddle);
    ClockText->OnSetAutoSize(true);
    Add(ClockText);
    VolumeText->OnSetBounds({410, 13, 560, 37});
    VolumeText->OnSetFont(Fonts::EPGListFont);
    VolumeText->OnSetColor(Colors::White);
    VolumeText->OnSetAlignV(Views::AlignMiddle);
    VolumeText->OnSetVisible(false);
    Add(VolumeText);
    FileNameText->OnSetBounds({390, 53, 940, 77});
    FileNameText->OnSetFont(Fonts::MediumFont);
    FileNameText->OnSetColor(Colors::White);
    FileNameText->OnSetAlignV(Views::AlignMiddle);
    FileNameText->OnSetEllipsis(true);
    Add(FileNameText);

    // The black rectangle covers exactly the picture's window, 400 by 225 or 16:9, and starts
    // hidden because it would otherwise cover the picture. The border shares the same bounds, so
    // all three change together through PreviewBounds.
    PreviewRect->OnSetBounds(PreviewBounds);
    PreviewRect->OnSetColor(Graphics::MakeColor(0, 0, 0));
    PreviewRect->OnSetVisible(false);
    Add(PreviewRect);
    PreviewBorder->OnSetBounds(PreviewBounds);
    PreviewBorder->OnSetColor(PreviewBorderColor);
    PreviewBorder->OnSetWidth(2);
    Add(PreviewBorder);

    FileSizeText->OnSetBounds({390, 330, 640, 354});
    FileSizeText->OnSetFont(Fonts::EPGListFont);
    FileSizeText->OnSetColor(Colors::White);
    FileSizeText->OnSetAlignV(Views::AlignMiddle);
    Add(FileSizeText);
    PlayPanel->OnSetBounds({422, 395, 912, 455});
    PlayPanel->OnSetBitmap(&Bitmaps::MediaPopUpFrame);
    Add(PlayPanel);
    StateIcon->OnSetBounds({420, 395, 480, 455});
    StateIcon->OnSetAlignH(Views::AlignCenter);
    StateIcon->OnSetAlignV(Views::AlignMiddle);
    StateIcon->OnSetBitmap(&Bitmaps::MediaPlay);
    Add(StateIcon);
    // The elapsed time starts at 522 and the total time ends at 882, the two ends of the progress
    // bar below them.
    ElapsedText->OnSetBounds({522, 398, 652, 422});
    TotalText->OnSetBounds({752, 398, 882, 422});
    TotalText->OnSetAlignH(Views::AlignRight);
    for (Views::Text* time : {ElapsedText.Get(), TotalText.Get()}) {
        time->OnSetFont(Fonts::MediumFont);
        time->OnSetColor(Colors::White);
        time->OnSetAlignV(Views::AlignMiddle);
        time->OnSetString("00:00:00");
        Add(time);
    }
    ProgressBar->OnSetBounds({522, 421, 882, 433});
    ProgressBar->OnSetStretchIndicator(2);
    ProgressBar->OnSetValue(50);
    Add(ProgressBar);
    RateText->OnSetBounds({426, 460, 476, 482});
    RateText->OnSetFont(Fonts::MediumFont);
    RateText->OnSetColor(Colors::White);
    RateText->OnSetAlignH(Views::AlignCenter);
    RateText->OnSetAlignV(Views::AlignMiddle);
    RateText->OnSetString("x2");
    RateText->OnSetVisible(false);
    Add(RateText);

    // The texts take their own width, so that every language fits the row.
    int32_t left = HelpLeft;
    // Left is the running edge of the row. With an icon 20 wide the first text position is 392 +
    // 20 + 2 = 414, and a text 50 wide puts the next icon at 414 + 50 + 8 = 472.
    for (const ListHelpItem& item : ListHelpItems) {
        auto* icon = Kit::New<Views::Image>();
        icon->OnSetBitmap(item.Icon);
        icon->OnSetAutoSize(true);
        icon->OnSetOrigin({left, HelpTop});
        Add(icon);
        // The width is read after the bitmap and the auto size are set, since the next position
        // depends on the icon's real size.
        left += icon->OnGetSize().X + HelpIconGap;
        if (!item.Label && !item.Fixed)
            continue;
        Kit::String label = item.Label ? OptionDatabase::TextOf(item.Label) : Kit::String();
        if (item.Fixed)
            label += item.Fixed;
        // The width of 10 is only a start; the auto size set below replaces it before the width is
        // read for the next item.
        Views::Text* text =
            MakeListText({left, HelpTop, left + 10, HelpBottom}, Fonts::BannerDescription, Colors::DefaultTextColor, label);
        text->OnSetAutoSize(true);
        Add(text);
        left += text->OnGetSize().X + HelpItemGap;
    }

    // The volume timer is only prepared here and not enabled, unlike the status timer below.
    VolumeTimer->OnSetBegin(VolumeShowMs);
    VolumeTimer->OnSetPeriod(0);
    VolumeTimer->OnTrigger = Kit::SlotOf(this, &RecordPlaybackDialog::ClearVolume);
    StatusTimer->OnSetPeriod(StatusPeriodMs);
    // The first delay equals the period, so the first status check comes a second after the start
    // and not at once.
    StatusTimer->OnSetBegin(StatusPeriodMs);
    StatusTimer->OnTrigger = Kit::SlotOf(this, &RecordPlaybackDialog::StatusCheckSlot);
    StatusTimer->OnSetEnabled(true);
    OnSetFocus(PlaybackList);
}

}  // namespace Record
