#pragma once

#include "facade/widgets/Progress.h"
#include "kit/runtime/Timer.h"
#include "kit/views/MultilineText.h"
#include "kit/views/Rectangle.h"
#include "nonmenu/system/WidgetClass.h"

#include <cstdint>

namespace Update {

// The progress of a software update being written, and its result. While it
// is open the set holds its inactivity timers, the power key is off and no
// key or event reaches anything behind it. The update service may stop
// reporting, so progress that has not moved for ten minutes counts as a
// failed update: the failure bar shows and the power key works again.
class UpdatingDialog : public NonMenuSystem::WidgetClass {
    KIT_CLASS(Update, UpdatingDialog, NonMenuSystem::WidgetClass)
public:
    static constexpr int32_t PollPeriod = 1000;
    // How long the progress may stand still before the update counts as
    // failed.
    static constexpr int32_t StallLimit = 600000;
    // The result a stalled update ends with.
    static constexpr int32_t StalledResult = -1;

    UpdatingDialog();

    // Swallows every event; a result ends the update.
    Kit::XObject* HandleEvent(Core::Event* event) override;
    // Hides the progress, enters the critical section, switches the power
    // key off and starts polling.
    void Initialize(Primitives::KeyRoutingParameter* parameter) override;
    // The band, the text and the progress bar laid out in the dialog.
    void Refresh() override;
    // Closed before any result (the whole UI cleared): the set gets its
    // timers and its power key back.
    void Close() override;

    // Shows or hides the band and the progress bar together.
    void ShowWaiting(bool on);
    // The poll: the service's progress, shown once above 0.
    void Slot(Kit::XObject* sender = nullptr);
    // Leaves the critical section, closes and signals OnStop.
    void StopScan();
    // The update ended with that result (0 success): the result bar.
    void HandleResult(int32_t result);

    Kit::Slot OnStop {this};
    Kit::Ref<Views::Rectangle> Band {this, Kit::New<Views::Rectangle>()};
    Kit::Ref<Views::MultilineText> Text {this, Kit::New<Views::MultilineText>()};
    Kit::Ref<RuziRiv::Progress> ProgressBar {this, Kit::New<RuziRiv::Progress>()};
    Kit::Ref<Core::Timer> PollTimer {this, Kit::New<Core::Timer>()};

private:
    int32_t LastProgress_ = 0;
    int32_t StalledFor_ = 0;
};

}  // namespace Update
