#pragma once

#include "facade/widgets/TextForm.h"
#include "kit/views/Rectangle.h"
#include "nonmenu/system/BorderWidgetClass.h"

namespace NonMenuSystem {

// The licence text of the set's software, read from the application
// partition at every opening and shown in a page that scrolls by line and
// sideways; every scroll keeps the page open. OK returns to the setup menu.
class SoftwareLicencesDialog : public BorderWidgetClass {
    KIT_CLASS(NonMenuSystem, SoftwareLicencesDialog, BorderWidgetClass)
public:
    static constexpr const char* LicenceFile = "/QAVE/eula-QX902T.txt";
    // The help bar's up/down and return icons.
    static constexpr int32_t HelpMask = 0x40020;

    SoftwareLicencesDialog();

    // OK returns to PrevState, or clears the screen without one; the page
    // takes the arrows first.
    Kit::XObject* HandleKeyDown(Core::KeyEvent& key) override;
    // The help bar "Scroll,Back" and the licence text (empty when the file
    // cannot be read; at most its first 262144 bytes).
    void Initialize(Primitives::KeyRoutingParameter* parameter) override;

    Kit::Ref<Views::Rectangle> Body {this, Kit::New<Views::Rectangle>()};
    Kit::Ref<RuziRiv::TextForm> Page {this, Kit::New<RuziRiv::TextForm>()};
    // An empty view in the page from the text's top to a whole number of
    // line steps below it, so that the last step ends on the last line.
    Kit::Ref<Core::View> PageEnd {this, Kit::New<Core::View>()};
};

}  // namespace NonMenuSystem
