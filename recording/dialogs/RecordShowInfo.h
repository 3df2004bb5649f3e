#pragma once

#include "core/primitives/KeyRoutingForm.h"
#include "core/structures/LocalTime.h"
#include "facade/widgets/TextForm.h"
#include "kit/views/Frame.h"
#include "kit/views/Image.h"
#include "kit/views/Rectangle.h"
#include "kit/views/Text.h"

#include <cstdint>

namespace Record {

// The information pane the recordings list lays over itself: the tuner and
// input the show was recorded from, its channel and station, title, times,
// description, a caption icon and the rating. It reads the recording at
// RecordIndex of the settings object's recording list and closes itself
// after six seconds.
class RecordShowInfo : public Primitives::KeyRoutingForm {
    KIT_CLASS(Record, RecordShowInfo, Primitives::KeyRoutingForm)
public:
    static constexpr int32_t TimeOut = 6000;

    RecordShowInfo();

    // A new size lays the pane out again.
    void OnSetBounds(Kit::Rect bounds) override;
    void Refresh() override;

    // Fills the pane from the recording at RecordIndex.
    void UpdateBanner();
    // Shows the time span, title and description, the caption icon when the
    // programme has captions and the rating text when it has a rating.
    void ShowFields();
    // The header's tuner, channel number and station, side by side.
    void PlaceHeader(const Kit::String& tuner, const Kit::String& number, const Kit::String& station);
    void HideAllInfo();
    // The time-out: the list forgets the pane, which closes.
    void Exit(Kit::XObject* sender = nullptr);

    Kit::String OnGetDescriptionText() { return DescriptionText; }
    void OnSetDescriptionText(const Kit::String& text);
    Kit::String OnGetTitle() { return Title; }
    void OnSetTitle(const Kit::String& text);
    Structures::LocalTime* OnGetStartTime() { return StartTime; }
    // Shows start and end (start + Duration minutes); Duration comes first.
    void OnSetStartTime(Structures::LocalTime* time);
    // The rating text of a middleware rating word: the TV rating with its
    // content letters, then the movie rating.
    static Kit::String RatingText(int32_t rating);

    bool HasClosedCaption = false;
    Kit::String DescriptionText;
    Kit::String Title;
    Kit::Ref<Structures::LocalTime> StartTime {this};
    int32_t Duration = 0;
    int32_t Rating = 0;
    int32_t RecordIndex = 0;
    Kit::Point WidgetOrigin {80, 150};

    Kit::Ref<Views::Frame> BackgroundFrame {this, Kit::New<Views::Frame>()};
    Kit::Ref<Views::Text> TunerText {this, Kit::New<Views::Text>()};
    Kit::Ref<Views::Text> ChannelNumberText {this, Kit::New<Views::Text>()};
    Kit::Ref<Views::Text> StationNameText {this, Kit::New<Views::Text>()};
    Kit::Ref<Views::Rectangle> TopLine {this, Kit::New<Views::Rectangle>()};
    Kit::Ref<Views::Text> TitleText {this, Kit::New<Views::Text>()};
    Kit::Ref<Views::Text> TimeText {this, Kit::New<Views::Text>()};
    Kit::Ref<RuziRiv::TextForm> Description {this, Kit::New<RuziRiv::TextForm>()};
    Kit::Ref<Views::Rectangle> BottomLine {this, Kit::New<Views::Rectangle>()};
    Kit::Ref<Views::Image> DolbyIcon {this, Kit::New<Views::Image>()};
    Kit::Ref<Views::Image> CCIcon {this, Kit::New<Views::Image>()};
    Kit::Ref<Views::Text> RatingTextView {this, Kit::New<Views::Text>()};

private:
    void RefreshSlot(Kit::XObject* sender);
};

}  // namespace Record
