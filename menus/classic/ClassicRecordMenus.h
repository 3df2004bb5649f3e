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
};

}  // namespace MenuSystem
