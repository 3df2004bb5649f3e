#pragma once

#include "kit/views/MultilineText.h"
#include "nonmenu/system/ZornWidgetClass.h"

#include <cstdint>

namespace NonMenuSystem {

// The base of the yes/no questions and the one-button notices: a caption, the
// question (WarningInfo, which sizes the dialog to fit), the labels of the
// two buttons and the buttons' size, and the numbered type that builds the
// dialog (ConfirmType, only stored here).
class ConfirmOptionDialog : public ZornWidgetClass {
    KIT_CLASS(NonMenuSystem, ConfirmOptionDialog, ZornWidgetClass)
public:
    ConfirmOptionDialog();

    // The widget's Initialize, then ConfirmType = the value of a
    // RuziRiv::UserRefInt payload (through the virtual setter).
    void Initialize(Primitives::KeyRoutingParameter* parameter) override;
    // The question sits under the caption line, 8 pixels in from its ends.
    void Refresh() override;

    // Shows the question; a question of another height resizes the dialog to
    // the taller of the two, with room for the caption and the buttons.
    virtual void OnSetWarningInfo(Kit::String text);
    virtual void OnSetConfirmType(int32_t type);
    virtual void OnSetYesButtonLabel(Kit::String label);
    virtual void OnSetNoButtonLabel(Kit::String label);
    // Each posts a Refresh.
    void OnSetItemWidth(int32_t width);
    void OnSetItemHeight(int32_t height);

    int32_t OnGetConfirmType() { return ConfirmType; }
    Kit::String OnGetWarningInfo() { return WarningInfo; }
    Kit::String OnGetYesButtonLabel() { return YesButtonLabel; }
    Kit::String OnGetNoButtonLabel() { return NoButtonLabel; }
    int32_t OnGetItemWidth() { return ItemWidth; }
    int32_t OnGetItemHeight() { return ItemHeight; }

    int32_t ConfirmType = 0;
    Kit::String WarningInfo = "Warning";
    Kit::String YesButtonLabel;
    Kit::String NoButtonLabel;
    int32_t ItemWidth = 0;
    int32_t ItemHeight = 0;
    Kit::Ref<Views::MultilineText> Warning {this, Kit::New<Views::MultilineText>()};

private:
    void RefreshSlot(Kit::XObject* sender);
};

}  // namespace NonMenuSystem
