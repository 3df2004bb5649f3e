#include "channels/initialsetup/InitialSetupDialog.h"

#include "core/mainapp/InitialSetup.h"
#include "core/widgetmanager/Layers.h"
#include "kit/core/Event.h"
#include "kit/core/KeyCodes.h"
#include "resources/winids/WinIDs.h"

namespace InitialSetup {

namespace {

constexpr Graphics::Color PanelColor = Graphics::MakeColor(18, 30, 58, 235);
constexpr Graphics::Color OutlineColor = Graphics::MakeColor(120, 150, 210);
constexpr Graphics::Color CaptionColor = Graphics::MakeColor(255, 255, 255);
constexpr Graphics::Color HintColor = Graphics::MakeColor(190, 200, 220);

constexpr Kit::LangText ForwardHint {"OK: Next", "OK : Suivant", "OK: Siguiente"};
constexpr Kit::LangText BothHint {"OK: Next     BACK: Previous", "OK : Suivant     RETOUR : Précédent",
                                  "OK: Siguiente     ATRÁS: Anterior"};

}  // namespace

InitialSetupDialog::InitialSetupDialog()
{
    OnSetSubSystemClass(&MainApp::InitialSetup::ClassOf());
    // All pages share one layer, so opening a page closes the one before.
    OnSetLayer(Layers::LAYER_A);
    OnSetTimeOutValue(0);
    Background->OnSetColor(PanelColor);
    Outline->OnSetColor(OutlineColor);
    Outline->OnSetWidth(2);
    Caption->OnSetFont({28, true});
    Caption->OnSetColor(CaptionColor);
    Caption->OnSetAlignH(Views::AlignCenter);
    Caption->OnSetAlignV(Views::AlignMiddle);
    Caption->OnSetEllipsis(true);
    Hint->OnSetFont({18, false});
    Hint->OnSetColor(HintColor);
    Hint->OnSetAlignH(Views::AlignCenter);
    Hint->OnSetAlignV(Views::AlignMiddle);
    Add(Background);
    Add(Outline);
    Add(Caption);
    Add(Hint);
    OnSetBounds({0, 0, Width, Height});
}

void InitialSetupDialog::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    KeyRoutingForm::Initialize(parameter);
    UpdateTexts();
}

Kit::XObject* InitialSetupDialog::HandleEvent(Core::Event* event)
{
    auto* key = Kit::Cast<Core::KeyEvent>(event);
    if (key && key->Down) {
        if (key->Code == Core::KEY_OK) {
            Kit::Signal(OnStepForward, this);
            return this;
        }
        if (key->Code == Core::KEY_BACK) {
            Kit::Signal(OnStepBackward, this);
            return this;
        }
    }
    return KeyRoutingForm::HandleEvent(event);
}

void InitialSetupDialog::OnSetBounds(Kit::Rect bounds)
{
    KeyRoutingForm::OnSetBounds(bounds);
    const int32_t width = bounds.Width();
    const int32_t height = bounds.Height();
    Background->OnSetBounds({0, 0, width, height});
    Outline->OnSetBounds({0, 0, width, height});
    Caption->OnSetBounds({20, 30, width - 20, height - 70});
    Hint->OnSetBounds({20, height - 60, width - 20, height - 20});
}

void InitialSetupDialog::ReInit()
{
    KeyRoutingForm::ReInit();
    UpdateTexts();
}

void InitialSetupDialog::SetStep(int32_t step)
{
    Step_ = step;
    OnSetWinID(WinIDs::WIN_ID_OutOfBox + step);
}

void InitialSetupDialog::SetCaption(Kit::LangText caption)
{
    CaptionText_ = caption;
    UpdateTexts();
}

void InitialSetupDialog::UpdateTexts()
{
    Caption->OnSetString(CaptionText_.Get());
    Hint->OnSetString((OnGetPrevState() ? BothHint : ForwardHint).Get());
}

}  // namespace InitialSetup
