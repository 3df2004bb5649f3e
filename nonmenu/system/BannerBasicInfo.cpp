/*
 * Fills a fixed panel with the facts of the current source, from tables that give each view its
 * place and starting look. LoadSettings first clears and hides what the last source left, then
 * takes the tuner or the input path. Both paths set the title and icon whatever the status, and
 * stop at a gate before the signal details. They mostly switch views on, so they depend on that
 * clearing, and on the constructor for bitmaps they do not set themselves. The channel number must
 * be placed before the name, which starts where the number ends.
 */
#include "nonmenu/system/BannerBasicInfo.h"

#include "core/structures/ChannelData.h"
#include "facade/ruziriv/EventAgent.h"
#include "facade/ruziriv/Settings.h"
#include "nonmenu/system/KeyRows.h"
#include "platform/velk/VelkSource.h"
#include "resources/bitmaps/BannerBitmaps.h"
#include "resources/bitmaps/InputBitmaps.h"
#include "resources/colors/Colors.h"
#include "resources/fonts/Fonts.h"
#include "resources/strings/Strings.h"

#include <algorithm>

namespace NonMenuSystem {

namespace {

// The bounds start at 0, 0 and so give just the panel's size; its place is kept apart, in
// WidgetOrigin.
constexpr Kit::Rect PanelBounds {0, 0, 250, 126};
constexpr Kit::Point PanelOrigin {40, 40};
// The logo is frame 1 of the channel's big-logo bitmap.
constexpr int32_t LogoFrame = 1;
// The resolution image of an analogue channel sits this far right of the
// NTSC badge.
constexpr int32_t AfterNTSCBadge = 10;
// The channel name starts this far right of the number's last digit and ends
// at the panel's right margin.
constexpr int32_t AfterNumber = 10;
constexpr int32_t NameRight = 246;

// The S-Video and component inputs' source types, as the banner names them.
constexpr int32_t SourceSVideo = 3;
constexpr int32_t SourceComponent = 4;

// Audio format codes of the service record.
constexpr int32_t FormatAC3 = 3;
constexpr int32_t FormatAC3Plus = 4;

// The panel's views, in stacking order: where each sits and how it looks.
struct ImageRow {
    // A pointer to member names the view without an instance, so one constant table serves every
    // panel; the constructor applies it with this->*.
    Kit::Ref<Views::Image> BannerBasicInfo::*View;
    Kit::Rect Bounds;
    Resources::Bitmap* Bitmap;
    bool Visible;
};
// The NTSC and definition badges share the left edge 10 because a channel shows one or the other:
// the first when analogue, the second when digital. The logo has no bitmap until ShowLogo finds
// one.
const ImageRow ImageRows[] = {
    {&BannerBasicInfo::SourceIcon, {10, 7, 41, 30}, &Bitmaps::BannerHDMIInput, true},
    {&BannerBasicInfo::SignalBars, {208, 7, 240, 26}, &Bitmaps::SignalIndicator, false},
    {&BannerBasicInfo::ChannelLogo, {10, 30, 52, 61}, nullptr, false},
    {&BannerBasicInfo::DolbyIcon, {140, 67, 170, 87}, &Bitmaps::BannerDolbyDigital, false},
    {&BannerBasicInfo::ResolutionImage, {46, 62, 102, 94}, &Bitmaps::Banner480, false},
    {&BannerBasicInfo::DefinitionBadge, {10, 62, 42, 94}, &Bitmaps::BannerSD, false},
    {&BannerBasicInfo::AudioIcon, {214, 65, 238, 89}, &Bitmaps::BannerMono, false},
    {&BannerBasicInfo::SecondAudioIcon, {180, 65, 204, 89}, &Bitmaps::BannerMultiAudio, false},
    {&BannerBasicInfo::CCIcon, {10, 91, 42, 123}, &Bitmaps::BannerCC, false},
    {&BannerBasicInfo::NTSCBadge, {10, 62, 66, 94}, &Bitmaps::BannerNTSC, false},
};

struct TextRow {
    Kit::Ref<Views::Text> BannerBasicInfo::*View;
    Kit::Rect Bounds;
    Resources::FontStyle Font;
    Graphics::Color Color;
    // Handed to OnSetAutoSize. The name and the number keep fixed boxes, and PlaceChannelName sets
    // the name's box itself.
    bool Grows;
    bool Visible;
};
// Every box is as high as its face's ascent and descent; the rating takes
// the free width of its line, so that a long rating ("TV-14-D-L") shows whole.
const TextRow TextRows[] = {
    {&BannerBasicInfo::SourceText, {46, 6, 75, 30}, Fonts::BannerBasicInfo, Colors::BannerBasicColor1, true, true},
    // The channel name takes the free width of the panel right of the number
    // (its own 39-px box holds no name) and the panel's smaller large font;
    // PlaceChannelName fits it to the number shown.
    {&BannerBasicInfo::ChannelName, {144, 31, 246, 62}, Fonts::LargeFont, Colors::BannerBasicColor1, false, false},
    {&BannerBasicInfo::ChannelNumber, {54, 28, 140, 64}, Fonts::ExtraLargeFont, Colors::White, false, false},
    {&BannerBasicInfo::RatingText, {104, 94, 246, 118}, Fonts::BannerBasicInfo, Colors::BannerDescription, true, false},
    {&BannerBasicInfo::TimingText, {48, 65, 97, 89}, Fonts::BannerBasicInfo, Colors::BannerDescription, true, false},
};

// Gives a view's starting bounds from the table, not its present ones, so that a view moved for
// one channel can be put back for the next. A view without a row yields an empty rectangle.
Kit::Rect BoundsOf(Kit::Ref<Views::Image> BannerBasicInfo::*view)
{
    for (const ImageRow& row : ImageRows)
        if (row.View == view)
            return row.Bounds;
    return {};
}

// The PC formats with a badge of their own.
struct PCFormat {
    int32_t Width;
    int32_t Height;
    Resources::Bitmap* Image;
};
// Sizes must match exactly. Three wide formats share the WXGA badge, and a size not listed here is
// shown as timing text instead.
const PCFormat PCFormats[] = {
    {640, 480, &Bitmaps::BannerVGA},    {800, 600, &Bitmaps::BannerSVGA},  {1024, 768, &Bitmaps::BannerXGA},
    {1280, 768, &Bitmaps::BannerWXGA},  {1280, 800, &Bitmaps::BannerWXGA}, {1360, 768, &Bitmaps::BannerWXGA},
    {1280, 1024, &Bitmaps::BannerSXGA},
};

// Appends one part of the rating: a text that is just "None" gives way to
// it, any other text is separated from it by a space.
void AppendRatingPart(Kit::String& text, const Kit::String& part)
{
    // "None" followed by "PG" becomes "PG", while "TV-14" followed by "PG" becomes "TV-14 PG".
    if (text == BannerForm::Text(Strings::SID_NONE))
        text = Kit::String();
    else if (!text.IsEmpty())
        text += " ";
    text += part;
}

}  // namespace

BannerBasicInfo::BannerBasicInfo()
{
    OnSetBounds(PanelBounds);
    WidgetOrigin = PanelOrigin;
    BackgroundImage->OnSetBitmap(nullptr);
    for (const ImageRow& row : ImageRows) {
        Views::Image* view = (this->*row.View).Get();
        view->OnSetBounds(row.Bounds);
        view->OnSetBitmap(row.Bitmap);
        view->OnSetVisible(row.Visible);
    }
    for (const TextRow& row : TextRows) {
        Views::Text* view = (this->*row.View).Get();
        view->OnSetFont(row.Font);
        view->OnSetColor(row.Color);
        view->OnSetAutoSize(row.Grows);
        view->OnSetBounds(row.Bounds);
        view->OnSetVisible(row.Visible);
    }
    // Images are added before texts and each table in its own order, so moving a row changes the
    // stacking.
    for (const ImageRow& row : ImageRows)
        Add((this->*row.View).Get());
    for (const TextRow& row : TextRows)
        Add((this->*row.View).Get());
}

void BannerBasicInfo::LoadSettings()
{
    RuziRiv::Wrapper& settings = MainApp::Settings();
    const int32_t source = settings.GetCurrentSource(0);
    const int32_t type = settings.GetSourceType(source);
    const int32_t status = MainApp::EventAgent.Get()->GetMainWindowAcquiredStatus();
    // Both strings are emptied because the input path sets no channel name, and the timing text is
    // filled only for a PC size without a badge. Hiding alone would leave the old strings in the
    // views.
    ChannelName->OnSetString(Kit::String());
    TimingText->OnSetString(Kit::String());
    HideAllInfo();
    // An earlier analogue channel moved the resolution image.
    ResolutionImage->OnSetBounds(BoundsOf(&BannerBasicInfo::ResolutionImage));
    if (IsTunerSourceType(type))
        LoadTuner(settings, source, type, status);
    else
        LoadInput(settings, source, type, status);
}

void BannerBasicInfo::LoadTuner(RuziRiv::Wrapper& settings, int32_t source, int32_t type, int32_t status)
{
    SourceText->OnSetString(SourceTitle(settings, source, type));

    RuziRiv::CurrentChannelInfo* channel = settings.GetCurrentChannelDetailInfo();
    const Kit::String number =
        settings.GetChannelNumberStr(channel->Digital != 0, channel->ChannelMajor, channel->ChannelMinor);
    // The placeholder "---" becomes an empty string, which PlaceChannelName takes as the sign that
    // the name may start at the number's own left edge.
    ChannelNumber->OnSetString(number == Kit::String("---") ? Kit::String() : number);
    ChannelNumber->OnSetVisible(true);
    ShowLogo(settings, channel->ChannelMajor, channel->ChannelMinor);
    SourceIcon->OnSetBitmap(Bitmaps::SourceTypeIcon(type));
    ChannelName->OnSetString(channel->ChannelName);
    ChannelName->OnSetVisible(true);
    // This comes last of the number and name steps: it measures the number's text at the place
    // ShowLogo gave it, and the fit of the name just set.
    PlaceChannelName();
    // Number, logo and name are already set, so a channel without a usable signal still shows
    // them. A channel or rating lock passes the gate and gets the details too.
    if (!PassesTunerGate(status))
        return;

    if (channel->Digital == 0) {
        const bool stereo = settings.IsStereo_Present();
        const bool second = settings.IsSAP_Present();
        // Without stereo one icon tells it all: multi-audio when a second programme is present,
        // else mono. With stereo the second programme gets its own icon beside the first.
        if (!stereo) {
            ShowImage(AudioIcon, second ? &Bitmaps::BannerMultiAudio : &Bitmaps::BannerMono);
        } else {
            ShowImage(AudioIcon, &Bitmaps::BannerStereo);
            SecondAudioIcon->OnSetVisible(second);
        }
        NTSCBadge->OnSetVisible(true);
        ShowImage(ResolutionImage, &Bitmaps::Banner480);
        // The NTSC badge reaches to x 66, over the resolution image's usual left edge of 46, so
        // the image moves to 66 + 10 = 76 and keeps its height on the panel.
        ResolutionImage->OnSetOrigin(
            {NTSCBadge->OnGetBounds().Right + AfterNTSCBadge, ResolutionImage->OnGetOrigin().Y});
    } else {
        SignalBars->OnSetFrameNumber(Bitmaps::SignalIndicatorFrame(channel->SignalQuality));
        SignalBars->OnSetVisible(true);
        RuziRiv::CurrentAudioServiceInfo* audio = settings.GetCurrentAudioServiceInfo(0);
        // Only FormatAC3 lights the icon on the tuner; the input path accepts FormatAC3Plus as
        // well.
        DolbyIcon->OnSetVisible(audio->AudioType == FormatAC3);
        ShowAudioIcons(audio->AudioWord);
        // Without video information the definition badge and resolution image stay hidden, as
        // HideAllInfo left them.
        if (Structures::VideoContentInfo* video = settings.GetVideoContentInfo(0))
            ShowDefinition(video->Height);
    }
    CCIcon->OnSetVisible(channel->Captions != 0);
    ShowRatingInfo();
}

void BannerBasicInfo::LoadInput(RuziRiv::Wrapper& settings, int32_t source, int32_t type, int32_t status)
{
    SourceText->OnSetString(SourceTitle(settings, source, type));
    SourceIcon->OnSetBitmap(Bitmaps::SourceTypeIcon(type));
    if (type == VELK_SOURCE_TYPE_AV_HDMI || type == VELK_SOURCE_TYPE_AV_DVI) {
        // The name of a connected CEC device replaces the label or input name set above; without a
        // device that title stays.
        if (Structures::CECDeviceInfo* device = settings.HdmiCec->IsCecDeviceConnected(source))
            SourceText->OnSetString(device->Name);
    }
    // The title and icon are set before this gate, so an input without a signal is still named.
    if (!PassesInputGate(status))
        return;

    if (type == VELK_SOURCE_TYPE_AV_HDMI || type == VELK_SOURCE_TYPE_EXT) {
        RuziRiv::CurrentAudioServiceInfo* audio = settings.GetCurrentAudioServiceInfo(0);
        DolbyIcon->OnSetVisible(audio->AudioType == FormatAC3 || audio->AudioType == FormatAC3Plus);
        ShowAudioIcons(audio->AudioWord);
    }
    Structures::VideoContentInfo* video = settings.GetVideoContentInfo(0);
    if (video) {
        // A 640 by 480 picture on HDMI or DVI counts as a PC format even when the signal is not
        // marked as one, so it gets the VGA badge, not the SD and 480 pair.
        const bool vgaSize = video->Width == 640 && video->Height == 480;
        const bool hdmi = type == VELK_SOURCE_TYPE_AV_HDMI || type == VELK_SOURCE_TYPE_AV_DVI;
        if (type == VELK_SOURCE_TYPE_AV_VGA || (hdmi && (video->IsPCSignal != 0 || vgaSize)))
            ShowPCFormat(settings, video);
        else
            ShowDefinition(video->Height);
    }
    // Only these three inputs show a rating; on the others the rating text stays hidden.
    if (type == VELK_SOURCE_TYPE_COMPOSITE || type == SourceSVideo || type == SourceComponent)
        ShowRatingInfo();
}

void BannerBasicInfo::ShowLogo(RuziRiv::Wrapper& settings, int32_t major, int32_t minor)
{
    // The index counts from 1 and the bitmaps from 0: index 1 fetches logo 0, and index 0 or less
    // means that the channel has none.
    const int32_t index = settings.GetChannelLogoIndex(major, minor);
    // A logo index whose bitmap the set does not have shows no logo either.
    Resources::Bitmap* logo = index >= 1 ? settings.GetBigChannelLogo(index - 1) : nullptr;
    const int32_t y = ChannelNumber->OnGetOrigin().Y;
    if (!logo) {
        ChannelLogo->OnSetBitmap(nullptr);
        ChannelLogo->OnSetVisible(false);
        ChannelNumber->OnSetOrigin({NumberWithoutLogo, y});
        return;
    }
    ChannelLogo->OnSetBitmap(logo);
    ChannelLogo->OnSetFrameNumber(LogoFrame);
    ChannelLogo->OnSetBounds(BoundsOf(&BannerBasicInfo::ChannelLogo));
    ChannelLogo->OnSetVisible(true);
    ChannelNumber->OnSetOrigin({NumberBesideLogo, y});
}

void BannerBasicInfo::PlaceChannelName()
{
    // The name takes the width the number leaves (a short number leaves
    // more); a call sign still too long for the large face ("CABLE-SPORTS")
    // takes the panel's smaller one, so that it is read whole.
    const Kit::Rect name = ChannelName->OnGetBounds();
    // A number whose text ends at x 110 lets the name start at 120, which leaves it 126 pixels up
    // to NameRight.
    const int32_t left = ChannelNumber->OnGetString().IsEmpty() ? ChannelNumber->OnGetBounds().Left
                                                                : ChannelNumber->GetTextArea().Right + AfterNumber;
    ChannelName->OnSetBounds({left, name.Top, NameRight, name.Bottom});
    // The large face is set again before measuring, because an earlier long name may have left the
    // small one and the fit depends on the face in use.
    ChannelName->OnSetFont(Fonts::LargeFont);
    if (ChannelName->GetFit().Clipped())
        ChannelName->OnSetFont(Fonts::BannerBasicInfo);
}

void BannerBasicInfo::ShowAudioIcons(int32_t configuration)
{
    // Codes 3 and 4 only make the second icon visible and rely on the multi-audio bitmap from the
    // constructor. A code outside 1 to 8 changes nothing, so both icons stay hidden after
    // HideAllInfo.
    switch (configuration) {
    case 1:
        ShowImage(AudioIcon, &Bitmaps::BannerMono);
        break;
    case 2:
        ShowImage(AudioIcon, &Bitmaps::BannerStereo);
        break;
    case 3:
    case 4:
        ShowImage(AudioIcon, &Bitmaps::BannerStereo);
        SecondAudioIcon->OnSetVisible(true);
        break;
    case 5:
    case 6:
    case 7:
    case 8:
        ShowImage(AudioIcon, &Bitmaps::BannerMultiAudio);
        break;
    default:
        break;
    }
}

void BannerBasicInfo::ShowDefinition(int32_t height)
{
    // The limits are ranges, not exact formats: 480 and 576 lines give SD with 480, 720 and 768
    // give HD with 720, and 1080 gives HD with 1080. The last height of the first range is 600, of
    // the second 800.
    if (height < 601) {
        ShowImage(DefinitionBadge, &Bitmaps::BannerSD);
        ShowImage(ResolutionImage, &Bitmaps::Banner480);
    } else if (height < 801) {
        ShowImage(DefinitionBadge, &Bitmaps::BannerHD);
        ShowImage(ResolutionImage, &Bitmaps::Banner720);
    } else {
        ShowImage(DefinitionBadge, &Bitmaps::BannerHD);
        ShowImage(ResolutionImage, &Bitmaps::Banner1080);
    }
}

void BannerBasicInfo::ShowPCFormat(RuziRiv::Wrapper& settings, Structures::VideoContentInfo* video)
{
    if (Resources::Bitmap* image = PCFormatImage(video->Width, video->Height)) {
        ShowImage(ResolutionImage, image);
        return;
    }
    // The timing text lies over the resolution image's place, so only one of the two may be
    // visible.
    ResolutionImage->OnSetVisible(false);
    TimingText->OnSetString(settings.GetVGAInfo(video));
    TimingText->OnSetVisible(true);
}

void BannerBasicInfo::ShowImage(Views::Image* view, Resources::Bitmap* bitmap)
{
    view->OnSetBitmap(bitmap);
    view->OnSetVisible(true);
}

void BannerBasicInfo::ShowRatingInfo()
{
    // Emptied before the lookup, so that a programme without rating information leaves a blank
    // text and not the previous rating.
    RatingText->OnSetString(Kit::String());
    RatingText->OnSetVisible(true);
    RuziRiv::Wrapper& settings = MainApp::Settings();
    Structures::EventInfo* rating = settings.GetCurrentRatingInfo();
    if (!rating)
        return;
    RatingText->OnSetString(ComposeRating(settings, rating, settings.GetCurrentChannelRatingInfo()));
    // A rating with its alternates ("TV-MA NC-17  Strong") may not fit the
    // panel in its own face: it takes the description's smaller one then.
    RatingText->OnSetFont(Fonts::BannerBasicInfo);
    // The measurement needs the normal face set just above, or one long rating would leave later
    // short ones small. At the panel's width of 250, a right edge of 250 still keeps that face and
    // 251 does not.
    if (RatingText->GetTextArea().Right > OnGetBounds().Width())
        RatingText->OnSetFont(Fonts::BannerDescription);
}

void BannerBasicInfo::HideAllInfo()
{
    // A new view that depends on the channel or signal must be listed here as well as in its
    // table, or it stays on screen after a change of source.
    for (Kit::Ref<Views::Image> BannerBasicInfo::*view :
         {&BannerBasicInfo::SignalBars, &BannerBasicInfo::ChannelLogo, &BannerBasicInfo::DolbyIcon,
          &BannerBasicInfo::ResolutionImage, &BannerBasicInfo::DefinitionBadge, &BannerBasicInfo::AudioIcon,
          &BannerBasicInfo::SecondAudioIcon, &BannerBasicInfo::CCIcon, &BannerBasicInfo::NTSCBadge})
        (this->*view)->OnSetVisible(false);
    for (Kit::Ref<Views::Text> BannerBasicInfo::*view : {&BannerBasicInfo::ChannelName, &BannerBasicInfo::ChannelNumber,
                                                         &BannerBasicInfo::RatingText, &BannerBasicInfo::TimingText})
        (this->*view)->OnSetVisible(false);
}

Kit::String BannerBasicInfo::ComposeRating(RuziRiv::Wrapper& settings, Structures::EventInfo* rating,
                                           RuziRiv::UsAlternateRatingInfo* alternates)
{
    Kit::String text;
    if (!rating)
        return text;
    const int32_t us = rating->UsRating;
    if (us != 0) {
        // One word holds two ratings: the low four bits are the movie rating, the bits above them
        // the TV rating. A word of 0x25 looks up 0x20 here and 0x05 further down.
        const int32_t tv = settings.GetUsRatingIndex(us & ~0xF);
        if (tv >= 0 && tv <= 6)
            text = settings.GetUsRatingName(tv);
        // Fantasy violence stands alone; otherwise every content letter that
        // applies, in this order.
        if (settings.GetUsTVContent(us, "FV")) {
            text += "-FV";
        } else {
            // A "TV-14" programme marked D and L reads "TV-14-D-L".
            for (const char* letter : {"D", "L", "S", "V"})
                if (settings.GetUsTVContent(us, letter))
                    text += Kit::String("-") + letter;
        }
    }
    const int32_t movie = settings.GetUsRatingIndex(us & 0xF);
    // TV and movie names share one index space, 0 to 6 for TV and 7 to 14 for movies; an index
    // outside its range adds no name.
    if (movie >= 7 && movie <= 14)
        AppendRatingPart(text, settings.GetUsRatingName(movie));
    // A zero rating word becomes -1, which fails the range check below and so adds nothing.
    const int32_t canadian = rating->CaRating != 0 ? settings.GetCanRatingIndex(rating->CaRating) : -1;
    if (canadian >= 0 && canadian <= 10)
        AppendRatingPart(text, settings.GetCanRatingName(canadian));
    if (alternates && alternates->Count > 0) {
        Kit::String joined;
        // The count is capped at the capacity of Entries, so a larger reported count cannot run
        // past the array.
        const int32_t count = std::min(alternates->Count, RuziRiv::UsAlternateRatingInfo::Capacity);
        for (int32_t i = 0; i < count; ++i) {
            Structures::RRTDimensionData* entry = alternates->Entries[i];
            if (entry && !entry->Text8.IsEmpty())
                joined += entry->Text8 + " ";
        }
        // Each entry brought its own trailing space, so "A " and "B " join to "A B " and lose the
        // last one here. The check keeps size() - 1 from wrapping on an empty string.
        if (!joined.IsEmpty())
            joined = Kit::String(joined.View().substr(0, joined.View().size() - 1));
        AppendRatingPart(text, joined);
    }
    return text;
}

Resources::Bitmap* BannerBasicInfo::PCFormatImage(int32_t width, int32_t height)
{
    // A size of 1366 by 768 matches no row and returns null, though 1360 by 768 does match;
    // ShowPCFormat then turns to the timing text.
    for (const PCFormat& format : PCFormats)
        if (format.Width == width && format.Height == height)
            return format.Image;
    return nullptr;
}

Kit::String BannerBasicInfo::SourceTitle(RuziRiv::Wrapper& settings, int32_t source, int32_t sourceType)
{
    const Kit::String label = settings.GetSourceLabel(source);
    // The label wins over the input's name whenever it is not empty.
    const Kit::String name = label.IsEmpty() ? settings.GetSourceName(source) : label;
    if (!IsTunerSourceType(sourceType))
        return name;
    // Only the value 1 is titled as cable; any other one reads as antenna.
    const bool cable = settings.OnGetAntCableIn() == 1;
    return name + " - " + Text(cable ? Strings::SID_CABLE_UPPERCASE : Strings::SID_ANT);
}

}  // namespace NonMenuSystem
