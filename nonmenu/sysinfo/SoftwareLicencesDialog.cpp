#include "nonmenu/sysinfo/SoftwareLicencesDialog.h"

#include "facade/optiondb/OptionDataClass.h"
#include "facade/ruziriv/Concerns.h"
#include "facade/ruziriv/HelpTexts.h"
#include "facade/ruziriv/WrapperServiceOperations.h"
#include "kit/core/Event.h"
#include "kit/core/KeyCodes.h"
#include "kit/graphics/Font.h"
#include "kit/graphics/FontEngine.h"
#include "nonmenu/system/FormClasses.h"
#include "resources/colors/Colors.h"
#include "resources/fonts/Fonts.h"
#include "resources/strings/Strings.h"

namespace NonMenuSystem {

namespace {

// One line is 10 pixels sideways and 22 up or down.
constexpr Kit::Point PixelPerLine {10, 22};

}  // namespace

SoftwareLicencesDialog::SoftwareLicencesDialog()
{
    OnSetBounds({0, 0, 730, 400});
    OnSetCaption(OptionDatabase::TextOf(&Strings::SID_SOFTWARE_LICENCES));
    Body->OnSetBounds({19, 36, 709, 381});
    Body->OnSetColor(Colors::DefaultBgColor);
    Add(Body);
    Page->OnSetBounds({30, 45, 670, 375});
    Page->OnSetPixelPerLine(PixelPerLine);
    Page->OnSetFont(Fonts::MediumFont);
    Page->OnSetColor(Colors::DefaultTextColor);
    Page->OnSetString("The text content of this form will be loaded dynamically from file");
    Page->OnResetTimeout = Kit::SlotOf(this, &SoftwareLicencesDialog::ResetTimeout);
    Add(Page);
    Page->Add(PageEnd);
    OnSetFocus(Page);
}

Kit::XObject* SoftwareLicencesDialog::HandleKeyDown(Core::KeyEvent& key)
{
    if (key.Code == Core::KEY_OK) {
        if (OnGetPrevState())
            EnterPrevState();
        else
            ClearAll();
        return this;
    }
    return BorderWidgetClass::HandleKeyDown(key);
}

void SoftwareLicencesDialog::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    BorderWidgetClass::Initialize(parameter);
    if (!OnGetPrevState())
        OnSetPrevState(FormClass(::NonMenuSystem::Form::SetupMenu));
    if (::NonMenuSystem::NonMenuSystem* owner = OnGetNonMenuSystem())
        owner->UpdateHelp(HelpMask, RuziRiv::HelpLabels(Strings::SID_SCROLL, Strings::SID_BACK));
    // The lines lie one scroll step apart, so that the page, a whole number
    // of steps high, ends on a whole line wherever it is scrolled. The face
    // is a little taller than a step, so the text is too: the page scrolls
    // on to the next whole step after it, or its first line would lose the
    // descenders of the line above to the top edge.
    if (const Graphics::Font* font = Graphics::FontEngine::Instance().Get(Fonts::MediumFont))
        Page->Text->OnSetRowDistance(PixelPerLine.Y - font->LineHeight());
    Page->OnSetString(MainApp::ServiceOperations().ReadFromFile(LicenceFile));
    const Kit::Rect text = Page->Text->OnGetBounds();
    const int32_t steps = (text.Height() + PixelPerLine.Y - 1) / PixelPerLine.Y;
    PageEnd->OnSetBounds({text.Left, text.Top, text.Left + 1, text.Top + steps * PixelPerLine.Y});
}

}  // namespace NonMenuSystem
