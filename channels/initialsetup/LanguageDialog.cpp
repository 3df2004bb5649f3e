/*
 * Switches the menu language as the focus moves over the buttons and renews this page's texts at
 * once. Initialize applies the stored language again first, so the texts and the setting agree
 * when the page opens.
 */
#include "channels/initialsetup/LanguageDialog.h"

#include "channels/initialsetup/TimeZoneDialog.h"
#include "facade/ruziriv/Settings.h"
#include "facade/widgets/Button.h"

namespace InitialSetup {

LanguageDialog::LanguageDialog()
{
    OnSetNextState(&TimeZoneDialog::ClassOf());
    Build(PageLayouts::Language);
    // Set after Build, so the first focus given there does not reach DoFocus through these slots.
    for (int32_t index = 0; index < Controls.Count(); ++index)
        if (auto* button = Kit::Cast<RuziRiv::Button>(Controls.At(index)))
            button->OnFocus = Kit::SlotOf(this, &LanguageDialog::DoFocus);
}

void LanguageDialog::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    RuziRiv::Wrapper& settings = MainApp::Settings();
    settings.SetMenuLanguage(settings.GetMenuLanguage());
    RefreshLanguage();
    InitialSetupDialog::Initialize(parameter);
}

void LanguageDialog::DoFocus(Kit::XObject* sender)
{
    auto* button = Kit::Cast<RuziRiv::Button>(sender);
    if (!button)
        return;
    // The index serves directly as the language number, so the order of the buttons must match the
    // numbering.
    MainApp::Settings().OnSetMenuLanguage(GetIndexOf(button));
    RefreshLanguage();
}

void LanguageDialog::RefreshLanguage()
{
    ApplyTexts();
}

}  // namespace InitialSetup
