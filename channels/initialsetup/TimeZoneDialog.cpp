/*
 * Puts a zone list of its own on a page built from the shared layout, and takes a change of the
 * list's value as the step forward.
 */
#include "channels/initialsetup/TimeZoneDialog.h"

#include "channels/initialsetup/DaylightSavingDialog.h"
#include "channels/initialsetup/LanguageDialog.h"
#include "core/primitives/KeyRoutingParameter.h"
#include "facade/optionids/OptionTypes.h"

namespace InitialSetup {

TimeZoneDialog::TimeZoneDialog()
{
    OnSetPrevState(&LanguageDialog::ClassOf());
    OnSetNextState(&DaylightSavingDialog::ClassOf());
    ZoneList->OnSetOptionType(OptionDatabase::OPTION_TYPE_TIME_ZONE_ZORN);
    ZoneList->OnSetWrapAround(false);
    ZoneList->OnValueChanged = Kit::SlotOf(this, &TimeZoneDialog::ZoneChosen);
    ZoneList->OnSetBounds({250, 90, 470, 262});
    Add(ZoneList);
    Build(PageLayouts::TimeZone);
    // Comes after Build, whose layout names no control to focus.
    OnSetFocus(ZoneList);
}

void TimeZoneDialog::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    InitialSetupDialog::Initialize(parameter);
    ZoneList->Initialize(Kit::New<Primitives::KeyRoutingParameter>(this));
}

void TimeZoneDialog::Refresh()
{
    InitialSetupDialog::Refresh();
    const int32_t frame = OnGetFrameWidth();
    const Kit::Point size = ZoneList->OnGetSize();
    // Moves the list but keeps its size: 220 by 172 with a frame width of 10 gives {216, 66, 436,
    // 238}.
    ZoneList->OnSetBounds({frame + 206, frame + 56, frame + 206 + size.X, frame + 56 + size.Y});
}

void TimeZoneDialog::ZoneChosen(Kit::XObject*)
{
    NextStep(this);
}

}  // namespace InitialSetup
