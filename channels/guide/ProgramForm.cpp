/*
 * Fills the banner of the channel being watched from the settings object. The constructor lays the
 * views out with placeholder texts; LoadSettings then reads the channel, the clock and the signal
 * data, clearing what an earlier channel left before it shows what applies now. Number and name
 * are placed from left to right, each starting from the right edge of the view before it. The
 * programme list reports to this form, which passes the news on through its own slots, so an owner
 * listens to the form and not to the list.
 */
#include "channels/guide/ProgramForm.h"

#include "channels/guide/EPGInfoForm.h"
#include "core/button/CaptionFont.h"
#include "core/primitives/KeyRoutingParameter.h"
#include "core/structures/ChannelData.h"
#include "core/structures/RefInt.h"
#include "facade/ruziriv/Settings.h"
#include "facade/utility/WrapperUtility.h"
#include "nonmenu/datetime/MonthNames.h"
#include "platform/velk/VelkSource.h"
#include "resources/bitmaps/BannerBitmaps.h"
#include "resources/colors/Colors.h"
#include "resources/fonts/Fonts.h"

namespace Channels {

namespace {

constexpr Graphics::Color White = 0xFFFFFFFF;
constexpr int32_t NameGap = 10;
// The channel's number and name stand left of the divider at x 193.
constexpr int32_t NameColumnEnd = 190;
// The floor for the font size of both the name and the clock, which shrink to fit their room.
constexpr int32_t SmallestNameSize = 12;
constexpr int32_t LogoFrame = 2;
constexpr Kit::Rect LogoPlace {13, 37, 49, 64};

// The placeholder stands until UpdateBanner or LoadSettings writes over it; the clock keeps its
// own for as long as the settings give no current time.
void StyleText(Views::Text* text, Kit::Rect bounds, const char* placeholder)
{
    text->OnSetFont(Fonts::BannerBasicInfo);
    text->OnSetColor(White);
    text->OnSetAlignV(Views::AlignMiddle);
    text->OnSetBounds(bounds);
    text->OnSetString(placeholder);
}

}  // namespace

ProgramForm::ProgramForm()
{
    OnSetBounds({0, 0, 760, 140});
    // With IsStart set, the end of a slide moves the form from here to RestOrigin, 40 px lower.
    WidgetOrigin = {100, 360};
    RestOrigin = {100, 400};

    ProgramList->OnSetBounds({206, 40, 746, 130});
    // Both slots are connected before Initialize starts the list, so a programme change reported
    // during its start already reaches FocusIndex.
    ProgramList->FocusMove = Kit::SlotOf(this, &ProgramForm::FocusMove);
    ProgramList->OnProgramChanged = Kit::SlotOf(this, &ProgramForm::UpdateEPGInfo);
    Add(ProgramList);
    StyleText(ChannelNumberText, {11, 5, 77, 29}, "222-222");
    ChannelNumberText->OnSetAutoSize(true);
    Add(ChannelNumberText);
    StyleText(ChannelNameText, {80, 5, 108, 29}, "ABC");
    ChannelNameText->OnSetAutoSize(true);
    Add(ChannelNameText);
    StyleText(ClockText, {586, 5, 749, 29}, "30.05.2011, 09:30am");
    ClockText->OnSetAlignH(Views::AlignRight);
    Add(ClockText);
    VerticalLine->OnSetColor(Colors::InputListDefaultTextColor);
    VerticalLine->OnSetPoint1({193, 4});
    VerticalLine->OnSetPoint2({193, 136});
    Add(VerticalLine);
    HorizontalLine->OnSetColor(Colors::InputListDefaultTextColor);
    HorizontalLine->OnSetPoint1({4, 32});
    HorizontalLine->OnSetPoint2({756, 32});
    Add(HorizontalLine);

    SignalIndicator->OnSetBitmap(&Bitmaps::SignalIndicator);
    SignalIndicator->OnSetAlignH(Views::AlignRight);
    SignalIndicator->OnSetAlignV(Views::AlignBottom);
    SignalIndicator->OnSetBounds({150, 40, 182, 59});
    SignalIndicator->OnSetVisible(false);
    Add(SignalIndicator);
    DolbyIcon->OnSetBitmap(&Bitmaps::BannerDolbyDigital);
    DolbyIcon->OnSetAutoSize(true);
    DolbyIcon->OnSetOrigin({203, 7});
    Add(DolbyIcon);
    // The definition, resolution and caption badges stand on one row, 4 px
    // apart.
    DefinitionIcon->OnSetBounds({277, 1, 309, 33});
    DefinitionIcon->OnSetAlignV(Views::AlignMiddle);
    Add(DefinitionIcon);
    RatingText->OnSetFont(Fonts::BannerBasicInfo);
    RatingText->OnSetColor(Colors::BannerDescription);
    RatingText->OnSetBounds({465, 5, 513, 29});
    RatingText->OnSetAutoSize(true);
    RatingText->OnSetVisible(false);
    Add(RatingText);
    AudioIcon->OnSetAutoSize(true);
    AudioIcon->OnSetOrigin({244, 4});
    Add(AudioIcon);
    StyleText(ResolutionText, {322, 4, 371, 28}, "1080p");
    Add(ResolutionText);
    ResolutionIcon->OnSetAutoSize(true);
    ResolutionIcon->OnSetOrigin({313, 1});
    Add(ResolutionIcon);
    DownloadableRatingText->OnSetFont(Fonts::BannerBasicInfo);
    DownloadableRatingText->OnSetColor(Colors::BannerDescription);
    DownloadableRatingText->OnSetAlignV(Views::AlignTop);
    DownloadableRatingText->OnSetBounds({16, 67, 180, 91});
    DownloadableRatingText->OnSetVisible(false);
    Add(DownloadableRatingText);
    CaptionIcon->OnSetBitmap(&Bitmaps::BannerCC);
    CaptionIcon->OnSetAutoSize(true);
    CaptionIcon->OnSetOrigin({363, 1});
    Add(CaptionIcon);
    RecordIcon->OnSetAutoSize(true);
    RecordIcon->OnSetOrigin({402, 6});
    Add(RecordIcon);
    InputIcon->OnSetBounds({6, 5, 37, 28});
    Add(InputIcon);
    // The logo's frame holds its picture in the top-left corner.
    ChannelLogo->OnSetBitmap(nullptr);
    ChannelLogo->OnSetBounds(LogoPlace);
    ChannelLogo->OnSetVisible(false);
    Add(ChannelLogo);
    // The badges and ratings start hidden, as nothing is known of the channel before LoadSettings
    // runs.
    HideAllInfo();
    OnSetFocus(ProgramList);
}

void ProgramForm::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    MiniGuideForm::Initialize(parameter);
    // The list gets a parameter of its own that names this form, not the one the form was given.
    ProgramList->Initialize(Kit::New<Primitives::KeyRoutingParameter>(this, nullptr));
}

void ProgramForm::Close()
{
    SlideEffect->OnSetEnabled(false);
    MiniGuideForm::Close();
}

void ProgramForm::EndMove(Kit::XObject* sender)
{
    MiniGuideForm::EndMove(sender);
}

void ProgramForm::UpdateEPGInfo(Kit::XObject*)
{
    // Copied before the signal, so that a listener reading FocusIndex finds the new programme and
    // not the previous one.
    FocusIndex = ProgramList->FocusedIndex;
    Kit::Signal(OnEPGChanged, this);
}

void ProgramForm::FocusMove(Kit::XObject*)
{
    Kit::Signal(OnFocusMove, this);
}

void ProgramForm::UpdateBanner()
{
    RuziRiv::Wrapper& settings = MainApp::Settings();
    // Cleared first: without a current channel, or without information on it, both texts stay
    // empty rather than keep the last channel's.
    ChannelNameText->OnSetString(Kit::String());
    ChannelNumberText->OnSetString(Kit::String());
    Structures::VirtualChannel* channel = settings.GetCurrentChannel();
    const int32_t major = channel ? channel->Major : 0;
    const int32_t minor = channel ? channel->Minor : 0;
    if (Structures::ChannelData* info = channel ? settings.GetChannelInfo(major, minor) : nullptr) {
        ChannelNameText->OnSetString(info->Name);
        const Kit::String number = settings.GetChannelNumberStr(info->IsDigital, major, minor);
        // A number that comes back as three dashes counts as none, and the text stays empty.
        if (number != Kit::String("---"))
            ChannelNumberText->OnSetString(number);
    }
    const Kit::Rect number = ChannelNumberText->OnGetBounds();
    const int32_t numberLeft = InputIcon->OnGetBounds().Right;
    // The width of 1 px is only a start: auto size widens the box to the text, and the right edge
    // read next is the real one. With the input icon ending at x 37, a number 60 px wide ends at
    // 97, the name starts at 107 and has 190 - 107 = 83 px left.
    ChannelNumberText->OnSetBounds({numberLeft, number.Top, numberLeft + 1, number.Bottom});
    const int32_t nameLeft = ChannelNumberText->OnGetBounds().Right + NameGap;
    const Kit::Rect name = ChannelNameText->OnGetBounds();
    // A long name (a cable channel's) takes a smaller size so that it ends
    // before the column's divider.
    ChannelNameText->OnSetFont(Button::CaptionFontToFit(Fonts::BannerBasicInfo, ChannelNameText->OnGetString().View(),
                                                        NameColumnEnd - nameLeft, SmallestNameSize));
    // Set after the font, so that auto size measures the name in the size it is shown in.
    ChannelNameText->OnSetBounds({nameLeft, name.Top, nameLeft + 1, name.Bottom});

    // The logo index counts from 1 and the pictures from 0: index 5 takes picture 4. An index of 0
    // or less means no logo.
    const int32_t logo = channel ? settings.GetChannelLogoIndex(major, minor) : 0;
    Resources::Bitmap* bitmap = logo > 0 ? settings.GetBigChannelLogo(logo - 1) : nullptr;
    // Bitmap, frame and visibility are set for a missing logo too, or the previous channel's would
    // stay on screen.
    ChannelLogo->OnSetBitmap(bitmap);
    ChannelLogo->OnSetFrameNumber(bitmap ? LogoFrame : 0);
    ChannelLogo->OnSetBounds(LogoPlace);
    ChannelLogo->OnSetVisible(bitmap != nullptr);
}

void ProgramForm::HideAllInfo()
{
    // The logo must stay out of this list: LoadSettings calls UpdateBanner first, and hiding the
    // logo here would undo what that call has just shown.
    for (Core::View* view :
         std::initializer_list<Core::View*> {DolbyIcon, AudioIcon, ResolutionIcon, DefinitionIcon, ResolutionText,
                                             CaptionIcon, RecordIcon, RatingText, DownloadableRatingText})
        view->OnSetVisible(false);
}

// Each text that is not empty brings its own ", ", and the last one is cut off at the end: "A", ""
// and "B" grow to "A, B, " and give "A, B". With no text at all the result is empty and nothing is
// cut.
Kit::String ProgramForm::JoinRatings(const std::vector<Kit::String>& texts)
{
    Kit::String joined;
    for (const Kit::String& text : texts)
        if (!text.IsEmpty())
            joined += text + ", ";
    if (joined.View().ends_with(u" "))
        joined = Kit::String(joined.View().substr(0, joined.View().size() - 2));
    return joined;
}

void ProgramForm::LoadSettings()
{
    // Stays in scope through each return below, over the raw pointers the settings hand out.
    Kit::NoCollection holding;
    RuziRiv::Wrapper& settings = MainApp::Settings();
    UpdateBanner();
    if (Structures::LocalTime* now = settings.GetCurrentTime()) {
        ClockText->OnSetString(NonMenuSystem::ClockLine(*now));
        // A two-digit day in the longest day and month names takes a
        // smaller size rather than run out of the clock's box.
        Button::FitFont(*ClockText, Fonts::BannerBasicInfo, SmallestNameSize);
    }

    const int32_t type = settings.GetSourceType(settings.GetCurrentSource(0));
    ResolutionText->OnSetString(Kit::String());
    // Done before the source is looked at, so that the early returns leave no badge or rating of
    // an earlier channel on show.
    HideAllInfo();
    if (type == VELK_SOURCE_TYPE_RF_TUNER)
        InputIcon->OnSetBitmap(&Bitmaps::BannerRF1Input);
    else if (type == VELK_SOURCE_TYPE_RF_DIGITAL)
        InputIcon->OnSetBitmap(&Bitmaps::BannerRF2Input);
    else
        return;
    // Past this point the source is one of the two tuner types; the channel, clock and input icon
    // are already up to date if the signal part is skipped.
    if (!ShowsTunerSignal())
        return;

    SignalIndicator->OnSetVisible(true);
    RuziRiv::CurrentChannelInfo* channel = settings.GetCurrentChannelDetailInfo();
    // Without channel details the quality counts as 0, so the indicator still gets a definite
    // frame.
    SignalIndicator->OnSetFrameNumber(Bitmaps::SignalIndicatorFrame(channel ? channel->SignalQuality : 0));
    // The views are handed over by position, and many share one type, so a swapped pair would
    // compile and show the wrong badge. The downloadable rating is not among them; it is filled
    // below.
    ShowSignalIcons(settings,
                    {DolbyIcon, AudioIcon, DefinitionIcon, ResolutionIcon, CaptionIcon, RatingText, RecordIcon});

    RuziRiv::UsAlternateRatingInfo* ratings = settings.GetCurrentChannelRatingInfo();
    if (ratings && ratings->Count > 0) {
        std::vector<Kit::String> texts;
        // The count is capped at the array's capacity, so a larger one cannot read past Entries;
        // null entries within it are skipped.
        const int32_t count = std::min(ratings->Count, RuziRiv::UsAlternateRatingInfo::Capacity);
        for (int32_t i = 0; i < count; ++i)
            if (Structures::RRTDimensionData* entry = ratings->Entries[i])
                texts.push_back(entry->Text8);
        DownloadableRatingText->OnSetString(JoinRatings(texts));
        DownloadableRatingText->OnSetVisible(true);
    }
}

}  // namespace Channels
