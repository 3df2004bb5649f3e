#include "channels/guide/EPGInfoForm.h"

#include "core/structures/ChannelData.h"
#include "facade/optiondb/OptionDataClass.h"
#include "facade/ruziriv/EventAgent.h"
#include "facade/ruziriv/Settings.h"
#include "facade/utility/WrapperUtility.h"
#include "kit/core/KeyCodes.h"
#include "platform/velk/VelkSource.h"
#include "resources/bitmaps/BannerBitmaps.h"
#include "resources/bitmaps/Bitmaps.h"
#include "resources/bitmaps/GuideBitmaps.h"
#include "resources/colors/Colors.h"
#include "resources/fonts/Fonts.h"
#include "resources/strings/Strings.h"

#include <algorithm>

namespace Channels {

namespace {

constexpr Graphics::Color White = 0xFFFFFFFF;
// The title's colour, a warm yellow.
constexpr Graphics::Color TitleColor = 0xFF17D0E5;

// Main-window channel statuses under which the tuner's signal is shown:
// acquired, held by a channel lock, held by a rating lock.
constexpr int32_t StatusAcquired = 0;
constexpr int32_t StatusChannelLock = 4;
constexpr int32_t StatusRatingLock = 5;
// The audio type of Dolby Digital.
constexpr int32_t AudioDolby = 3;

// The help line: an icon and its text per item. The first two items are the
// same in both layouts; the last three depend on whether the guide can show
// themes.
struct HelpItem {
    Resources::Bitmap* Icon;
    int32_t IconX;
    int32_t TextX;
};
constexpr int32_t HelpTop = 173;
constexpr int32_t HelpBottom = 201;
constexpr int32_t HelpIconSize = 28;
// The least gap between a help text and the next icon: a text longer in
// another language pushes the items after it to the right.
constexpr int32_t HelpGap = 6;
constexpr int32_t IconToText = 35;
// The least margin between the help line and the panel's sides.
constexpr int32_t HelpEdge = 4;

const HelpItem ChannelHelp[EPGInfoForm::HelpItems] = {
    {&Bitmaps::HelpBarTV, 20, 55},         {&Bitmaps::HelpBarRecord, 152, 187}, {&Bitmaps::HelpBarPageUp, 254, 291},
    {&Bitmaps::HelpBarPageDown, 370, 407}, {&Bitmaps::HelpBarExit, 483, 520},
};
const HelpItem ThemeHelp[EPGInfoForm::HelpItems] = {
    {&Bitmaps::HelpBarTV, 20, 55},           {&Bitmaps::HelpBarRecord, 152, 187},
    {&Bitmaps::HelpBarPageUpDown, 254, 291}, {&Bitmaps::HelpBarGreenBall, 383, 420},
    {&Bitmaps::HelpBarExit, 490, 527},
};

void Show(Views::Image* view, Resources::Bitmap* bitmap)
{
    view->OnSetBitmap(bitmap);
    view->OnSetVisible(true);
}

// Appends one part of the rating text: a text that is just "None" gives way
// to it, any other text is separated from it by a space.
void AppendRatingPart(Kit::String& text, const Kit::String& part)
{
    if (text == OptionDatabase::TextOf(&Strings::SID_NONE))
        text = Kit::String();
    else if (!text.IsEmpty())
        text += " ";
    text += part;
}

}  // namespace

EPGInfoForm::EPGInfoForm()
{
    OnSetBounds({0, 0, 570, 206});
    Background->OnSetBitmap(&Bitmaps::EPG_PopupBackground);
    Background->OnSetBounds({0, 0, 570, 206});
    Add(Background);

    TimeLabel->OnSetFont(Fonts::EPGListFont0);
    TimeLabel->OnSetColor(White);
    TimeLabel->OnSetAlignH(Views::AlignRight);
    TimeLabel->OnSetBounds({427, 8, 563, 28});
    TimeLabel->OnSetAutoSize(true);
    TimeLabel->OnSetString("09:30AM - 10:30AM");
    Add(TimeLabel);

    TitleLabel->OnSetFont(Fonts::EPGListFont);
    TitleLabel->OnSetColor(TitleColor);
    TitleLabel->OnSetAlignV(Views::AlignMiddle);
    TitleLabel->OnSetEllipsis(true);
    TitleLabel->OnSetBounds({9, 35, 559, 59});
    TitleLabel->OnSetString("Program Title");
    Add(TitleLabel);

    Description->OnSetBounds({20, 56, 560, 161});
    Description->OnSetFont(Fonts::MediumFont);
    Description->OnSetColor(White);
    Description->PageUpKey = Core::KEY_REWIND;
    Description->PageDownKey = Core::KEY_FAST_FORWARD;
    Add(Description);

    for (Views::Line* line : {TopLine.Get(), BottomLine.Get()}) {
        line->OnSetColor(Colors::CBOptionBg);
        Add(line);
    }
    TopLine->OnSetPoint1({3, 32});
    TopLine->OnSetPoint2({567, 32});
    BottomLine->OnSetPoint1({3, 168});
    BottomLine->OnSetPoint2({567, 168});

    DolbyIcon->OnSetBitmap(&Bitmaps::BannerDolbyDigital);
    DolbyIcon->OnSetAutoSize(true);
    DolbyIcon->OnSetOrigin({10, 6});
    Add(DolbyIcon);
    // The definition, resolution and caption badges stand on one row, 4 px
    // apart.
    DefinitionIcon->OnSetBounds({84, 0, 116, 32});
    DefinitionIcon->OnSetAlignV(Views::AlignMiddle);
    Add(DefinitionIcon);
    RatingLabel->OnSetFont(Fonts::BannerBasicInfo);
    RatingLabel->OnSetColor(White);
    RatingLabel->OnSetBounds({272, 5, 320, 28});
    RatingLabel->OnSetAutoSize(true);
    RatingLabel->OnSetVisible(false);
    Add(RatingLabel);
    AudioIcon->OnSetAutoSize(true);
    AudioIcon->OnSetOrigin({51, 3});
    Add(AudioIcon);
    ResolutionText->OnSetBounds({129, 4, 185, 28});
    ResolutionText->OnSetString("1080p");
    ResolutionText->OnSetVisible(false);
    Add(ResolutionText);
    ResolutionIcon->OnSetAutoSize(true);
    ResolutionIcon->OnSetOrigin({120, 0});
    Add(ResolutionIcon);
    CaptionIcon->OnSetBitmap(&Bitmaps::BannerCC);
    CaptionIcon->OnSetAutoSize(true);
    CaptionIcon->OnSetOrigin({170, 0});
    Add(CaptionIcon);
    RecordIcon->OnSetBounds({209, 5, 263, 26});
    RecordIcon->OnSetVisible(false);
    Add(RecordIcon);

    for (int32_t i = 0; i < HelpItems; ++i) {
        auto* icon = Kit::New<Views::Image>();
        icon->OnSetBounds({0, HelpTop, HelpIconSize, HelpBottom});
        HelpIcons.Set(i, icon);
        Add(icon);
        auto* text = Kit::New<Views::Text>();
        text->OnSetFont(Fonts::BannerBasicInfo);
        text->OnSetColor(White);
        text->OnSetAlignV(Views::AlignMiddle);
        text->OnSetAutoSize(true);
        HelpTexts.Set(i, text);
        Add(text);
    }
    HelpTexts[0]->OnSetString("Tuner Select");
    HelpTexts[1]->OnSetString(OptionDatabase::TextOf(&Strings::MainMenuRecord));
    // The constructor's labels of items 3 and 4; every Initialize of the
    // guide lays the line out again.
    HelpIcons[2]->OnSetBitmap(&Bitmaps::HelpBarRedBall);
    HelpTexts[2]->OnSetString(OptionDatabase::TextOf(&Strings::SID_DELETE));
    HelpIcons[3]->OnSetBitmap(&Bitmaps::HelpBarGreenBall);
    HelpTexts[3]->OnSetString("Themes");
    OnSetThemeLayout(false);

    HideAllInfo();
    RefreshTimer->OnSetBegin(RefreshPeriod);
    RefreshTimer->OnSetPeriod(RefreshPeriod);
    RefreshTimer->OnTrigger = Kit::SlotOf(this, &EPGInfoForm::UpdateBanner);
    // The refresh runs while the guide shows the panel: the guide starts it
    // (EnableBannerRefresh) as it opens and stops it as it closes, so that no
    // panel is kept alive by its timer after its guide has gone.
}

void EPGInfoForm::OnSetThemeLayout(bool value)
{
    ThemeLayout = value;
    const HelpItem* items = value ? ThemeHelp : ChannelHelp;
    const Kit::String page = OptionDatabase::TextOf(&Strings::SID_PAGE);
    const Kit::String labels[HelpItems] = {
        "Tuner Select",
        OptionDatabase::TextOf(&Strings::MainMenuRecord),
        page + (value ? " Up/Dn" : " Up"),
        value ? Kit::String(IsTheme ? "Ch List" : "Theme") : page + " Dn",
        OptionDatabase::TextOf(&Strings::SID_EXIT),
    };
    int32_t leftmost = 0;
    for (int32_t i = 0; i < HelpItems; ++i) {
        const int32_t iconX = std::max(items[i].IconX, leftmost);
        const int32_t shift = iconX - items[i].IconX;
        HelpIcons[i]->OnSetBitmap(items[i].Icon);
        HelpIcons[i]->OnSetOrigin({iconX, HelpTop});
        Views::Text* text = HelpTexts[i];
        text->OnSetString(labels[i]);
        text->OnSetBounds({items[i].TextX + shift, HelpTop, items[i].TextX + shift + 1, HelpBottom});
        leftmost = text->OnGetBounds().Right + HelpGap;
    }
    // A line pushed past the panel's right edge moves left into the margin
    // before its first icon.
    const int32_t overflow = HelpTexts[HelpItems - 1]->OnGetBounds().Right - (OnGetSize().X - HelpEdge);
    const int32_t back =
        OnGetSize().X > 0 ? std::clamp(overflow, 0, std::max(0, HelpIcons[0]->OnGetBounds().Left - HelpEdge)) : 0;
    for (int32_t i = 0; back > 0 && i < HelpItems; ++i) {
        HelpIcons[i]->OnSetOrigin({HelpIcons[i]->OnGetBounds().Left - back, HelpTop});
        HelpTexts[i]->MoveView({-back, 0});
    }
}

void EPGInfoForm::OnSetIsTheme(bool value)
{
    IsTheme = value;
    HelpTexts[3]->OnSetString(value ? "Ch List" : "Theme");
}

void EPGInfoForm::OnSetEnableBannerRefresh(bool value)
{
    EnableBannerRefresh = value;
    RefreshTimer->OnSetEnabled(value);
}

void EPGInfoForm::OnSetDescriptionText(Kit::String text)
{
    DescriptionText = text;
    Description->OnSetString(text);
}

void EPGInfoForm::OnSetTitle(Kit::String title)
{
    Title = title;
    TitleLabel->OnSetString(title);
}

void EPGInfoForm::OnSetStartTime(Structures::LocalTime* start)
{
    StartTime = start;
    TimeLabel->OnSetString(start ? TimeText(*start, Duration) : Kit::String());
}

Kit::String EPGInfoForm::TimeText(const Structures::LocalTime& start, int32_t duration)
{
    // The end's clock time: a programme that ends on a later day (even one
    // of 24 hours or more) shows only where the clock stands then.
    constexpr int32_t MinutesPerDay = 24 * 60;
    const int32_t end = ((start.Hour * 60 + start.Minute + duration) % MinutesPerDay + MinutesPerDay) % MinutesPerDay;
    return Wrapper::GetTimeAMPM(start.Hour, start.Minute) + " - " + Wrapper::GetTimeAMPM(end / 60, end % 60);
}

Kit::String EPGInfoForm::RatingText(RuziRiv::Wrapper& settings, int32_t us, int32_t canadian)
{
    Kit::String text;
    if (us != 0) {
        const int32_t tv = settings.GetUsRatingIndex(us & ~0xF);
        if (tv >= 0 && tv < 7)
            text = settings.GetUsRatingName(tv);
        // Fantasy violence stands alone; otherwise every content letter that
        // applies, in this order.
        if (settings.GetUsTVContent(us, "FV")) {
            text += "-FV";
        } else {
            for (const char* letter : {"D", "L", "S", "V"})
                if (settings.GetUsTVContent(us, letter))
                    text += Kit::String("-") + letter;
        }
        const int32_t movie = settings.GetUsRatingIndex(us & 0xF);
        if (movie >= 7 && movie <= 14)
            AppendRatingPart(text, settings.GetUsRatingName(movie));
    }
    if (canadian != 0) {
        const int32_t index = settings.GetCanRatingIndex(canadian);
        if (index >= 0 && index <= 10)
            AppendRatingPart(text, settings.GetCanRatingName(index));
    }
    return text;
}

void EPGInfoForm::HideAllInfo()
{
    for (Core::View* view : std::initializer_list<Core::View*> {DolbyIcon, AudioIcon, DefinitionIcon, ResolutionIcon,
                                                                ResolutionText, CaptionIcon, RecordIcon, RatingLabel})
        view->OnSetVisible(false);
}

void EPGInfoForm::UpdateBanner(Kit::XObject*)
{
    ResolutionText->OnSetString(Kit::String());
    HideAllInfo();
    if (!ShowsTunerSignal())
        return;
    ShowSignalIcons(MainApp::Settings(),
                    {DolbyIcon, AudioIcon, DefinitionIcon, ResolutionIcon, CaptionIcon, RatingLabel, RecordIcon});
}

bool ShowsTunerSignal()
{
    RuziRiv::Wrapper& settings = MainApp::Settings();
    const int32_t type = settings.GetSourceType(settings.GetCurrentSource(0));
    const int32_t status = MainApp::EventAgent.Get()->GetMainWindowAcquiredStatus();
    return (type == VELK_SOURCE_TYPE_RF_TUNER || type == VELK_SOURCE_TYPE_RF_DIGITAL) &&
           (status == StatusAcquired || status == StatusChannelLock || status == StatusRatingLock);
}

void ShowSignalIcons(RuziRiv::Wrapper& settings, const SignalIcons& icons)
{
    if (RuziRiv::CurrentAudioServiceInfo* audio = settings.GetCurrentAudioServiceInfo(0)) {
        if (audio->AudioType == AudioDolby)
            icons.Dolby->OnSetVisible(true);
        const int32_t channels = audio->AudioWord;
        if (channels == 1)
            Show(icons.Audio, &Bitmaps::BannerMono);
        else if (channels >= 2 && channels <= 4)
            Show(icons.Audio, &Bitmaps::BannerStereo);
        else if (channels >= 5 && channels <= 8)
            Show(icons.Audio, &Bitmaps::BannerMultiAudio);
    }
    Structures::VideoContentInfo* video = settings.GetVideoContentInfo(0);
    const int32_t lines = video ? video->Height : 0;
    if (lines < 601) {
        Show(icons.Definition, &Bitmaps::BannerSD);
        Show(icons.Resolution, &Bitmaps::Banner480);
    } else if (lines < 801) {
        Show(icons.Definition, &Bitmaps::BannerHD);
        Show(icons.Resolution, &Bitmaps::Banner720);
    } else {
        Show(icons.Definition, &Bitmaps::BannerHD);
        Show(icons.Resolution, &Bitmaps::Banner1080);
    }
    if (RuziRiv::CurrentChannelInfo* channel = settings.GetCurrentChannelDetailInfo())
        icons.Caption->OnSetVisible(channel->Captions != 0);
    Structures::EventInfo* rating = settings.GetCurrentRatingInfo();
    const int32_t us = rating ? rating->UsRating : 0;
    const int32_t canadian = rating ? rating->CaRating : 0;
    icons.Rating->OnSetString(EPGInfoForm::RatingText(settings, us, canadian));
    icons.Rating->OnSetVisible(us != 0);
    const RuziRiv::LiveTVState live = settings.GetLiveTVState(settings.GetCurrentTunerId());
    if (live == RuziRiv::LiveTVState::Recording)
        Show(icons.Record, &Bitmaps::BannerRecord);
    else if (live == RuziRiv::LiveTVState::Timeshift)
        Show(icons.Record, &Bitmaps::BannerTimeshift);
}

}  // namespace Channels
