#pragma once

#include "menus/classic/ClassicSubMenu.h"

#include <cstdint>

namespace MenuSystem {

// The media player's sub-menu (the wheel's "CC" item): the four browsers of
// the device dialog, the media renderer's setup where it is configured, and
// three media options.
class ClassicMediaMenu : public ClassicSubMenu {
    KIT_CLASS(MenuSystem, ClassicMediaMenu, ClassicSubMenu)
public:
    enum Line : int32_t {
        RecordingsLine = 1,
        VideoLine,
        PhotoLine,
        MusicLine,
        RendererSetupLine,
        ForwardSkipLine,
        BackwardSkipLine,
        PopUpMessageLine,
        LineCount = PopUpMessageLine
    };

    ClassicMediaMenu();
    void Initialize(Primitives::KeyRoutingParameter* parameter) override;
};

// "Manual Schedule" reserves the first free timer when it is activated and
// opens the timer dialog on it, or the message bar that no timer is free.
class ClassicScheduleRecordMenu : public ClassicSubMenu {
    KIT_CLASS(MenuSystem, ClassicScheduleRecordMenu, ClassicSubMenu)
public:
    enum Line : int32_t { GuideLine = 1, ManualScheduleLine, LineCount = ManualScheduleLine };

    ClassicScheduleRecordMenu();
    void DoActivate(Kit::XObject* sender) override;

    // The manual-schedule rule of the record pages, for `row` of `menu`.
    static void ActivateManualSchedule(ClassicSubMenu* menu, ClassicSubMenuItem* row);
};

// The Record item's sub-menu: the guide on a tuner source, the manual timer,
// the upcoming and recorded shows, the USB disk's status, speed check and
// format (the error notice without a disk, the format behind the PIN), the
// timeshift duration or, while timeshifting, its status. It decides its rows
// from the set's state when it opens and restores its remembered row itself.
// While it is open its rows follow the state: a recording or timeshift that
// begins or ends (the page shown, or hidden behind a dialog it opened) takes
// the disk tools out or brings them back before a row can be activated, so
// the disk is never formatted or tested under a running recording.
class ClassicRecordMenu : public ClassicSubMenu {
    KIT_CLASS(MenuSystem, ClassicRecordMenu, ClassicSubMenu)
public:
    enum Line : int32_t {
        GuideLine = 1,
        ManualScheduleLine,
        UpcomingLine,
        HistoryLine,
        USBStatusLine,
        SpeedCheckLine,
        FormatLine,
        RecordAll1Line,
        RecordAll2Line,
        TimeshiftDurationLine,
        TimeshiftStatusLine,
        LineCount = TimeshiftStatusLine
    };

    ClassicRecordMenu();
    void Initialize(Primitives::KeyRoutingParameter* parameter) override;
    void DoActivate(Kit::XObject* sender) override;
    void HandleMessage(Structures::Message* message) override;

private:
    // What the rows shown depend on.
    struct PageState {
        bool TunerSource = false;
        bool Timeshifting = false;
        bool Recording = false;
        bool operator==(const PageState&) const = default;
    };
    static PageState ReadState();
    // Takes out the rows `state` leaves off the page.
    void TakeOutRows(const PageState& state);
    // The disk rows open the error notice without a disk, the format the PIN
    // prompt when a PIN is set.
    void SetDiskTargets();
    // Builds the rows again when the state changed since they were built,
    // keeping the focus on the same row where it is still shown (else the
    // first). True when the rows changed.
    bool FollowState();

    PageState Shown_;
};

}  // namespace MenuSystem
