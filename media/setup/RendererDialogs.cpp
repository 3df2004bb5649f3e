/*
 * Implements the question pages and the maximum-volume page of the renderer setup. Each question
 * page gives its texts to SetTexts and sets its neighbours in its constructor; slots store the
 * answer, and two pages override DoNoMethod so that No leads elsewhere than Yes. The volume page
 * reads its range in Initialize, AdjustArrowButton stores each change through the option client,
 * and OK passes the final value to the media wrapper before the page closes.
 */
#include "media/setup/RendererDialogs.h"

#include "facade/optiondb/OptionDataClass.h"

#include "core/subsystem/State.h"
#include "facade/optiondb/OptionClient.h"
#include "facade/optionids/RuziRivOptionTypes.h"
#include "facade/ruziriv/HelpTexts.h"
#include "facade/ruziriv/Settings.h"
#include "kit/core/Event.h"
#include "kit/core/KeyCodes.h"
#include "kit/runtime/ClassRegistry.h"
#include "media/wrapper/MediaWrapper.h"
#include "nonmenu/system/NonMenuConstants.h"
#include "resources/bitmaps/Bitmaps.h"
#include "resources/colors/Colors.h"
#include "resources/fonts/Fonts.h"
#include "resources/strings/Strings.h"

namespace MediaPlayer {

namespace {

using OptionDatabase::TextOf;

// The flag is set by MediaRenderSetupMenu when Installation is chosen and cleared when that menu
// is initialized again.
bool Installing()
{
    return MainApp::Settings().OnGetIsMediaRenderInstallation();
}

// Serves the pages defined in other files, which are found by their registered names. Pages of
// this file are named directly through ClassOf.
const Kit::Class* Page(const char* name)
{
    return Kit::FindClass(name);
}

constexpr const char* SetupMenu = "MediaPlayer::MediaRenderSetupMenu";
constexpr const char* DeviceNamePage = "MediaPlayer::DeviceNameSetupDialog";
constexpr const char* ControllerChoice = "MediaPlayer::SelectMediaControllerDialog";

constexpr Kit::Rect VolumeMessageBounds {30, 55, 480, 170};
constexpr Kit::Rect VolumeButtonBounds {180, 190, 330, 222};
constexpr int32_t ArrowInset = 7;

}  // namespace

// ---- The yes/no pages ------------------------------------------------------

RendererQuestionDialog::RendererQuestionDialog()
{
    // The base has set its frame width already: the question wraps within
    // this width.
    OnSetBounds({0, 0, DialogSize.X, DialogSize.Y});
    Refresh();
    OnSetFocus(YesButton);
}

// The derived constructors call this after the base constructor has laid out the page, so it has
// to restore the size once the texts are in.
void RendererQuestionDialog::SetTexts(const Resources::StringConstant& caption,
                                      const Resources::StringConstant& question, const Resources::StringConstant& yes,
                                      const Resources::StringConstant& no)
{
    OnSetCaption(TextOf(caption));
    OnSetWarningInfo(TextOf(question));
    OnSetYesButtonLabel(TextOf(yes));
    OnSetNoButtonLabel(TextOf(no));
    // The question does not change the page's size.
    OnSetBounds({0, 0, DialogSize.X, DialogSize.Y});
}

MediaRendererOnOffDialog::MediaRendererOnOffDialog()
{
    SetTexts(Strings::SID_MEDIA_RENDERER, Strings::SID_DMR_ENABLE_WINDOW, Strings::SID_ON, Strings::SID_OFF);
    // This page does not override DoNoMethod, so after RendererOff the way onward is the
    // template's own.
    OnSetNextState(Page(DeviceNamePage));
    OnSetPrevState(Page(SetupMenu));
    OnYesSlot = Kit::SlotOf(this, &MediaRendererOnOffDialog::RendererOn);
    OnNoSlot = Kit::SlotOf(this, &MediaRendererOnOffDialog::RendererOff);
}

void MediaRendererOnOffDialog::RendererOn(Kit::XObject*)
{
    // Both bits are passed together, because the value names everything to be enabled; the
    // renderer bit alone would leave out the player.
    Media::Wrapper.Get()->SetEnableDlna(Media::MediaWrapper::DORV_MEDIA_ENABLE_DMP |
                                        Media::MediaWrapper::DORV_MEDIA_ENABLE_DMR);
}

void MediaRendererOnOffDialog::RendererOff(Kit::XObject*)
{
    Media::Wrapper.Get()->SetEnableDlna(Media::MediaWrapper::DORV_MEDIA_ENABLE_DMP);
}

AccessControlSelectDialog::AccessControlSelectDialog()
{
    SetTexts(Strings::SID_MEDIA_CONTROLLER_SETUP, Strings::SID_ACCESS_CONTROL_WINDOW, Strings::SID_ON,
             Strings::SID_OFF);
    // This is the way for Yes. DoNoMethod replaces it when No is chosen.
    OnSetNextState(&SelectMediaControllerConfirmDialog::ClassOf());
    OnSetPrevState(Page(DeviceNamePage));
    OnYesSlot = Kit::SlotOf(this, &AccessControlSelectDialog::AccessOn);
    OnNoSlot = Kit::SlotOf(this, &AccessControlSelectDialog::AccessOff);
}

void AccessControlSelectDialog::DoNoMethod()
{
    Kit::NoCollection holding;
    // The order matters: the signal runs AccessOff, which stores the answer, then the next page is
    // replaced, and EnterNextState comes last so that it finds the new target.
    Kit::Signal(OnNoSlot, this);
    OnSetNextState(&MaximumVolumeSetupDialog::ClassOf());
    EnterNextState();
}

void AccessControlSelectDialog::AccessOn(Kit::XObject*)
{
    // MediaControllerSetupMenu reads this value too: with 0 its controller row is greyed out, with
    // 1 it can be opened.
    MainApp::Settings().OnSetDMC_AccessControl(1);
}

void AccessControlSelectDialog::AccessOff(Kit::XObject*)
{
    MainApp::Settings().OnSetDMC_AccessControl(0);
}

SelectMediaControllerConfirmDialog::SelectMediaControllerConfirmDialog()
{
    SetTexts(Strings::SID_MEDIA_CONTROLLER_SETUP, Strings::SID_SELECT_CONTROLLER_WINDOW, Strings::SID_YES,
             Strings::SID_NO);
    OnSetNextState(Page(ControllerChoice));
    OnSetPrevState(&AccessControlSelectDialog::ClassOf());
}

void SelectMediaControllerConfirmDialog::DoNoMethod()
{
    Kit::NoCollection holding;
    // This class attaches nothing to OnNoSlot, so choosing No here stores no setting of its own
    // and just skips the controller choice.
    Kit::Signal(OnNoSlot, this);
    OnSetNextState(&MaximumVolumeSetupDialog::ClassOf());
    EnterNextState();
}

// ---- The maximum-volume button ---------------------------------------------

AdjustArrowButton::AdjustArrowButton()
{
    Nonfocused_Bitmap = &Bitmaps::SelectButtonNonFocused;
    Default_Bitmap = &Bitmaps::SelectButtonNonFocused;
    Focused_Bitmap = &Bitmaps::SelectButtonFocused;
    // The arrows are switched on once. RefreshArrow is overridden to do nothing, so it does not
    // change them later.
    DecreaseArrow->OnSetVisible(true);
    IncreaseArrow->OnSetVisible(true);
}

Kit::XObject* AdjustArrowButton::HandleKeyDown(Core::KeyEvent& key)
{
    if (key.Code == Core::KEY_OK) {
        Kit::Signal(OnActivate, this);
        return this;
    }
    // Keys other than OK, left and right keep the base row's behaviour.
    if (key.Code != Core::KEY_LEFT && key.Code != Core::KEY_RIGHT)
        return AdjustItemArrow::HandleKeyDown(key);
    if (!OnGetIsDisabled()) {
        // With Value 10 and Step 2, right asks for 12 and left for 8. The option client is then
        // given Value as it stands after the setter, not the sum computed here.
        OnSetValue(key.Code == Core::KEY_RIGHT ? Value + Step : Value - Step);
        // Listeners hear of a change just when the option client reports success.
        if (OptionDatabase::OptionClient().ChangeSlider(OptionType, Value, false))
            Kit::Signal(OnValueChanged, this);
    }
    // The time-out restarts on a left or right press even when the button is disabled, since the
    // press still shows that someone is there.
    Kit::Signal(OnResetTimeout, this);
    return this;
}

void AdjustArrowButton::Refresh()
{
    AdjustItemArrow::Refresh();
    const Kit::Point size = OnGetSize();
    // The base layout runs first and is then replaced: the number gets the whole button, with the
    // arrows drawn inside its ends.
    ValueText->OnSetBounds({0, 0, size.X, size.Y});
    const Kit::Point left = DecreaseArrow->OnGetSize();
    const Kit::Point right = IncreaseArrow->OnGetSize();
    const int32_t leftTop = (size.Y - left.Y) / 2;
    DecreaseArrow->OnSetBounds({ArrowInset, leftTop, ArrowInset + left.X, leftTop + left.Y});
    const int32_t rightTop = (size.Y - right.Y) / 2;
    // On the page's 150 by 32 button, a right arrow of 10 by 20 would span 133 to 143 across and 6
    // to 26 down, which leaves ArrowInset free at the end.
    IncreaseArrow->OnSetBounds({size.X - ArrowInset - right.X, rightTop, size.X - ArrowInset, rightTop + right.Y});
    // The row's caption and icon are hidden because the number now takes up their space.
    Caption->OnSetVisible(false);
    IconImage->OnSetVisible(false);
}

// ---- The maximum-volume page -----------------------------------------------

MaximumVolumeSetupDialog::MaximumVolumeSetupDialog()
{
    OnSetBounds({0, 0, RendererQuestionDialog::DialogSize.X, RendererQuestionDialog::DialogSize.Y});
    OnSetCaption(TextOf(Strings::SID_MAX_VOL_SETUP));
    MessageText->OnSetBounds(VolumeMessageBounds);
    MessageText->OnSetString(TextOf(Strings::SID_DMR_CONTROLLER_VOLUME_SETUP));
    VolumeButton->OnSetBounds(VolumeButtonBounds);
    // The option type ties the button to its setting: Initialize reads the range with it and the
    // key handler stores changes with it.
    VolumeButton->OptionType = RuziRiv::OPTION_TYPE_MAX_VOLUME_SETUP;
    VolumeButton->HelpString =
        TextOf(Strings::SID_SELECT) + "," + RuziRiv::HelpLabels(Strings::SID_ENTER, Strings::SID_BACK);
    // The three mask parts match the three comma-separated labels of HelpString, in the same
    // order.
    VolumeButton->HelpMask = NonMenuSystem::HelpLR | NonMenuSystem::HelpOk | NonMenuSystem::HelpReturn;
    VolumeButton->OnActivate = Kit::SlotOf(this, &MaximumVolumeSetupDialog::DoActivate);
    VolumeButton->OnFocus = Kit::SlotOf(this, &MaximumVolumeSetupDialog::DoButtonFocus);
    Add(VolumeButton);
    RestackTop(MessageText);
    OnSetFocus(VolumeButton);
}

void MaximumVolumeSetupDialog::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    MediaPlayerConfirmDialogTemplate::Initialize(parameter);
    if (VolumeButton->OptionType != 0) {
        const OptionDatabase::SliderOptionView view =
            OptionDatabase::OptionClient().ShowSlider(VolumeButton->OptionType);
        // When the option is not found, the button keeps the range and value it had.
        if (view.Found) {
            // The limits and step go in before the position, so the value is set against its own
            // range and not an earlier one.
            VolumeButton->OnSetMax(view.Max);
            VolumeButton->OnSetMin(view.Min);
            VolumeButton->OnSetStep(view.Step);
            VolumeButton->OnSetValue(view.Position);
        }
    }
    VolumeButton->OnResetTimeout = Kit::SlotOf(this, &MaximumVolumeSetupDialog::ResetTimeout);
    OnSetNextState(Page(SetupMenu));
    // This is decided at each Initialize and not in the constructor, because the installation flag
    // changes between visits.
    OnSetPrevState(Installing() ? &AccessControlSelectDialog::ClassOf() : Page(SetupMenu));
}

void MaximumVolumeSetupDialog::Refresh()
{
    MediaPlayerConfirmDialogTemplate::Refresh();
    MessageText->OnSetBounds(VolumeMessageBounds);
}

void MaximumVolumeSetupDialog::DoActivate(Kit::XObject* sender)
{
    NonMenuSystem::NonMenuSystem* subsystem = OnGetNonMenuSystem();
    const Kit::Class* next = OnGetNextState();
    // Without a subsystem or a next page nothing happens, so the page never closes with nowhere to
    // go.
    if (sender != VolumeButton.Get() || !subsystem || !next)
        return;
    Kit::NoCollection holding;
    // The arrow keys have already stored the option; this step gives the same number to the media
    // service. Subsystem and next page were fetched above, before Close.
    Media::Wrapper.Get()->SetMaxDMCVolume(VolumeButton->Value);
    Close();
    subsystem->ChangeState(Kit::New<SubSystem::State>(next));
}

void MaximumVolumeSetupDialog::DoButtonFocus(Kit::XObject* sender)
{
    NonMenuSystem::NonMenuSystem* subsystem = OnGetNonMenuSystem();
    if (sender == VolumeButton.Get() && subsystem)
        subsystem->UpdateHelp(VolumeButton->HelpMask, VolumeButton->HelpString);
}

}  // namespace MediaPlayer
