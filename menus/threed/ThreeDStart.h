#pragma once

#include "core/button/IconButton.h"
#include "facade/optiondb/OptionButton.h"
#include "facade/widgets/ScrollBar.h"
#include "facade/widgets/TextForm.h"
#include "kit/resources/StringTable.h"
#include "kit/views/Image.h"
#include "kit/views/MultilineText.h"
#include "kit/views/Rectangle.h"
#include "kit/views/Text.h"
#include "nonmenu/system/BorderWidgetClass.h"
#include "nonmenu/system/WidgetClass.h"

#include <cstdint>
#include <vector>

// The way into 3D viewing: a chain of small widgets of the non-menu system
// (mode chooser, important information, viewing-time question, 3D PIN, format
// chooser, start message, display-mode banner) with one invisible step
// machine, Start3DWizard, between every two of them. Each widget names the
// wizard as its next state; the wizard looks at where it came from and the
// set's 3D state and opens the next widget.
namespace ThreeD {

// The invisible step machine. It is opened after every step and decides the
// next one (CheckNextState), which it opens with a value (a message-bar,
// confirmation or PIN type) through the non-menu system.
class Start3DWizard : public NonMenuSystem::WidgetClass {
    KIT_CLASS(ThreeD, Start3DWizard, NonMenuSystem::WidgetClass)
public:
    Start3DWizard();

    void Initialize(Primitives::KeyRoutingParameter* parameter) override;
    // Closes the wizard and opens NextState (when set) with NextStateValue
    // and the non-menu system's origin tag, returning to nothing.
    void EnterNextState() override;
    // Chooses the next widget from PrevState and the 3D state, and posts
    // EnterNextState (which only closes the wizard when there is none).
    void CheckNextState();
    // Applies the 3D state, then decides again as after the format chooser.
    void PostCheckState(Kit::XObject* sender = nullptr);

    // The value handed to the next widget.
    int32_t NextStateValue = 0;

private:
    void GoTo(const Kit::Class* next);
    void EnterNextStateSlot(Kit::XObject* sender);
    // Applies the 3D state at idle, tells every receiver that 3D started and
    // clears the screen.
    void Start3DNow();
};

// A 3D icon button: light grey caption in the medium font, under the picture.
class IconButton : public ::Button::IconButton {
    KIT_CLASS(ThreeD, IconButton, ::Button::IconButton)
public:
    IconButton();

    // The 3D buttons' caption look on any icon button.
    static void ApplyLook(::Button::IconButton* button);
};

// The base of the choosers: a bordered dialog with a message and a row of
// picture buttons that LEFT and RIGHT walk round; ESCAPE and EXIT signal
// OnExit.
class SelectMode : public NonMenuSystem::BorderWidgetClass {
    KIT_CLASS(ThreeD, SelectMode, NonMenuSystem::BorderWidgetClass)
public:
    SelectMode();

    void Initialize(Primitives::KeyRoutingParameter* parameter) override;
    Kit::XObject* HandleKeyDown(Core::KeyEvent& key) override;

    // Adds a button of the chooser's row; the row is centred under the
    // message.
    ::Button::IconButton* AddButton(::Button::IconButton* button, const Resources::StringConstant& caption,
                                    Resources::Bitmap* icon, Resources::Bitmap* focusedIcon);
    ::Button::IconButton* ButtonAt(int32_t index) { return Buttons_.at(static_cast<size_t>(index)); }
    int32_t ButtonCount() { return static_cast<int32_t>(Buttons_.size()); }
    int32_t FocusedButton();
    void FocusButton(int32_t index);

    Kit::Slot OnExit {this};
    Kit::Ref<Views::MultilineText> Message {this, Kit::New<Views::MultilineText>()};

private:
    void ArrangeButtons();

    std::vector<::Button::IconButton*> Buttons_;
};

// The mode chooser the 3D key opens: "2D to 3D" or "3D".
class SelectMode_Button : public ThreeD::SelectMode {
    KIT_CLASS(ThreeD, SelectMode_Button, ThreeD::SelectMode)
public:
    enum Choice { Button2Dto3D, Button3D, ChoiceCount };

    SelectMode_Button();

    void Initialize(Primitives::KeyRoutingParameter* parameter) override;
    Kit::XObject* HandleKeyDown(Core::KeyEvent& key) override;
    void SelectMode(Kit::XObject* sender);
};

// The chooser shown when a 3D signal is detected: "3D" or "2D"; it stays
// until a key is pressed, and leaving it counts as choosing 2D.
class SelectMode_Flag : public ThreeD::SelectMode {
    KIT_CLASS(ThreeD, SelectMode_Flag, ThreeD::SelectMode)
public:
    enum Choice { Button3D, Button2D, ChoiceCount };

    SelectMode_Flag();

    Kit::XObject* HandleKeyDown(Core::KeyEvent& key) override;
    void SelectMode(Kit::XObject* sender);
};

// The 3D format chooser: moving the focus applies the format at once; OK,
// ESCAPE, EXIT or 8 s without a key leave with the focused one.
class SelectFormat : public ThreeD::SelectMode {
    KIT_CLASS(ThreeD, SelectFormat, ThreeD::SelectMode)
public:
    enum Choice { ButtonSideBySide, ButtonTopAndBottom, ChoiceCount };

    SelectFormat();

    void Initialize(Primitives::KeyRoutingParameter* parameter) override;
    Kit::XObject* HandleKeyDown(Core::KeyEvent& key) override;
    // The buttons' OnFocus (a member cannot share the class's name).
    void SelectFormatSlot(Kit::XObject* sender);
    void ExitSlot(Kit::XObject* sender);
};

// The 2D format chooser for a 3D source: native, or one half of a
// side-by-side or top-and-bottom picture; the format the source does not
// carry is greyed.
class Select2DFormat : public ThreeD::SelectMode {
    KIT_CLASS(ThreeD, Select2DFormat, ThreeD::SelectMode)
public:
    enum Choice { ButtonNative, ButtonSideBySide, ButtonTopAndBottom, ChoiceCount };

    Select2DFormat();

    void Initialize(Primitives::KeyRoutingParameter* parameter) override;
    void SelectFormat(Kit::XObject* sender);
};

// The display-mode banner in the lower left corner: 3D, 2D to 3D or 2D.
class DisplayMode : public NonMenuSystem::WidgetClass {
    KIT_CLASS(ThreeD, DisplayMode, NonMenuSystem::WidgetClass)
public:
    DisplayMode();

    void Initialize(Primitives::KeyRoutingParameter* parameter) override;
    Kit::XObject* HandleKeyDown(Core::KeyEvent& key) override;

    Kit::Ref<Views::Image> ModeImage {this, Kit::New<Views::Image>()};
};

// The safety message shown when 3D starts; any of OK, ESCAPE and EXIT, or
// 20 s, go on.
class StartMessage : public NonMenuSystem::WidgetClass {
    KIT_CLASS(ThreeD, StartMessage, NonMenuSystem::WidgetClass)
public:
    StartMessage();

    void Initialize(Primitives::KeyRoutingParameter* parameter) override;
    Kit::XObject* HandleKeyDown(Core::KeyEvent& key) override;

    Kit::Ref<Views::Image> ModeImage {this, Kit::New<Views::Image>()};
    Kit::Ref<Views::MultilineText> Warning {this, Kit::New<Views::MultilineText>()};

private:
    void EnterNextStateSlot(Kit::XObject* sender);
};

// The 3D important information: a text that pages, and whether to show it
// every time. Opened by the wizard it goes on into 3D (OK on the option) or
// leaves 3D; opened from the 3D setup page it returns there.
class ImportantInfoDialog : public NonMenuSystem::BorderWidgetClass {
    KIT_CLASS(ThreeD, ImportantInfoDialog, NonMenuSystem::BorderWidgetClass)
public:
    ImportantInfoDialog();

    void Initialize(Primitives::KeyRoutingParameter* parameter) override;
    Kit::XObject* HandleKeyDown(Core::KeyEvent& key) override;
    // The help bar of the focused control.
    void UpdateHelp();

    Kit::Ref<Views::Rectangle> Body {this, Kit::New<Views::Rectangle>()};
    Kit::Ref<RuziRiv::TextForm> Page {this, Kit::New<RuziRiv::TextForm>()};
    Kit::Ref<RuziRiv::ScrollBar> PageScrollBar {this, Kit::New<RuziRiv::ScrollBar>()};
    Kit::Ref<Views::Text> ShowEveryTimeLabel {this, Kit::New<Views::Text>()};
    Kit::Ref<RuziRiv::OptionButton> ShowEveryTime {this, Kit::New<RuziRiv::OptionButton>()};

private:
    bool FromSetupPage();
};

}  // namespace ThreeD
