/*
 * Shows a fixed label with the ESN text below it, both placed and styled once in the constructor.
 * The value itself is fetched in Initialize, so each opening reads it afresh from the middleware.
 * Leaving by OK depends on the previous state, which is looked up by class name at construction
 * and, if that found nothing, again at opening.
 */
#include "network/address/ESNDialog.h"

#include "facade/optiondb/OptionDataClass.h"
#include "facade/ruziriv/Concerns.h"
#include "facade/ruziriv/WrapperNetApps.h"
#include "kit/core/Event.h"
#include "kit/core/KeyCodes.h"
#include "kit/runtime/ClassRegistry.h"
#include "nonmenu/system/NonMenuConstants.h"
#include "resources/colors/Colors.h"
#include "resources/fonts/Fonts.h"
#include "resources/strings/Strings.h"

namespace Network {

ESNDialog::ESNDialog()
{
    OnSetBounds({0, 0, 480, 120});
    OnSetCaption(OptionDatabase::TextOf(&Strings::SID_ESN));
    struct Line {
        Views::Text* View;
        Kit::Rect Bounds;
    };
    for (const Line& line : {Line {Label, {18, 40, 118, 60}}, Line {Value, {18, 70, 118, 90}}}) {
        line.View->OnSetBounds(line.Bounds);
        line.View->OnSetFont(Fonts::MediumFont);
        line.View->OnSetColor(Colors::StandardTextColor);
        line.View->OnSetAlignH(Views::AlignLeft);
        line.View->OnSetAlignV(Views::AlignMiddle);
        line.View->OnSetAutoSize(true);
        Add(line.View);
    }
    Label->OnSetString(OptionDatabase::TextOf(&Strings::NetflixESN));
    // The lookup by name spares an include of the menu's header, but gives null while that class
    // is not registered.
    OnSetPrevState(Kit::FindClass("MenuSystem::NetflixSetupMenu"));
}

void ESNDialog::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    BorderWidgetClass::Initialize(parameter);
    // The Netflix setup menu may be registered after this dialog was made.
    if (!OnGetPrevState())
        OnSetPrevState(Kit::FindClass("MenuSystem::NetflixSetupMenu"));
    // Without an owning menu system there is no help bar to fill; the value below is still read.
    if (NonMenuSystem::NonMenuSystem* owner = OnGetNonMenuSystem())
        owner->UpdateHelp(NonMenuSystem::HelpReturn, OptionDatabase::TextOf(&Strings::SID_BACK));
    Value->OnSetString(MainApp::NetApps().GetNetflixESN());
}

Kit::XObject* ESNDialog::HandleKeyDown(Core::KeyEvent& key)
{
    // Back is not handled here and goes to the base class with the other keys.
    if (key.Code != Core::KEY_OK)
        return BorderWidgetClass::HandleKeyDown(key);
    if (OnGetPrevState())
        EnterPrevState();
    else
        ClearAll();
    return this;
}

}  // namespace Network
