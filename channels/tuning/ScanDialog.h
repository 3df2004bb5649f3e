#pragma once

#include <cstdint>

#include "channels/tuning/ChannelsDialogClass.h"
#include "facade/widgets/Button.h"
#include "facade/widgets/Progress.h"
#include "kit/views/MultilineText.h"
#include "kit/views/Rectangle.h"
#include "kit/views/Text.h"
#include "nonmenu/system/ConfirmOneOptionDialog.h"

namespace Channels {

// The frame the channel scan and the guide-data scan share, from the
// question to the end.

// The question before a scan: the warning and one button, which opens the
// scan (`next`). EXIT leaves without scanning; BACK returns to the channel
// menu. The caption and texts are the scan's own (OnSetConfirmType).
class ScanConfirmDialog : public NonMenuSystem::ConfirmOneOptionDialog {
    KIT_CLASS(Channels, ScanConfirmDialog, NonMenuSystem::ConfirmOneOptionDialog)
public:
    explicit ScanConfirmDialog(const Kit::Class* next = nullptr);
};

// The running scan: a label row (progress on the left, the counter's name on
// the right), the progress row (percentage, bar, separator, counter) and the
// channel row below it, or the waiting text until the scan has started. The
// scan starts at the next idle moment after Initialize; EXIT and ESCAPE ask
// the middleware to abort, every other key is swallowed; standby aborts and
// passes on. The scan itself (its start, its progress and end events, what
// follows it) is the derived dialog's.
class ScanProgressDialog : public ChannelsDialogClass {
    KIT_CLASS(Channels, ScanProgressDialog, ChannelsDialogClass)
public:
    // `countLabel` names the counter; `waiting` is where the waiting text
    // stands.
    explicit ScanProgressDialog(const Kit::String& countLabel = {}, Kit::Rect waiting = {});

    // Help, the waiting text, PrepareScan, the caption of the medium and
    // tuner; then the scan starts at the next idle moment.
    void Initialize(Primitives::KeyRoutingParameter* parameter) override;
    Kit::XObject* HandleEvent(Core::Event* event) override;
    void Refresh() override;

    // The waiting text instead of the progress rows, or the reverse.
    void ShowWaiting(bool on);
    // Starts the scan; a scan that cannot start stops at once.
    virtual void StartScanProgress(Kit::XObject* = nullptr) {}
    virtual void AbortScan() {}
    virtual void StopScan() {}

    Kit::Ref<Views::Text> ProgressLabel {this, Kit::New<Views::Text>()};
    Kit::Ref<Views::Text> CountLabel {this, Kit::New<Views::Text>()};
    Kit::Ref<Views::Rectangle> ProgressRow {this, Kit::New<Views::Rectangle>()};
    Kit::Ref<Views::Rectangle> ChannelRow {this, Kit::New<Views::Rectangle>()};
    Kit::Ref<Views::Rectangle> Separator {this, Kit::New<Views::Rectangle>()};
    Kit::Ref<Views::Text> PercentText {this, Kit::New<Views::Text>()};
    Kit::Ref<RuziRiv::ProgressZorn> ProgressBar {this, Kit::New<RuziRiv::ProgressZorn>()};
    Kit::Ref<Views::Text> CountText {this, Kit::New<Views::Text>()};
    Kit::Ref<Views::Text> ChannelText {this, Kit::New<Views::Text>()};
    Kit::Ref<Views::Text> WaitingText {this, Kit::New<Views::Text>()};

protected:
    // What Initialize does before the caption is set (the tuner and medium).
    virtual void PrepareScan() {}
    // The caption of the medium now set and of the tuner in the main window.
    void SetScanCaption();
    // Takes a progress event of the scan; false for any other event.
    virtual bool TakeProgress(Core::Event*) { return false; }
    // Whether `event` ends the scan (completed or aborted).
    virtual bool IsScanEnd(Core::Event*) { return false; }
    // After the end: the bar is full.
    virtual void ScanEnded() { StopScan(); }
    // Whether the key-down `event` (with `code`) aborts the scan.
    virtual bool IsAbortKey(Core::Event* event, uint16_t code);
    // The percentage and the bar at `percent`.
    void ShowPercent(int32_t percent);
    static Kit::String Decimal(int64_t value);
};

// The end of a scan that found nothing: the no-signal notice, "OK" and
// "Exit" (OK focused). LEFT and RIGHT move between the buttons and wrap
// around. What the buttons do is the derived dialog's.
class ScanNoSignalDialog : public ChannelsDialogClass {
    KIT_CLASS(Channels, ScanNoSignalDialog, ChannelsDialogClass)
public:
    explicit ScanNoSignalDialog(const Kit::Class* previous = nullptr);

    // Help.
    void Initialize(Primitives::KeyRoutingParameter* parameter) override;
    Kit::XObject* HandleKeyDown(Core::KeyEvent& key) override;
    void Refresh() override;

    Kit::Ref<Views::MultilineText> Message {this, Kit::New<Views::MultilineText>()};
    Kit::Ref<RuziRiv::Button> OkButton {this, Kit::New<RuziRiv::Button>()};
    Kit::Ref<RuziRiv::Button> ExitButton {this, Kit::New<RuziRiv::Button>()};
};

}  // namespace Channels
