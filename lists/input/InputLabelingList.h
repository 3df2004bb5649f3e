#pragma once

#include <cstdint>

#include "kit/forms/ImageIndicator.h"
#include "lists/listform/ListClass.h"

namespace ListForm {

// Labels and skip marks of the input sources, one row per input. Every change
// is stored at once. The second function key on a row opens the on-screen
// keyboard for a label of the viewer's own; the keyboard's answer reaches the
// list (registered with the message agent while it is initialised) and
// becomes the row's label and custom label.
class InputLabelingList : public ListClass {
    KIT_CLASS(ListForm, InputLabelingList, ListClass)
public:
    static constexpr int32_t RowHeight = 26;
    // The longest label the keyboard accepts.
    static constexpr int32_t MaxLabelLength = 10;

    InputLabelingList();

    // The list's initialisation, the height of the rows shown, then the list
    // registers for the keyboard's answer. A RuziRiv::UserRefInt in the
    // parameter's Data gives the origin tag the keyboard is opened with.
    void Initialize(Primitives::KeyRoutingParameter* parameter) override;
    void Refresh() override;
    // The form's Close, then the list unregisters.
    void Close() override;
    // The keyboard's answer (MSG_LABEL_CHANGE): the dialog takes the focus
    // back and a changed text becomes the focused row's label and custom
    // label, stored for its input; a text the settings file does not keep
    // gives way to the stored labels at once. MSG_OPTION_CHANGE (a change
    // taken back or made elsewhere) has the rows read what is stored. Other
    // messages are ignored.
    void HandleMessage(Structures::Message* message) override;
    // Every row signals the list's FocusMove after the keys it handles.
    void InitializeItems() override;
    int32_t GetItemsNum(Primitives::KeyRoutingParameter* parameter) override;

    // Opens the keyboard for the activated row, over the labelling dialog.
    void DoChangeLabel(Kit::XObject* sender);

    Kit::Ref<Forms::ImageIndicator> UpArrow {this, Kit::New<Forms::ImageIndicator>()};
    Kit::Ref<Forms::ImageIndicator> DownArrow {this, Kit::New<Forms::ImageIndicator>()};
    int32_t KeyPadOrigin;
};

}  // namespace ListForm
