#pragma once

#include "nonmenu/options/OptionPopUpStyles.h"
#include "nonmenu/system/ZornWidgetClass.h"

#include <cstdint>

namespace NonMenuSystem {

// The one-key pop-up of a list option (picture mode, picture size, audio,
// captions): the option's name as caption and one button per value. The
// setting follows the focus at once; pressing the option's own key again
// steps to the next value, OK closes. Opened with a RuziRiv::UserRefInt
// holding the option id.
class OptionDialogWithCaption : public ZornWidgetClass {
    KIT_CLASS(NonMenuSystem, OptionDialogWithCaption, ZornWidgetClass)
public:
    static constexpr int32_t ButtonHeight = 27;

    OptionDialogWithCaption();

    // Builds a button per value, focuses the current value and sizes the
    // dialog to the values.
    void Initialize(Primitives::KeyRoutingParameter* parameter) override;
    // OK closes; up and down move the focus round the values; the option's
    // own key steps like down.
    Kit::XObject* HandleKeyDown(Core::KeyEvent& key) override;
    // The buttons one under another below the caption's divider.
    void Refresh() override;

    // A value button got the focus: its value is written when the setting
    // holds another.
    void DoFocus(Kit::XObject* sender);

    int32_t OnGetOptionType() { return OptionType; }
    void OnSetOptionType(int32_t value) { OptionType = value; }

    int32_t ValueNum = 0;
    int32_t OptionType = 0;
    Kit::RefList<OptionButton> Buttons {this};

private:
    // Whether `code` is the key of the option shown.
    bool IsOwnKey(int code);
};

}  // namespace NonMenuSystem
