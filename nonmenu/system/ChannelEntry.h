#pragma once

#include "kit/runtime/Timer.h"
#include "kit/views/Image.h"
#include "kit/views/Text.h"
#include "nonmenu/system/ChannelNumberEdit.h"
#include "nonmenu/system/WidgetClass.h"

#include <cstdint>

namespace NonMenuSystem {

// The channel entry in the top-left corner: the current input and the
// number being typed or surfed to. It tunes a typed number when the viewer
// confirms or stops typing, scans a physical channel that is not in the
// channel list, and surfs in two stages: the first channel key tunes at
// once; channel keys after 1.5 s only move the shown number, which is tuned
// 1.5 s after the last of them.
//
// TuneStarted is set once a tune or single-channel scan started; while it
// is set, channel keys are consumed. While an open entry has not started a
// tune, the event agent holds its status notices back.
class ChannelEntry : public WidgetClass {
    KIT_CLASS(NonMenuSystem, ChannelEntry, WidgetClass)
public:
    static constexpr int32_t SurfDelay = 1500;
    // The physical channels a scan may look at, by aerial.
    static constexpr int32_t CableFirst = 1;
    static constexpr int32_t CableLast = 135;
    static constexpr int32_t AntennaFirst = 2;
    static constexpr int32_t AntennaLast = 69;

    ChannelEntry();

    // Digits start a new number, channel keys surf (unless a tune started),
    // the dash key shows "-", a scan progress report shows the no-channel
    // indication while the channel ring is empty; every handled key restarts
    // the time-out. Other events go to the widget.
    Kit::XObject* HandleEvent(Core::Event* event) override;
    // The widget's Initialize, then the input row and the position of the
    // current channel in the guide-channel table.
    void Initialize(Primitives::KeyRoutingParameter* parameter) override;
    // The input's icon and name in the top row, the number under them.
    void Refresh() override;
    // Also stops surfing, so that a dismissed entry tunes nothing later.
    void Close() override;

    // The input icon of a source type; types without an icon show none.
    void UpdateSourceImage(int32_t sourceType);
    // OK or the time-out: tunes the number; after typed digits the number
    // stays for one more time-out, else the entry closes at once.
    void TuneChannelAndExit(Kit::XObject* sender = nullptr);
    // Tunes the shown number (see the tuning modes), or scans it as a
    // physical channel when no such channel exists.
    void TuneChannel();
    // A channel key: tunes the next or previous channel at once, or in surf
    // mode moves only the shown number.
    void ChannelChange(bool up);
    // The number field's TextChanged: typing leaves surf mode.
    void OnTextChanged(Kit::XObject* sender = nullptr);
    void EnterSurfMode(Kit::XObject* sender = nullptr);
    void ExitSurfMode(Kit::XObject* sender = nullptr);
    void ExitSurfModeAndExit(Kit::XObject* sender = nullptr);
    void SurfTuneChannel(Kit::XObject* sender = nullptr);
    // Starts a single-channel scan of a physical channel within the range of
    // the aerial; TuneStarted when it started, else the scan is aborted.
    void FindChannel(int32_t physicalChannel);

    bool NumberEntered = false;
    bool TuneStarted = false;
    bool SurfPending = false;
    bool SurfMode = false;
    int32_t ChannelCount = 0;
    int32_t ChannelIndex = 0;
    Kit::Ref<ChannelNumberEdit> NumberField {this, Kit::New<ChannelNumberEdit>()};
    Kit::Ref<Views::Image> SourceImage {this, Kit::New<Views::Image>()};
    Kit::Ref<Views::Text> SourceText {this, Kit::New<Views::Text>()};
    Kit::Ref<Core::Timer> SurfTimer {this, Kit::New<Core::Timer>()};

private:
    // Tunes a known channel unless it is the current one or excluded from
    // tuning by number; TuneStarted when the tune was accepted.
    void TuneKnownChannel(int32_t major, int32_t minor, bool excluded);
    // Restarts the surf timer with `handler`.
    void ArmSurfTimer(void (ChannelEntry::*handler)(Kit::XObject*));
};

}  // namespace NonMenuSystem
