#pragma once

#include <cstdint>

#include "facade/widgets/FocusFrame.h"
#include "kit/forms/ImageIndicator.h"
#include "kit/runtime/Timer.h"
#include "lists/listform/ListClass.h"

namespace ListForm {

class CBFavHistoryListItem;

// The common strip of the channel browser: six tiles in a row, left and
// right move along it. In OK mode ("CB_NavigationMode" 0) OK tunes the
// focused tile; in automatic mode the focused tile is tuned TuneDelay after
// the last focus step. Every tuning signals OnUpdateBanner.
class CBListClass : public ListClass {
    KIT_CLASS(ListForm, CBListClass, ListClass)
public:
    static constexpr int32_t TuneDelay = 300;
    // The strip kinds, as the channel-browser list option counts them.
    enum : int32_t {
        HistoryStrip = 0,
        ChannelStrip = 1,
        InputStrip = 2,
        Favorites1Strip = 3,
        CecStrip = 4,
        Favorites2Strip = 5,
        Favorites3Strip = 6,
    };

    CBListClass();

    // The strip's own preparation (Prepare), the navigation mode's slot,
    // then the list's initialisation.
    void Initialize(Primitives::KeyRoutingParameter* parameter) override;
    // Every tile draws the shared focus frame.
    void InitializeItems() override;

    // Tunes the focused tile; the base only signals OnUpdateBanner.
    virtual void TuneAction(Kit::XObject* sender = nullptr);
    // Restarts the wait before the automatic tuning.
    void DoFocus(Kit::XObject* sender);
    // True, after the "Input Lock" message bar, when the input lock keeps the
    // viewer off a source that is not a tuner.
    bool IsInputLock(int32_t source);

    Kit::Ref<RuziRiv::CBFocusFrame> Frame {this, Kit::New<RuziRiv::CBFocusFrame>()};
    Kit::Ref<Forms::ImageIndicator> LeftArrow {this, Kit::New<Forms::ImageIndicator>()};
    Kit::Ref<Forms::ImageIndicator> RightArrow {this, Kit::New<Forms::ImageIndicator>()};
    Kit::Ref<Core::Timer> TuneTimer {this, Kit::New<Core::Timer>()};
    Kit::Slot OnUpdateBanner {this};

protected:
    // Runs first in Initialize: what the strip loads or records before it
    // counts its tiles [nothing].
    virtual void Prepare() {}
    // Tunes a favourite or history tile: its channel on a tuner, else (when
    // the input lock allows) its device and input. Answers whether the input
    // was switched.
    bool TuneFavHistoryTile(CBFavHistoryListItem* tile);
    // Counts the tiles again, reloads them and puts the cursor on `index`.
    void ReloadAt(int32_t count, int32_t index);
};

}  // namespace ListForm
