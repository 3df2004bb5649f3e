#pragma once

#include "core/button/IconButton.h"
#include "kit/views/MultilineText.h"
#include "kit/views/Text.h"
#include "nonmenu/system/BorderWidgetClass.h"

#include <cstdint>
#include <vector>

// The choosers on the way into 3D (ThreeDStart.h): of the mode, of the 3D
// format and of the 2D format of a 3D source.
namespace ThreeD {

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

}  // namespace ThreeD
