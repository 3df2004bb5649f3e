/*
 * Puts the system-information list, an OK button and the logo on a form with a frame width of 0.
 * The list starts with the focus, left and right move it to and from the button, and activating
 * the button returns to the previous state. Initialize settles the return path first and then
 * passes the parameter on to the list.
 */
#include "nonmenu/sysinfo/ZornSystemInfoDialog.h"

#include "core/primitives/KeyRoutingParameter.h"
#include "facade/optiondb/OptionDataClass.h"
#include "kit/core/Event.h"
#include "kit/core/KeyCodes.h"
#include "nonmenu/system/FormClasses.h"
#include "resources/bitmaps/Bitmaps.h"
#include "resources/bitmaps/SystemInfoBitmaps.h"
#include "resources/fonts/Fonts.h"
#include "resources/strings/Strings.h"

namespace NonMenuSystem {

ZornSystemInfoDialog::ZornSystemInfoDialog()
{
    OnSetFrameWidth(0);
    OnSetBounds({0, 0, 620, 420});
    OnSetCaption(OptionDatabase::TextOf(&Strings::SID_SYS_INFO));
    OnSetIsShortcut(true);
    List->OnSetBounds({6, 56, 446, 326});
    // Moving within the list restarts the time-out, as left and right do in HandleKeyDown.
    List->FocusMove = Kit::SlotOf(this, &ZornSystemInfoDialog::ResetTimeout);
    Add(List);
    OkButton->OnSetBounds({456, 296, 526, 326});
    OkButton->Nonfocused_Bitmap = &Bitmaps::ChannelLockButtonNonfocus;
    OkButton->Focused_Bitmap = &Bitmaps::ChannelLockButtonFocus;
    OkButton->Nonfocused_TextFont = Fonts::BannerBasicInfo;
    OkButton->Focused_TextFont = Fonts::BannerBasicInfo;
    OkButton->Default_TextFont = Fonts::BannerBasicInfo;
    OkButton->OnSetTextFont(Fonts::BannerBasicInfo);
    OkButton->OnSetText(OptionDatabase::TextOf(&Strings::SID_OK));
    OkButton->OnActivate = Kit::SlotOf(this, &ZornSystemInfoDialog::EnterPrevStateSlot);
    Add(OkButton);
    Logo->OnSetAutoSize(true);
    Logo->OnSetBounds({452, 60, 542, 96});
    Logo->OnSetBitmap(&Bitmaps::ZornLogo);
    Add(Logo);
    OnSetFocus(List);
}

Kit::XObject* ZornSystemInfoDialog::HandleKeyDown(Core::KeyEvent& key)
{
    // Both keys are consumed even when the focus is already at that end, so the base class does
    // not see them.
    if (key.Code == Core::KEY_LEFT || key.Code == Core::KEY_RIGHT) {
        if (key.Code == Core::KEY_LEFT && OnGetFocus() == OkButton.Get())
            OnSetFocus(List);
        else if (key.Code == Core::KEY_RIGHT && OnGetFocus() == List.Get())
            OnSetFocus(OkButton);
        ResetTimeout();
        return this;
    }
    return ZornWidgetClass::HandleKeyDown(key);
}

void ZornSystemInfoDialog::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    ZornWidgetClass::Initialize(parameter);
    // Otherwise the next and previous states stay as they were.
    if (QuickMenuTriggered) {
        OnSetNextState(FormClass(::NonMenuSystem::Form::QuickMenu));
        OnSetPrevState(FormClass(::NonMenuSystem::Form::QuickMenu));
    }
    // The list needs a parameter that names this dialog as its parent, so one is created when the
    // caller gives none. A parameter from the caller has its Parent overwritten.
    if (!parameter)
        parameter = Kit::New<Primitives::KeyRoutingParameter>();
    parameter->Parent = this;
    List->Initialize(parameter);
}

void ZornSystemInfoDialog::EnterPrevStateSlot(Kit::XObject*)
{
    EnterPrevState();
}

}  // namespace NonMenuSystem
