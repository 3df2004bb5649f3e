#pragma once

#include <cstdint>

#include "kit/views/MultilineText.h"
#include "kit/views/Rectangle.h"
#include "kit/views/Text.h"
#include "nonmenu/system/BorderWidgetClass.h"

namespace NonMenuSystem {

// The support page: the maker's support contacts, the set's model name and
// its software version. Digits typed on it form a hidden four-digit code;
// the service code opens the dynamic-contrast service menu. The code is the
// setting "ServiceMenuCode" of the settings file, 7194 when the file has
// none.
class SystemInfoDialog : public BorderWidgetClass {
    KIT_CLASS(NonMenuSystem, SystemInfoDialog, BorderWidgetClass)
public:
    static constexpr int32_t CodeLength = 4;
    static constexpr const char* ServiceCodeKey = "ServiceMenuCode";
    static constexpr const char* DefaultServiceCode = "7194";
    // The help bar's return icon.
    static constexpr int32_t HelpMask = 0x40000;

    SystemInfoDialog();

    // OK returns to PrevState, or clears the screen without one; digits go
    // to the hidden code and are not shown; other keys go to the widget.
    Kit::XObject* HandleKeyDown(Core::KeyEvent& key) override;
    // The help bar "Back", the model name and the software version.
    void Initialize(Primitives::KeyRoutingParameter* parameter) override;

    // Closes the page and opens the dynamic-contrast service menu, which
    // returns here; nothing without a subsystem.
    void ShowOrvelDCRMenu();

    // The service code kept in the settings file; the default when the file
    // has none or holds something that is not four digits (with a
    // diagnostic line).
    static Kit::String ServiceCode();

    // The digits typed since the last check (fewer than four).
    Kit::String CodeBuffer;
    Kit::Ref<Views::Rectangle> Body {this, Kit::New<Views::Rectangle>()};
    Kit::Ref<Views::Text> TitleText {this, Kit::New<Views::Text>()};
    Kit::Ref<Views::MultilineText> IntroText {this, Kit::New<Views::MultilineText>()};
    Kit::Ref<Views::Text> USWebText {this, Kit::New<Views::Text>()};
    Kit::Ref<Views::Text> USPhoneText {this, Kit::New<Views::Text>()};
    Kit::Ref<Views::Text> CanadaWebText {this, Kit::New<Views::Text>()};
    Kit::Ref<Views::Text> MexicoWebText {this, Kit::New<Views::Text>()};
    Kit::Ref<Views::Text> MexicoPhoneText {this, Kit::New<Views::Text>()};
    Kit::Ref<Views::Text> OtherSupportText {this, Kit::New<Views::Text>()};
    Kit::Ref<Views::Text> InfoAvailableText {this, Kit::New<Views::Text>()};
    Kit::Ref<Views::Text> ModelText {this, Kit::New<Views::Text>()};
    Kit::Ref<Views::Text> VersionText {this, Kit::New<Views::Text>()};

private:
    // One digit of the hidden code; at four digits the code is checked and
    // the buffer emptied.
    void TypeDigit(int32_t digit);
};

}  // namespace NonMenuSystem
