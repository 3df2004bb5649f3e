#pragma once

#include "menus/third/ThirdMenu.h"

#include <cstdint>

namespace MenuSystem {

class ChannelSetItem;
class SubMenuItemValueSelect;
class TimerSetItem;

// The on-timer: switches the set on after a chosen time on a chosen input,
// channel and volume. The enable switch greys the other settings, the
// channel only applies to the tuner input, and the time is stored by Done
// alone (which also writes the timer record and leaves the page); Back keeps
// the time that was stored before.
class OnTimerMenu : public ThirdMenu {
    KIT_CLASS(MenuSystem, OnTimerMenu, ThirdMenu)
public:
    enum Row { Enable, Input, Channel, Volume, Time, Done, RowCount };
    static constexpr int32_t Width = 526;
    static constexpr int32_t Height = 240;
    // The middleware's timer that switches the set on; the recording timers
    // take the others.
    static constexpr int32_t OnTimerId = 0;

    OnTimerMenu();

    void Initialize(Primitives::KeyRoutingParameter* parameter) override;
    void RefreshGrayout(Kit::XObject* sender = nullptr);
    // The help bar follows a row that enters or leaves its entry.
    void DoEditModeChanged(Kit::XObject* sender);
    // Done: stores the time, cancels it for a disabled timer, sets every
    // weekday and no duration, writes the timer record and leaves.
    void SetTimerData(Kit::XObject* sender);

    TimerSetItem* TimeRow();
};

// The time zone and daylight saving time.
class LocalTimeMenu : public ThirdMenu {
    KIT_CLASS(MenuSystem, LocalTimeMenu, ThirdMenu)
public:
    enum Row { TimeZone, DaylightSavings, RowCount };

    LocalTimeMenu();
};

// Per input source, whether the set goes to standby while that input has no
// signal: one off/on row per valid source, each one bit of the settings
// object's NoSignalPowerDown mask (bit n for source id n).
class NoSignalPowerDownMenu : public ThirdMenu {
    KIT_CLASS(MenuSystem, NoSignalPowerDownMenu, ThirdMenu)
public:
    // The most rows the page builds: the mask has a bit for source ids 0 to
    // 29 only, so a larger count from the middleware is cut here.
    static constexpr int32_t MaxSources = 30;
    // Every row is a copy of the one Source row, captioned with its source.
    enum Row { Source, RowCount };

    NoSignalPowerDownMenu();

    // Builds the rows, then opens as every page does.
    void Initialize(Primitives::KeyRoutingParameter* parameter) override;
    // Each row shows its source's bit of the mask.
    void LoadSettings() override;
    // A row changed: its source's bit follows its value.
    void ChangeNoSignal(Kit::XObject* sender);
};

// The store demonstration: the sticker demo switch, the country, and Start
// Demo (greyed while the sticker demo is off), which starts the demo and
// closes every screen.
class AutoDemoMenu : public ThirdMenu {
    KIT_CLASS(MenuSystem, AutoDemoMenu, ThirdMenu)
public:
    enum Row { StickerDemo, Country, StartDemo, RowCount };

    AutoDemoMenu();

    void Initialize(Primitives::KeyRoutingParameter* parameter) override;
    void RefreshGrayout(Kit::XObject* sender = nullptr);
    void StartDemoSlot(Kit::XObject* sender);
};

}  // namespace MenuSystem
