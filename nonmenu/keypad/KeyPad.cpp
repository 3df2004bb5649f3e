/*
 * Runs the on-screen keyboard: it routes remote keys to the text field or the key grid and reports
 * the final text by message. The constructor builds the parts once, and Initialize resets them for
 * each opening, so nothing of an earlier caller's text or limits stays. Two states must agree
 * between keypad, field and keyboard: the character mode, a single bit, and the accent mode. The
 * field signals back when its cursor moves, which ends the accent mode and updates the arrows.
 */
#include "nonmenu/keypad/KeyPad.h"

#include "core/agent/MessageAgent.h"
#include "core/primitives/KeyRoutingParameter.h"
#include "core/structures/Message.h"
#include "core/structures/MessageIds.h"
#include "core/structures/RefInt.h"
#include "core/widgetmanager/Layers.h"
#include "facade/optiondb/OptionDataClass.h"
#include "facade/ruziriv/UserRefInt.h"
#include "kit/core/Event.h"
#include "kit/core/KeyCodes.h"
#include "resources/bitmaps/KeyPadBitmaps.h"
#include "resources/strings/Strings.h"
#include "resources/winids/WinIDs.h"

#include <algorithm>
#include <array>

namespace NonMenuSystem {

namespace {

struct ModeLook {
    Resources::Bitmap* Plain;
    Resources::Bitmap* Lit;
    Kit::Rect Bounds;
};

// The indicators of upper case, lower case, digits and symbols.
const std::array<ModeLook, KeyPad::ModeCount> ModeLooks {{
    {&Bitmaps::KeyPadUpperA, &Bitmaps::KeyPadUpperAFocus, {142, 8, 160, 28}},
    {&Bitmaps::KeyPadLowerA, &Bitmaps::KeyPadLowerAFocus, {161, 8, 179, 28}},
    {&Bitmaps::KeyPadNum, &Bitmaps::KeyPadNumFocus, {180, 8, 198, 28}},
    {&Bitmaps::KeyPadSymbol, &Bitmaps::KeyPadSymbolFocus, {199, 8, 217, 28}},
}};

constexpr Kit::Rect FieldBounds {23, 35, 217, 61};
constexpr Kit::Rect KeyboardBounds {23, 70, 218, 209};
constexpr Kit::Rect LeftArrowBounds {3, 35, 19, 61};
constexpr Kit::Rect RightArrowBounds {220, 34, 236, 60};

// The help bar's texts in the order of their icons; the accent item sits
// between "Mode" and "Done".
const std::array<const Resources::StringConstant*, 5> HelpLeading {
    &Strings::SID_CURSOR, &Strings::SID_INPUT, &Strings::SID_ENTER, &Strings::SID_DELETE, &Strings::SID_MODE};
constexpr const char* AccentLabel = "âëí";

}  // namespace

KeyPad::KeyPad()
{
    OnSetBounds({0, 0, 240, 216});
    OnSetWinID(WinIDs::WIN_ID_KeyPad);
    OnSetLayer(Layers::LAYER_G);
    OnSetTimeOutValue(KeyPadTimeOut);
    Background->OnSetVisible(false);
    FrameImage->OnSetVisible(true);
    FrameImage->OnSetBitmap(&Bitmaps::KeyPadBg);
    // The buttons are appended in the order of ModeLooks, because Refresh and ShowMode find them
    // by the same index.
    for (const ModeLook& look : ModeLooks) {
        auto* button = Kit::New<KeyPadModeButton>();
        button->SetIcons(look.Plain, look.Lit);
        ModeButtons.Append(button);
        Add(button);
    }
    EditButton->OnRefreshArrows = Kit::SlotOf(this, &KeyPad::RefreshArrows);
    EditButton->OnExitLatinMode = Kit::SlotOf(this, &KeyPad::ExitLatinMode);
    Add(EditButton);
    Keyboard->FocusMove = Kit::SlotOf(this, &KeyPad::ResetTimeout);
    Add(Keyboard);
    LeftArrow->OnSetBitmap(&Bitmaps::KeyPadLeftArrow);
    LeftArrow->OnSetVisible(false);
    RightArrow->OnSetBitmap(&Bitmaps::KeyPadRightArrow);
    RightArrow->OnSetVisible(false);
    Add(LeftArrow);
    Add(RightArrow);
    OnSetMaxLabelLength(DefaultMaxLength);
    ShowMode();
    // Named with its class because a constructor does not reach overrides of derived classes; the
    // mode buttons must exist by now to be placed.
    KeyPad::Refresh();
    OnSetFocus(Keyboard);
}

void KeyPad::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    BorderWidgetClass::Initialize(parameter);
    // Defaults come first, so an opening without a UserRefInt gets an empty text, the default
    // length, accents allowed and no withheld characters.
    LatinAllowed = true;
    Secret = false;
    Withheld = Kit::String();
    OnSetIsLatinMode(false);
    OnSetMaxLabelLength(DefaultMaxLength);
    OnSetLabelString(Kit::String());
    if (auto* box = Kit::Cast<RuziRiv::UserRefInt>(parameter ? parameter->Data.Get() : nullptr)) {
        LatinAllowed = !box->Flag;
        Secret = box->Secret;
        Withheld = box->Withheld;
        // The length is set before the text, since setting the limit does not itself shorten a
        // text already in the field.
        OnSetMaxLabelLength(box->Value);
        OnSetLabelString(box->Text);
    }
    OnSetCursorPos(OnGetLabelString().Length());
    MainApp::MessageAgent.Get()->Register(this);
    UpdateHelp(LatinAllowed);
    // The keyboard is initialized after Withheld is set, so Keeps already answers for this caller
    // when the keyboard asks its parent.
    Keyboard->Initialize(Kit::New<Primitives::KeyRoutingParameter>(this));
    KeyboardMode = KeyboardModeUpper;
    ShowMode();
    Keyboard->HasTyped = false;
    Keyboard->OnSetKeyboardMode(KeyboardModeUpper);
    OnSetFocus(Keyboard);
    EditButton->SetBlinking(true);
}

void KeyPad::Refresh()
{
    BorderWidgetClass::Refresh();
    for (int32_t n = 0; n < ModeButtons.Count(); ++n)
        ModeButtons.At(n)->OnSetBounds(ModeLooks[static_cast<size_t>(n)].Bounds);
    EditButton->OnSetBounds(FieldBounds);
    Keyboard->OnSetBounds(KeyboardBounds);
    LeftArrow->OnSetBounds(LeftArrowBounds);
    RightArrow->OnSetBounds(RightArrowBounds);
}

void KeyPad::Close()
{
    BorderWidgetClass::Close();
    EditButton->SetBlinking(false);
    MainApp::MessageAgent.Get()->UnRegister(this);
}

Kit::XObject* KeyPad::HandleKeyDown(Core::KeyEvent& key)
{
    const int32_t code = key.Code;
    // Digits and erasing clear HasTyped, so the yellow key has no freshly typed letter to put
    // accents on.
    if ((code >= Core::KEY_0 && code <= Core::KEY_9) || code == Core::KEY_FUNC1) {
        Keyboard->HasTyped = false;
        EditButton->HandleEvent(&key);
    } else if (code == Core::KEY_PREVIOUS || code == Core::KEY_NEXT || code == Core::KEY_REWIND ||
               code == Core::KEY_FAST_FORWARD) {
        EditButton->HandleEvent(&key);
    } else if (code == Core::KEY_FUNC2) {
        // The mode cannot change during accent mode; it has to be left first.
        if (!Keyboard->IsLatinMode() && !IsLatinMode)
            SwitchKeyboardMode();
    } else if (code == Core::KEY_FUNC4) {
        // SwitchLatinMode stands last because it acts: it runs only when accents are allowed and a
        // letter was just typed, and a false result leaves help and field as they were.
        if (LatinAllowed && Keyboard->HasTyped && Keyboard->SwitchLatinMode()) {
            const bool latin = Keyboard->IsLatinMode();
            UpdateHelp(!latin);
            OnSetIsLatinMode(latin);
        }
    } else if (code == Core::KEY_FUNC3 || code == Core::KEY_BACK) {
        Kit::NoCollection holding;
        // The keypad's keys leave the help bar with it; an opener that has a
        // help bar of its own puts it back when it hears the answer.
        if (::NonMenuSystem::NonMenuSystem* owner = OnGetNonMenuSystem())
            owner->ClearHelpBar();
        // The text is sent before the keypad closes; the blue key sends it and back sends a
        // message without data.
        NotifyLabelChanged(code == Core::KEY_FUNC3);
        Close();
    } else {
        // Other keys, such as the arrows and OK, go to the base and return without reaching the
        // restart of the time-out below.
        return BorderWidgetClass::HandleKeyDown(key);
    }
    ResetTimeout();
    return this;
}

void KeyPad::NotifyLabelChanged(bool withText)
{
    Kit::NoCollection holding;
    Kit::XObject* data = withText ? Kit::New<Structures::RefString>(OnGetLabelString()) : nullptr;
    MainApp::MessageAgent.Get()->Dispatch(Kit::New<Structures::Message>(Constants::MSG_LABEL_CHANGE, data), nullptr);
}

void KeyPad::SwitchKeyboardMode()
{
    // Doubling moves to the next bit: 1, 2, 4, 8. From 8 it returns to 1, so exactly one indicator
    // matches.
    KeyboardMode = KeyboardMode >= KeyboardModeSymbol ? KeyboardModeUpper : static_cast<uint8_t>(KeyboardMode * 2);
    ShowMode();
    Keyboard->HasTyped = false;
    Keyboard->OnSetKeyboardMode(KeyboardMode);
    const bool letters = KeyboardMode == KeyboardModeUpper || KeyboardMode == KeyboardModeLower;
    // Digits and symbols have no accent item in the help bar, whatever the caller allows.
    UpdateHelp(letters && LatinAllowed);
}

void KeyPad::ExitLatinMode(Kit::XObject*)
{
    // Only ever leaves accent mode: with the keyboard already out of it, the
    // field's display follows the keyboard.
    if (Keyboard->IsLatinMode() && Keyboard->SwitchLatinMode())
        UpdateHelp(!Keyboard->IsLatinMode());
    // This sets the field's own flag and redraws it without moving the cursor, so the signal that
    // led here is not raised again.
    OnSetIsLatinMode(Keyboard->IsLatinMode());
}

void KeyPad::UpdateHelp(bool withAccents)
{
    ::NonMenuSystem::NonMenuSystem* owner = OnGetNonMenuSystem();
    if (!owner)
        return;
    Kit::String labels;
    for (const Resources::StringConstant* text : HelpLeading)
        labels += OptionDatabase::TextOf(text) + ",";
    if (withAccents)
        labels += Kit::String(AccentLabel) + ",";
    labels += OptionDatabase::TextOf(&Strings::SID_DONE);
    // Mask and labels must change together: the two masks differ only in the bit 0x4000, and the
    // labels by the one accent text.
    owner->UpdateHelp(withAccents ? HelpMaskWithAccents : HelpMask, labels);
}

void KeyPad::RefreshArrows(Kit::XObject*)
{
    LeftArrow->OnSetVisible(EditButton->OnGetTextHiddenLeft());
    RightArrow->OnSetVisible(EditButton->OnGetTextHiddenRight());
}

void KeyPad::OnSetMaxLabelLength(int32_t length)
{
    // With a limit of 0 the field takes no digits, as its length is never below the limit.
    MaxLabelLength = std::max(length, 0);
    EditButton->MaxLength = MaxLabelLength;
}

void KeyPad::OnSetLabelString(Kit::String text)
{
    EditButton->OnSetTextString(text);
    // The cursor is assigned directly, since OnSetCursorPos would also end the accent mode. A
    // cursor at 8 with a new text of 5 characters moves to 5. Redrawing and the arrows therefore
    // have to be called here, in this order, as the redraw works out which sides hide text.
    EditButton->CursorPos = std::min(EditButton->CursorPos, EditButton->OnGetTextString().Length());
    EditButton->Refresh();
    RefreshArrows();
}

void KeyPad::OnSetIsLatinMode(bool on)
{
    IsLatinMode = on;
    EditButton->OnSetIsLatinMode(on);
}

void KeyPad::ShowMode()
{
    // Mode 4, for example, equals 1 << 2 and lights the third indicator, the digits.
    for (int32_t n = 0; n < ModeButtons.Count(); ++n)
        ModeButtons.At(n)->ShowCurrent(KeyboardMode == (1 << n));
}

}  // namespace NonMenuSystem
