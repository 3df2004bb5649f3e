#pragma once

#include <array>
#include <cstdint>

#include "kit/views/Image.h"
#include "kit/views/Rectangle.h"
#include "kit/views/Text.h"
#include "lists/listform/ListItem.h"

namespace ListForm {

// One row of the input labelling list: the input's name, its label between
// two arrows (left and right step through the label choices and store the
// choice at once) and its skip box (the first function key). The second
// function key activates the row, which opens the keyboard for a label of
// the viewer's own.
//
// The label choices are the empty label ("--"), nine fixed texts and, while
// the input has one, the custom label typed last.
class InputLabelingItem : public ListItem {
    KIT_CLASS(ListForm, InputLabelingItem, ListItem)
public:
    static constexpr int32_t FixedChoices = 9;
    // The index of the custom label among the choices.
    static constexpr int32_t CustomChoice = FixedChoices;

    InputLabelingItem();

    // Left and right step the label, the first function key toggles the
    // skip mark, OK does nothing; each is consumed and signals FocusMove.
    Kit::XObject* HandleKeyDown(Core::KeyEvent& key) override;
    Kit::XObject* GetData(Kit::XObject* data) override;
    // Takes the courier's fields and selects the choice that shows the label:
    // the custom choice, else the first fixed one with that text, else the
    // empty label.
    Kit::XObject* SetData(Kit::XObject* data) override;
    void Refresh() override;

    // Steps the label forward or back through the choices, wrapping, and
    // stores it for the input (an empty label removes the key); a label the
    // settings file does not keep gives way to the stored one at once.
    void ChangeLabel(bool forward);
    // Selects the choice that shows LabelText: the custom choice, else the
    // first fixed one with that text, else the empty label.
    void SelectChoice();
    // Inverts the skip mark and stores it.
    void SkipSource();
    // The label's choice `index`: the custom label for the custom choice when
    // there is one, else the fixed text (empty for index 0 and out of range).
    Kit::String ChoiceText(int32_t index);

    bool OnGetIsSkip() { return IsSkip; }
    void OnSetIsSkip(bool value);
    Kit::String OnGetLabelText() { return LabelText; }
    // Shows the label, "--" for the empty one.
    void OnSetLabelText(Kit::String text);
    Kit::String OnGetCustomLabel() { return CustomLabel; }
    void OnSetCustomLabel(Kit::String text) { CustomLabel = text; }
    int32_t OnGetLabelOptionIndex() { return LabelOptionIndex; }
    void OnSetLabelOptionIndex(int32_t index) { LabelOptionIndex = index; }

    bool IsSkip = false;
    Kit::String LabelText;
    Kit::String CustomLabel;
    int32_t LabelOptionIndex = 0;
    int32_t SourceId = 0;
    // The fixed choices, in the menu language of the row's construction.
    std::array<Kit::String, FixedChoices> LabelOptions;
    int32_t LabelOptionNum = FixedChoices;
    Kit::Slot FocusMove {this};

    Kit::Ref<Views::Rectangle> FirstSeparator {this, Kit::New<Views::Rectangle>()};
    Kit::Ref<Views::Rectangle> SecondSeparator {this, Kit::New<Views::Rectangle>()};
    Kit::Ref<Views::Text> Label {this, Kit::New<Views::Text>()};
    Kit::Ref<Views::Image> LeftArrow {this, Kit::New<Views::Image>()};
    Kit::Ref<Views::Image> RightArrow {this, Kit::New<Views::Image>()};
    Kit::Ref<Views::Image> SkipBox {this, Kit::New<Views::Image>()};
};

}  // namespace ListForm
