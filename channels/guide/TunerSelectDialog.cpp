/*
 * Lets the viewer pick one of two tuners for the guide that opened the chooser. Both buttons
 * activate the same slot, which tells them apart by the sender, writes the source into the guide,
 * closes the dialog and then signals the change. A time-out leads to the widget's Exit and leaves
 * the guide's source as it was.
 */
#include "channels/guide/TunerSelectDialog.h"

#include "facade/ruziriv/Concerns.h"
#include "facade/wrapper/Wrapper.h"
#include "kit/core/Event.h"
#include "kit/core/KeyCodes.h"
#include "resources/bitmaps/Bitmaps.h"
#include "resources/fonts/Fonts.h"
#include "resources/strings/Strings.h"

namespace Channels {

namespace {

void SetUpTunerButton(RuziRiv::Button* button, Kit::Rect bounds, const Resources::StringConstant& text)
{
    button->OnSetBounds(bounds);
    // The caption is taken in the language set when the dialog is built.
    button->OnSetText(Kit::String(text.Get(Kit::GetLanguage())));
    button->Default_TextFont = Fonts::BannerBasicInfo;
    button->Nonfocused_TextFont = Fonts::BannerBasicInfo;
    button->Focused_TextFont = Fonts::BannerBasicInfo;
    button->Disabled_TextFont = Fonts::BannerBasicInfo;
}

}  // namespace

TunerSelectDialog::TunerSelectDialog()
{
    OnSetBounds({0, 0, 260, 160});
    OnSetFrameWidth(0);
    OnSetLayer(0x100);
    OnSetHasCaption(false);
    FrameImage->OnSetBitmap(&Bitmaps::MediaQuickMenuBg);
    OnTimeOut = Kit::SlotOf(static_cast<NonMenuSystem::WidgetClass*>(this), &NonMenuSystem::WidgetClass::Exit);

    SetUpTunerButton(Tuner1Button, {40, 20, 150, 47}, Strings::DefaultSourceTuner1);
    Tuner1Button->OnActivate = Kit::SlotOf(this, &TunerSelectDialog::ValueChangedSlot);
    Add(Tuner1Button);
    SetUpTunerButton(Tuner2Button, {40, 50, 150, 77}, Strings::DefaultSourceTuner2);
    Tuner2Button->OnActivate = Kit::SlotOf(this, &TunerSelectDialog::ValueChangedSlot);
    Add(Tuner2Button);
    OnSetFocus(Tuner1Button);
}

void TunerSelectDialog::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    ZornWidgetClass::Initialize(parameter);
    // Any current source other than 0 puts the focus on the second button.
    const bool first = MainApp::Facade().GetCurrentSource(0) == 0;
    OnSetFocus(first ? Tuner1Button.Get() : Tuner2Button.Get());
}

Kit::XObject* TunerSelectDialog::HandleKeyDown(Core::KeyEvent& key)
{
    switch (key.Code) {
    case Core::KEY_UP:
    case Core::KEY_DOWN:
        // Two buttons: the next and the previous one, wrapping, are the
        // same.
        OnSetFocus(OnGetFocus() == Tuner1Button.Get() ? Tuner2Button.Get() : Tuner1Button.Get());
        break;
    case Core::KEY_BACK:
        Close();
        break;
    default:
        // Other keys leave here without the time-out being restarted by this method.
        return ZornWidgetClass::HandleKeyDown(key);
    }
    ResetTimeout();
    return this;
}

void TunerSelectDialog::ValueChangedSlot(Kit::XObject* sender)
{
    // Without a guide the choice is stored nowhere, but the dialog still closes and signals. The
    // source is written before the signal, so a listener can already read it from the guide.
    if (FullEPGDialog* guide = GuideDialog)
        guide->ChosenSource = MainApp::Facade().GetSourceId(sender == Tuner2Button.Get() ? 1 : 0);
    Close();
    Kit::Signal(OnValueChanged, this);
}

}  // namespace Channels
