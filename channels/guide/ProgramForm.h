#pragma once

#include "channels/guide/MiniGuideForm.h"
#include "channels/guidelists/MiniGuideList.h"
#include "facade/widgets/MultilineText.h"
#include "kit/views/Image.h"
#include "kit/views/Line.h"
#include "kit/views/Text.h"

#include <cstdint>

namespace Channels {

// The mini guide's programme banner, 760 x 140 at the bottom of the screen:
// the channel's number, name and logo, the input, the clock, the signal
// strength and icons, the rating texts, and the channel's next programmes
// three rows at a time.
class ProgramForm : public MiniGuideForm {
    KIT_CLASS(Channels, ProgramForm, MiniGuideForm)
public:
    ProgramForm();

    // The form's initialisation, then the programme list's (up to 10
    // programmes of the channel being watched from now on).
    void Initialize(Primitives::KeyRoutingParameter* parameter) override;
    void Close() override;
    // The channel, the clock, and on an acquired tuner channel the signal
    // row, the ratings and the recording state.
    void LoadSettings() override;
    void EndMove(Kit::XObject* sender = nullptr) override;

    // Number, name and logo of the channel being watched.
    void UpdateBanner();
    // Hides the signal icons, the resolution text and both rating texts.
    void HideAllInfo();
    // The list's programme changed: FocusIndex follows it, OnEPGChanged.
    void UpdateEPGInfo(Kit::XObject* sender = nullptr);
    // The list moved: OnFocusMove.
    void FocusMove(Kit::XObject* sender = nullptr);

    // The downloadable ratings joined by ", " (entries without a text add
    // nothing).
    static Kit::String JoinRatings(const std::vector<Kit::String>& texts);

    Kit::SlotValue OnGetOnEPGChanged() { return OnEPGChanged; }
    void OnSetOnEPGChanged(Kit::SlotValue slot) { OnEPGChanged = slot; }
    Kit::SlotValue OnGetOnFocusMove() { return OnFocusMove; }
    void OnSetOnFocusMove(Kit::SlotValue slot) { OnFocusMove = slot; }

    Kit::Ref<ListForm::MiniGuideList> ProgramList {this, Kit::New<ListForm::MiniGuideList>()};
    Kit::Ref<Views::Text> ChannelNumberText {this, Kit::New<Views::Text>()};
    Kit::Ref<Views::Text> ChannelNameText {this, Kit::New<Views::Text>()};
    Kit::Ref<Views::Text> ClockText {this, Kit::New<Views::Text>()};
    Kit::Ref<Views::Line> VerticalLine {this, Kit::New<Views::Line>()};
    Kit::Ref<Views::Line> HorizontalLine {this, Kit::New<Views::Line>()};
    Kit::Ref<Views::Image> SignalIndicator {this, Kit::New<Views::Image>()};
    Kit::Ref<Views::Image> DolbyIcon {this, Kit::New<Views::Image>()};
    Kit::Ref<Views::Image> DefinitionIcon {this, Kit::New<Views::Image>()};
    Kit::Ref<Views::Text> RatingText {this, Kit::New<Views::Text>()};
    Kit::Ref<Views::Image> AudioIcon {this, Kit::New<Views::Image>()};
    Kit::Ref<Views::Text> ResolutionText {this, Kit::New<Views::Text>()};
    Kit::Ref<Views::Image> ResolutionIcon {this, Kit::New<Views::Image>()};
    Kit::Ref<RuziRiv::MultilineText> DownloadableRatingText {this, Kit::New<RuziRiv::MultilineText>()};
    Kit::Ref<Views::Image> CaptionIcon {this, Kit::New<Views::Image>()};
    Kit::Ref<Views::Image> RecordIcon {this, Kit::New<Views::Image>()};
    Kit::Ref<Views::Image> InputIcon {this, Kit::New<Views::Image>()};
    Kit::Ref<Views::Image> ChannelLogo {this, Kit::New<Views::Image>()};
    // The list's FocusedIndex at the last programme change.
    int32_t FocusIndex = 0;
    Kit::Slot OnEPGChanged {this};
    Kit::Slot OnFocusMove {this};
};

}  // namespace Channels
