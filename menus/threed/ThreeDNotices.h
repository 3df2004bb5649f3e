#pragma once

#include "facade/optiondb/OptionButton.h"
#include "facade/widgets/ScrollBar.h"
#include "facade/widgets/TextForm.h"
#include "kit/views/Image.h"
#include "kit/views/MultilineText.h"
#include "kit/views/Rectangle.h"
#include "kit/views/Text.h"
#include "nonmenu/system/BorderWidgetClass.h"
#include "nonmenu/system/WidgetClass.h"

// What the way into 3D (ThreeDStart.h) shows besides its choosers: the
// display-mode banner, the start message and the important information.
namespace ThreeD {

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
    // Stretches the text page to a whole number of lines.
    Kit::Ref<Core::View> PageEnd {this, Kit::New<Core::View>()};

private:
    // The room the text page has below its top edge.
    static constexpr int32_t PageHeight = 314;

    bool FromSetupPage();
    void FitPageToLines();
};

}  // namespace ThreeD
