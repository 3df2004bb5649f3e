#pragma once

#include "kit/views/Image.h"
#include "nonmenu/system/ZornWidgetClass.h"

#include <cstdint>
#include <functional>

namespace Resources {
class Bitmap;
struct StringConstant;
}  // namespace Resources

namespace OptionDatabase {
class OptionDataClass;
}

namespace NonMenuSystem {

// The bar at the bottom of the screen that the volume and mute keys open:
// the base of the TV's volume and mute bars and of the two bars that only
// show what an HDMI-CEC amplifier did with the key. A bar closes itself after
// 2 s without a key (it does not clear the other forms); escape, back and
// exit close it at once. All of them share window layer 256, so opening one
// closes the other.
class VolumeMuteBar : public ZornWidgetClass {
    KIT_CLASS(NonMenuSystem, VolumeMuteBar, ZornWidgetClass)
public:
    static constexpr int32_t BarTimeOut = 2000;

    // The members of the family, each with its constructor values (Looks).
    enum class Kind { CommonVolume, CommonMute, AmplifierVolume, AmplifierMute };
    struct Look {
        int32_t WinID;
        Kit::Point Size;
        Kit::Point Origin;
        int32_t OptionType;
        const Resources::StringConstant* Caption;
    };
    static const Look& LookOf(Kind kind);

    VolumeMuteBar();

    // The widget's Initialize, then OnSetOptionType again, so that the bar
    // shows the setting as it is when it opens.
    void Initialize(Primitives::KeyRoutingParameter* parameter) override;
    // Escape, back and exit close the bar; other keys go to the widget.
    Kit::XObject* HandleKeyDown(Core::KeyEvent& key) override;
    // A notice of the sound: it takes the keys while they come to it (a
    // volume or mute key opened it) and leaves them to a menu or screen
    // opened while it shows (the mute bar stays as long as the sound is off).
    bool TakesKeys() override { return HasFocus(); }
    // Stores the option id; the members load the option.
    virtual void OnSetOptionType(int32_t option);

    int32_t OnGetOptionType() { return OptionType; }

    int32_t OptionType = 0;

protected:
    // Takes the window id, size, origin, option and caption of `kind`.
    void ApplyLook(Kind kind);
    // A key that belongs to the other kind of bar goes back to the non-menu
    // subsystem, which clears the screen and opens that bar with the key;
    // without a subsystem the key only restarts the time-out. Handled.
    Kit::XObject* PassToSubsystem(Core::KeyEvent& key);
    // The option's record, or null.
    OptionDatabase::OptionDataClass* Record();
    // Adds an image of `bitmap`, centred in `bounds` and sized to the bitmap.
    void AddImage(Views::Image* image, Resources::Bitmap* bitmap, Kit::Rect bounds);
    // Moves the divider one step back in the stacking order.
    void LowerDivider();
    // The caption first spans the whole bar; `image` moves to x (centred
    // vertically with `centre`, else keeping its top) and the caption's left
    // edge comes `gap` pixels right of it.
    void PlaceCaptionAfter(Views::Image* image, int32_t x, bool centre, int32_t gap);

    // What the two mute bars share. LoadMute: the record is initialised, its
    // item count kept in `count`, its setting read and converted to the item
    // shown (`index`), and the item's text becomes the caption; false when
    // the record does not exist. StepMute: `index` steps with wrap-around to
    // 0 after the last item and the item's text becomes the caption; with
    // `write` the setting is written through the record's bound property.
    bool LoadMute(int32_t& index, int32_t& count);
    // The keys of a mute bar: mute runs `toggle` and restarts the time-out, a
    // volume key goes back to the subsystem, the rest as the base.
    Kit::XObject* HandleMuteBarKey(Core::KeyEvent& key, const std::function<void()>& toggle);
    void StepMute(int32_t& index, int32_t count, bool write);
};

}  // namespace NonMenuSystem
