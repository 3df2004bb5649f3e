/*
 * Builds a setup page from a layout table, lays it out inside a frame and turns keys and button
 * presses into step signals. A derived constructor calls Build, which fills Controls in layout
 * order, so the PageLayouts indices find them later. Activated controls and unhandled OK keys meet
 * in the virtual NextStep, where a page stores its choice before the base signals the wizard. Size
 * and frame changes post a Refresh, and a language change reaches the texts through ReInit and
 * ApplyTexts.
 */
#include "channels/initialsetup/InitialSetupDialog.h"

#include "channels/initialsetup/InitialSetup.h"
#include "core/widgetmanager/Layers.h"
#include "facade/optiondb/OptionButton.h"
#include "facade/widgets/Button.h"
#include "facade/widgets/CheckBoxButton.h"
#include "kit/core/Event.h"
#include "kit/core/KeyCodes.h"
#include "kit/graphics/Color.h"
#include "resources/bitmaps/Bitmaps.h"
#include "resources/fonts/Fonts.h"
#include "resources/winids/WinIDs.h"

namespace InitialSetup {

namespace {

constexpr Graphics::Color TitleColor = Graphics::MakeColor(0xE5, 0xD0, 0x17);
constexpr Graphics::Color InfoColor = Graphics::MakeColor(0xC8, 0xC8, 0xC8);
constexpr Graphics::Color LabelColor = Graphics::MakeColor(0xC8, 0xC8, 0xC8);

}  // namespace

InitialSetupDialog::InitialSetupDialog()
{
    OnSetWinID(WinIDs::WIN_ID_OutOfBox);
    // All pages share one layer, so opening a page closes the one before.
    OnSetLayer(Layers::LAYER_A);
    OnSetSubSystemClass(&MainApp::InitialSetup::ClassOf());
    OnSetTimeOutValue(0);
    Background->OnSetBitmap(&Bitmaps::MiniGuideBackground);
    Divider->OnSetBitmap(&Bitmaps::PopUpDivider);
    TitleText->OnSetFont(Fonts::MediumFont);
    TitleText->OnSetColor(TitleColor);
    TitleText->OnSetAlignH(Views::AlignLeft);
    TitleText->OnSetAlignV(Views::AlignMiddle);
    TitleText->OnSetAutoSize(true);
    TitleText->OnSetString(Title_);
    InfoText->OnSetFont(Fonts::MediumFont);
    InfoText->OnSetColor(InfoColor);
    InfoText->OnSetAlignH(Views::AlignLeft);
    InfoText->OnSetAlignV(Views::AlignTop);
    InfoText->OnSetAutoSize(true);
    Add(Background);
    Add(Divider);
    Add(TitleText);
    Add(InfoText);
    OnSetBounds({0, 0, 576, 300});
    // Layout_ is still null here, so this gives the default positions; a derived Refresh cannot
    // run before the base is constructed.
    InitialSetupDialog::Refresh();
}

MainApp::InitialSetup* InitialSetupDialog::Wizard()
{
    return Kit::Cast<MainApp::InitialSetup>(InitialSetup.Get());
}

void InitialSetupDialog::Build(const PageLayout& layout)
{
    Layout_ = &layout;
    for (const PageControl& control : layout.Controls) {
        Core::View* view = nullptr;
        switch (control.Kind) {
        case PageControlKind::Button: {
            auto* button = Kit::New<RuziRiv::Button>();
            button->OnActivate = Kit::SlotOf(this, &InitialSetupDialog::NextStep);
            view = button;
            break;
        }
        case PageControlKind::CheckBox: {
            auto* box = Kit::New<RuziRiv::CheckBoxWithCaption>();
            box->OnActivate = Kit::SlotOf(this, &InitialSetupDialog::NextStep);
            view = box;
            break;
        }
        case PageControlKind::Label: {
            auto* label = Kit::New<Views::Text>();
            label->OnSetFont(Fonts::EPGListFont);
            label->OnSetColor(LabelColor);
            label->OnSetAlignH(Views::AlignLeft);
            label->OnSetAlignV(Views::AlignMiddle);
            view = label;
            break;
        }
        }
        view->OnSetBounds(control.Bounds);
        // Labels are appended as well, which keeps each index equal to the control's place in the
        // layout.
        Controls.Append(view);
        Add(view);
    }
    if (Forms::Ctrl* focus = ControlAt(layout.Focus))
        OnSetFocus(focus);
    if (layout.InfoFont.Size > 0)
        InfoText->OnSetFont(layout.InfoFont);
    OnSetBounds(layout.Bounds);
    // The info text wraps to the width it will have once framed (the frame
    // takes as much off the page as off its margins), so a page that sizes
    // itself to its text measures the final lines.
    Refresh();
    ApplyTexts();
    // The frame goes from 34 to 0 and the page shrinks by 68 each way. On a 400 wide page without
    // an InfoRight, the info spans 58 to 342 before and 24 to 308 after, 284 wide both times.
    OnSetFrameWidth(0);
}

Forms::Ctrl* InitialSetupDialog::ControlAt(int32_t index)
{
    return Kit::Cast<Forms::Ctrl>(Controls.At(index));
}

void InitialSetupDialog::ApplyTexts()
{
    if (!Layout_)
        return;
    OnSetTitle(Layout_->Title.Get());
    OnSetInfo(Layout_->Info.Get());
    // Build fills Controls from this same layout, so one index serves both lists.
    for (int32_t index = 0; index < Controls.Count(); ++index) {
        const Kit::String text = Layout_->Controls[static_cast<size_t>(index)].Text.Get();
        if (auto* button = Kit::Cast<::Button::ButtonClass>(Controls.At(index)))
            button->OnSetText(text);
        else if (auto* label = Kit::Cast<Views::Text>(Controls.At(index)))
            label->OnSetString(text);
    }
}

void InitialSetupDialog::ReInit()
{
    KeyRoutingForm::ReInit();
    // A title or info text set separately since Build is replaced by the layout's.
    ApplyTexts();
}

Kit::XObject* InitialSetupDialog::HandleKeyDown(Core::KeyEvent& key)
{
    if (SelectByArrow(key.Code))
        return this;
    switch (key.Code) {
    case Core::KEY_OK:
        // The sender here is the page, so an override that compares the sender with its buttons
        // matches none of them.
        NextStep(this);
        break;
    case Core::KEY_ESCAPE:
    case Core::KEY_EXIT:
        // The limit works out as 4: a page with step 5 can be left this way, one with the default
        // 1 cannot. The null NextState makes the wizard finish setup as done, not as aborted.
        if (SetupStep_ > MainApp::InitialSetup::INITIAL_SETUP_ABORTABLE - 1) {
            OnSetNextState(nullptr);
            NextStep(this);
        }
        break;
    case Core::KEY_BACK:
        PrevStep(this);
        break;
    default:
        break;
    }
    return this;
}

void InitialSetupDialog::NextStep(Kit::XObject*)
{
    // The sender must be the page and not the activated button: StepForward casts it to a page,
    // and a failed cast would end setup.
    Kit::Signal(OnNextStep, this);
}

void InitialSetupDialog::PrevStep(Kit::XObject*)
{
    Kit::Signal(OnPrevStep, this);
}

void InitialSetupDialog::DoFocus(Kit::XObject* sender)
{
    MainApp::InitialSetup* wizard = Wizard();
    // The wizard is null until ChangeState sets it, so a focus change during construction shows no
    // help.
    if (!wizard || OnGetParent() != wizard)
        return;
    if (auto* row = Kit::Cast<RuziRiv::OptionButton>(sender))
        wizard->UpdateHelp(row->HelpMask, row->HelpString);
    else if (auto* button = Kit::Cast<RuziRiv::Button>(sender))
        wizard->UpdateHelp(button->HelpMask, button->HelpString);
    else if (auto* box = Kit::Cast<RuziRiv::CheckBoxWithCaption>(sender))
        wizard->UpdateHelp(box->HelpMask, box->HelpString);
}

void InitialSetupDialog::OnSetTitle(Kit::String title)
{
    Title_ = title;
    TitleText->OnSetString(title);
}

void InitialSetupDialog::OnSetInfo(Kit::String info)
{
    Info_ = info;
    InfoText->OnSetString(info);
}

void InitialSetupDialog::OnSetFrameWidth(int32_t width)
{
    FrameWidth_ = width;
    // Growth is measured from 34 and not from the present width, so calls add up: setting 0 twice
    // takes 136 off.
    const int32_t growth = 2 * width - 2 * DefaultFrameWidth;
    const Kit::Rect bounds = OnGetBounds();
    OnSetBounds({bounds.Left, bounds.Top, bounds.Right + growth, bounds.Bottom + growth});
    // Posted here as well because a width of 34 leaves the size unchanged, and OnSetBounds then
    // posts nothing.
    Kit::PostSignal(Kit::SlotOf(this, &InitialSetupDialog::RefreshSlot), this);
}

void InitialSetupDialog::OnSetBounds(Kit::Rect bounds)
{
    const Kit::Point old = OnGetSize();
    KeyRoutingForm::OnSetBounds(bounds);
    // A move alone needs no new layout, as Refresh places the parts relative to the page's own
    // corner.
    if (old.X != bounds.Width() || old.Y != bounds.Height())
        Kit::PostSignal(Kit::SlotOf(this, &InitialSetupDialog::RefreshSlot), this);
}

void InitialSetupDialog::RefreshSlot(Kit::XObject*)
{
    Refresh();
}

void InitialSetupDialog::Refresh()
{
    const Kit::Point size = OnGetSize();
    const int32_t frame = FrameWidth_;
    Background->OnSetBounds({0, 0, size.X, size.Y});
    const Kit::Rect title {frame + 11, frame + 7, size.X - frame - 11, frame + 37};
    TitleText->OnSetBounds(title);
    Divider->OnSetBounds({frame + 5, title.Bottom, size.X - frame - 5, title.Bottom + 2});
    const int32_t infoLeft = frame + 24;
    // Top equals bottom because auto size gives the text its height. With no frame on a 576 wide
    // page the title ends at 37 and the divider at 39; the info runs from 24 to 552 and starts at
    // 65, or at 51 with InfoUnderDivider.
    Kit::Rect info {infoLeft, title.Bottom + 2 + 26, size.X - infoLeft, title.Bottom + 2 + 26};
    // InfoRight is used as a page coordinate just as it stands, without the frame added.
    if (Layout_ && Layout_->InfoRight > 0)
        info.Right = Layout_->InfoRight;
    if (Layout_ && Layout_->InfoUnderDivider)
        info.Top = info.Bottom = title.Bottom + 2 + 12;
    InfoText->OnSetBounds(info);
}

}  // namespace InitialSetup
