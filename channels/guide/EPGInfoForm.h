#pragma once

#include "core/primitives/KeyRoutingForm.h"
#include "core/structures/LocalTime.h"
#include "facade/widgets/TextForm.h"
#include "kit/runtime/Timer.h"
#include "kit/views/Frame.h"
#include "kit/views/Image.h"
#include "kit/views/Line.h"
#include "kit/views/Text.h"

#include <array>
#include <cstdint>

namespace Structures {
class EventInfo;
}

namespace RuziRiv {
class Wrapper;
}

namespace Channels {

// The full guide's information panel, 570 x 206 beside the video window:
// the focused programme's start and end time, title and description, the
// tuned channel's signal icons and rating, and the help line. The guide
// writes the programme; the panel re-reads the channel every 2 s.
class EPGInfoForm : public Primitives::KeyRoutingForm {
    KIT_CLASS(Channels, EPGInfoForm, Primitives::KeyRoutingForm)
public:
    static constexpr int32_t RefreshPeriod = 2000;
    static constexpr int32_t HelpItems = 5;

    EPGInfoForm();

    // Re-reads the signal row and the rating text of the tuned channel; all
    // of it stays hidden off a tuner or on a channel that is not acquired.
    void UpdateBanner(Kit::XObject* sender = nullptr);
    // Hides the signal icons, the resolution text and the rating text.
    void HideAllInfo();

    // The rating text of a programme's US and Canadian rating words: the TV
    // rating with its content letters (FV alone), then the movie rating and
    // the Canadian rating, each after a space, a lone "None" giving way.
    static Kit::String RatingText(RuziRiv::Wrapper& settings, int32_t us, int32_t canadian);
    // "09:30AM - 11:00AM": the start and the end (start + duration minutes)
    // on the 12-hour clock; the end shows only its clock time.
    static Kit::String TimeText(const Structures::LocalTime& start, int32_t duration);

    bool OnGetThemeLayout() { return ThemeLayout; }
    // Lays the help line out for a guide that can (true) or cannot show
    // themes.
    void OnSetThemeLayout(bool value);
    bool OnGetIsTheme() { return IsTheme; }
    // Relabels help item 4: "Ch List" while themes show, else "Theme".
    void OnSetIsTheme(bool value);
    bool OnGetEnableBannerRefresh() { return EnableBannerRefresh; }
    // Stores the flag and starts or stops the refresh with it.
    void OnSetEnableBannerRefresh(bool value);
    Kit::String OnGetDescriptionText() { return DescriptionText; }
    void OnSetDescriptionText(Kit::String text);
    Kit::String OnGetTitle() { return Title; }
    void OnSetTitle(Kit::String title);
    Structures::LocalTime* OnGetStartTime() { return StartTime; }
    // Stores the start and rebuilds the time text from it and Duration
    // (empty without a start).
    void OnSetStartTime(Structures::LocalTime* start);

    bool ThemeLayout = false;
    bool IsTheme = false;
    bool EnableBannerRefresh = true;
    Kit::Ref<Views::Frame> Background {this, Kit::New<Views::Frame>()};
    Kit::Ref<Views::Text> TimeLabel {this, Kit::New<Views::Text>()};
    Kit::Ref<Views::Text> TitleLabel {this, Kit::New<Views::Text>()};
    Kit::Ref<RuziRiv::TextForm> Description {this, Kit::New<RuziRiv::TextForm>()};
    Kit::String DescriptionText;
    Kit::String Title;
    Kit::Ref<Structures::LocalTime> StartTime {this};
    // Minutes; written by the guide before StartTime.
    int32_t Duration = 0;
    Kit::Ref<Views::Line> TopLine {this, Kit::New<Views::Line>()};
    Kit::Ref<Views::Line> BottomLine {this, Kit::New<Views::Line>()};
    Kit::Ref<Views::Image> DolbyIcon {this, Kit::New<Views::Image>()};
    Kit::Ref<Views::Image> DefinitionIcon {this, Kit::New<Views::Image>()};
    Kit::Ref<Views::Text> RatingLabel {this, Kit::New<Views::Text>()};
    Kit::Ref<Views::Image> AudioIcon {this, Kit::New<Views::Image>()};
    Kit::Ref<Views::Text> ResolutionText {this, Kit::New<Views::Text>()};
    Kit::Ref<Views::Image> ResolutionIcon {this, Kit::New<Views::Image>()};
    Kit::Ref<Views::Image> CaptionIcon {this, Kit::New<Views::Image>()};
    Kit::Ref<Views::Image> RecordIcon {this, Kit::New<Views::Image>()};
    Kit::RefList<Views::Image> HelpIcons {this, HelpItems};
    Kit::RefList<Views::Text> HelpTexts {this, HelpItems};
    Kit::Ref<Core::Timer> RefreshTimer {this, Kit::New<Core::Timer>()};
};

// The signal and programme icons that the full guide's panel and the mini
// guide's banner both show, by the same rules.
struct SignalIcons {
    Views::Image* Dolby;
    Views::Image* Audio;
    Views::Image* Definition;
    Views::Image* Resolution;
    Views::Image* Caption;
    Views::Text* Rating;
    Views::Image* Record;
};
// Whether the main window shows a tuner source whose channel is acquired
// (or held by a channel or rating lock): only then the icons show.
bool ShowsTunerSignal();
// Shows the icons of the tuned channel (audio, definition, captions, rating,
// recording state); the caller has hidden them and checked the gate.
void ShowSignalIcons(RuziRiv::Wrapper& settings, const SignalIcons& icons);

}  // namespace Channels
