#pragma once

#include "facade/widgets/PinEntry.h"
#include "kit/views/MultilineText.h"
#include "kit/views/Text.h"
#include "menus/classic/ClassicSubMenu.h"

#include <cstdint>

namespace MenuSystem {

// What the PIN menus share: the menu frame without rows beside the main
// menu's wheel, the window id of an open PIN entry, arrows swallowed and
// the delete key on an empty entry leaving as BACK does; on success the
// Locks menu opens and the wheel is told (so its Locks item asks for the
// PIN from then on).
class PinMenu : public ClassicSubMenu {
    KIT_CLASS(MenuSystem, PinMenu, ClassicSubMenu)
public:
    PinMenu();

    Kit::XObject* HandleKeyDown(Core::KeyEvent& key) override;
    // The entry's delete key on an empty entry.
    void EnterPrevState(Kit::XObject* sender = nullptr);
    // Closes the menu, opens NextState and tells the main menu.
    void EnterNextState(Kit::XObject* sender = nullptr);

    Kit::Ref<Views::MultilineText> Message {this, Kit::New<Views::MultilineText>()};

protected:
    // Sets the title, level and the states a type leads to: 1 or 2 from the
    // wheel, 3 from the Locks menu; any other type changes nothing.
    void ApplyType(int32_t type);
    // Takes the parent and the type from the opening parameter, without the
    // frame's own set-up (no rows, no options, no messages).
    int32_t TakeParameter(Primitives::KeyRoutingParameter* parameter);
    void SetUpEntry(RuziRiv::PinEntry* entry, Kit::Rect bounds);
    void SetUpLabel(Views::Text* label, Kit::Rect bounds, const Resources::StringConstant& text);
    void ShowMessage(const Resources::StringConstant& text);
};

// Asks for the parental PIN before the Locks menu. The typed PIN is checked
// by the settings store against the stored one (never read back in clear);
// a wrong one clears the entry and says so, with no limit on attempts.
class EnterPinMenu : public PinMenu {
    KIT_CLASS(MenuSystem, EnterPinMenu, PinMenu)
public:
    EnterPinMenu();

    void Initialize(Primitives::KeyRoutingParameter* parameter) override;
    // The entry's fourth digit.
    void CheckPassword(Kit::XObject* sender);

    int32_t OnGetEnterPinType() { return EnterPinType; }
    void OnSetEnterPinType(int32_t type);

    int32_t EnterPinType = 0;
    Kit::Ref<RuziRiv::PinEntry> Entry {this, Kit::New<RuziRiv::PinEntry>()};
    Kit::Ref<Views::Text> Label {this, Kit::New<Views::Text>()};
};

// Takes a new parental PIN, typed twice; the store keeps it hashed. Two
// different PINs, or the refused "5283" twice, clear both entries and say
// why.
class ChangePinMenu : public PinMenu {
    KIT_CLASS(MenuSystem, ChangePinMenu, PinMenu)
public:
    static constexpr const char* RefusedPin = "5283";

    ChangePinMenu();

    void Initialize(Primitives::KeyRoutingParameter* parameter) override;
    // The first entry's fourth digit: on to the second entry.
    void FirstPassword(Kit::XObject* sender);
    // The second entry's fourth digit.
    void CheckPassword(Kit::XObject* sender);

    int32_t OnGetChangePinType() { return ChangePinType; }
    void OnSetChangePinType(int32_t type);

    int32_t ChangePinType = 0;
    Kit::Ref<RuziRiv::PinEntry> NewEntry {this, Kit::New<RuziRiv::PinEntry>()};
    Kit::Ref<RuziRiv::PinEntry> ConfirmEntry {this, Kit::New<RuziRiv::PinEntry>()};
    Kit::Ref<Views::Text> NewLabel {this, Kit::New<Views::Text>()};
    Kit::Ref<Views::Text> ConfirmLabel {this, Kit::New<Views::Text>()};

private:
    Kit::String First_;
};

}  // namespace MenuSystem
