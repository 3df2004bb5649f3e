#pragma once

#include "kit/runtime/Kit.h"
#include "kit/views/Image.h"
#include "kit/views/Text.h"
#include "nonmenu/system/BannerForm.h"

#include <cstdint>

namespace Resources {
class Bitmap;
}

namespace Structures {
class EventInfo;
class VideoContentInfo;
}  // namespace Structures

namespace RuziRiv {
class UsAlternateRatingInfo;
class Wrapper;
}  // namespace RuziRiv

namespace NonMenuSystem {

// The banner's first panel: what is on screen now. The input with its icon
// and name, and on the tuner the channel's number, logo and name; while the
// signal is good also the signal strength, the audio mode, the video format,
// captions and the programme's rating.
class BannerBasicInfo : public BannerForm {
    KIT_CLASS(NonMenuSystem, BannerBasicInfo, BannerForm)
public:
    // Where the channel number goes beside a logo, and without one.
    static constexpr int32_t NumberBesideLogo = 54;
    static constexpr int32_t NumberWithoutLogo = 10;

    BannerBasicInfo();

    void LoadSettings() override;
    // Shows the programme's rating in the rating text.
    void ShowRatingInfo();
    // Hides every view but the source icon and the source text.
    void HideAllInfo();
    // Gives the channel name the width right of the number, in the face
    // that holds it whole.
    void PlaceChannelName();

    // The rating text of a programme's rating words and its downloadable
    // ratings (either may be null): the US TV rating with its content
    // letters, the movie rating, the Canadian rating and the downloadable
    // ones, where a part after "None" replaces it.
    static Kit::String ComposeRating(RuziRiv::Wrapper& settings, Structures::EventInfo* rating,
                                     RuziRiv::UsAlternateRatingInfo* alternates);
    // The resolution badge of a PC signal of that size; null when none fits.
    static Resources::Bitmap* PCFormatImage(int32_t width, int32_t height);
    // The input's label, or its name when it has none; on the tuner followed
    // by " - " and the aerial (cable or antenna).
    static Kit::String SourceTitle(RuziRiv::Wrapper& settings, int32_t source, int32_t sourceType);

    Kit::Ref<Views::Image> SourceIcon {this, Kit::New<Views::Image>()};
    Kit::Ref<Views::Text> SourceText {this, Kit::New<Views::Text>()};
    Kit::Ref<Views::Image> SignalBars {this, Kit::New<Views::Image>()};
    Kit::Ref<Views::Text> ChannelName {this, Kit::New<Views::Text>()};
    Kit::Ref<Views::Text> ChannelNumber {this, Kit::New<Views::Text>()};
    Kit::Ref<Views::Image> ChannelLogo {this, Kit::New<Views::Image>()};
    Kit::Ref<Views::Image> DolbyIcon {this, Kit::New<Views::Image>()};
    Kit::Ref<Views::Image> ResolutionImage {this, Kit::New<Views::Image>()};
    Kit::Ref<Views::Image> DefinitionBadge {this, Kit::New<Views::Image>()};
    Kit::Ref<Views::Text> RatingText {this, Kit::New<Views::Text>()};
    Kit::Ref<Views::Text> TimingText {this, Kit::New<Views::Text>()};
    Kit::Ref<Views::Image> AudioIcon {this, Kit::New<Views::Image>()};
    Kit::Ref<Views::Image> SecondAudioIcon {this, Kit::New<Views::Image>()};
    Kit::Ref<Views::Image> CCIcon {this, Kit::New<Views::Image>()};
    Kit::Ref<Views::Image> NTSCBadge {this, Kit::New<Views::Image>()};

private:
    // The tuner's rows (source type 1 or 12) and those of the other inputs.
    void LoadTuner(RuziRiv::Wrapper& settings, int32_t source, int32_t type, int32_t status);
    void LoadInput(RuziRiv::Wrapper& settings, int32_t source, int32_t type, int32_t status);
    // The channel's logo, or none; the channel number moves beside it.
    void ShowLogo(RuziRiv::Wrapper& settings, int32_t major, int32_t minor);
    // The audio icons of a channel configuration code.
    void ShowAudioIcons(int32_t configuration);
    // The definition badge and resolution image of a picture height.
    void ShowDefinition(int32_t height);
    // The PC format's resolution image, or its timing text.
    void ShowPCFormat(RuziRiv::Wrapper& settings, Structures::VideoContentInfo* video);
    void ShowImage(Views::Image* view, Resources::Bitmap* bitmap);
};

}  // namespace NonMenuSystem
