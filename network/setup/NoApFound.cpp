/*
 * Builds a small framed notice saying that no access points were found. The constructor does all
 * the work, giving fill, frame and text fixed places; nothing here closes the notice or reacts to
 * keys.
 */
#include "network/setup/NoApFound.h"

#include "facade/optiondb/OptionDataClass.h"
#include "resources/colors/Colors.h"
#include "resources/fonts/Fonts.h"
#include "resources/strings/Strings.h"

namespace Network {

NoApFound::NoApFound()
{
    OnSetBounds({0, 0, 260, 60});
    Background->OnSetBounds({0, 0, 260, 60});
    Background->OnSetColor(Colors::MenuBgColor);
    Edge->OnSetBounds({0, 0, 260, 60});
    Edge->OnSetWidth(1);
    Edge->OnSetColor(Colors::StandardTextColor);
    // Leaves 10 free above and below the text within the height of 60.
    Message->OnSetBounds({20, 10, 232, 50});
    Message->OnSetFont(Fonts::MediumFont);
    Message->OnSetColor(Colors::StandardTextColor);
    Message->OnSetAlignH(Views::AlignLeft);
    Message->OnSetAlignV(Views::AlignMiddle);
    Message->OnSetString(OptionDatabase::TextOf(&Strings::SID_NO_APS_FOUND));
    Add(Background);
    Add(Edge);
    Add(Message);
}

}  // namespace Network
