#include "channels/initialsetup/TimeZoneDialog.h"

#include "channels/initialsetup/DaylightSavingDialog.h"
#include "channels/initialsetup/LanguageDialog.h"
#include "core/primitives/KeyRoutingParameter.h"
#include "facade/optiondb/OptionTypes.h"

namespace InitialSetup {

TimeZoneDialog::TimeZoneDialog()
{
    SetStep(2);
    OnSetPrevState(&LanguageDialog::ClassOf());
    OnSetNextState(&DaylightSavingDialog::ClassOf());
    SetCaption({"Time Zone", "Fuseau horaire", "Zona horaria"});
    ZoneList->OnSetOptionType(OptionDatabase::OPTION_TYPE_TIME_ZONE_ZORN);
    ZoneList->OnSetWrapAround(false);
    ZoneList->FocusMove = Kit::SlotOf(this, &TimeZoneDialog::ResetTimeout);
    ZoneList->OnValueChanged = Kit::SlotOf(this, &TimeZoneDialog::ZoneChosen);
    ZoneList->OnSetBounds({250, 90, 470, 262});
    Add(ZoneList);
    OnSetFocus(ZoneList);
    OnSetBounds({0, 0, PageWidth, PageHeight});
}

void TimeZoneDialog::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    InitialSetupDialog::Initialize(parameter);
    ZoneList->Initialize(Kit::New<Primitives::KeyRoutingParameter>(this));
}

void TimeZoneDialog::OnSetBounds(Kit::Rect bounds)
{
    InitialSetupDialog::OnSetBounds(bounds);
    Caption->OnSetBounds({20, 20, bounds.Width() - 20, 80});
}

void TimeZoneDialog::ZoneChosen(Kit::XObject*)
{
    Kit::Signal(OnStepForward, this);
}

}  // namespace InitialSetup
