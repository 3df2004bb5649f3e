#pragma once

#include <cstdint>

#include "kit/forms/ImageIndicator.h"
#include "lists/listform/ListClass.h"
#include "lists/listform/ListItem.h"

namespace ListForm {

// A row of the option list: the text of one value of an option.
class OptionListItem : public ListItem {
    KIT_CLASS(ListForm, OptionListItem, ListItem)
public:
    OptionListItem();

    // The button layout, then the text starts 8 pixels in.
    void Refresh() override;
};

// The values of one option of the option database, to pick one: the cursor
// starts on the setting's current value, OK on a row writes that value
// through the option's setting and signals OnValueChanged (sender: the list).
class OptionList : public ListClass {
    KIT_CLASS(ListForm, OptionList, ListClass)
public:
    static constexpr int32_t RowHeight = 27;

    OptionList();

    // A RuziRiv::UserRefInt in the parameter's Data chooses the option; then
    // the list's initialisation, and the list takes the height of its rows.
    void Initialize(Primitives::KeyRoutingParameter* parameter) override;
    // The rows' layout, then the arrows at the right edge, top and bottom.
    void Refresh() override;
    void InitializeItems() override;
    int32_t GetFocusItemIndex() override;
    int32_t GetItemsNum(Primitives::KeyRoutingParameter* parameter) override;

    // The rows' width: wider for the time-zone names.
    int32_t GetItemsWidth();
    int32_t GetItemsHeight() { return RowHeight; }
    Resources::Bitmap* GetFocusBitmap();
    Resources::Bitmap* GetNonfocusBitmap() { return nullptr; }
    // The activate slot of the rows: writes the row's value (when the option
    // exists), then signals OnValueChanged.
    void DoActivate(Kit::XObject* sender);

    int32_t OnGetOptionType() { return OptionType_; }
    void OnSetOptionType(int32_t value) { OptionType_ = value; }

    Kit::Slot OnValueChanged {this};
    Kit::Ref<Forms::ImageIndicator> UpArrow {this, Kit::New<Forms::ImageIndicator>()};
    Kit::Ref<Forms::ImageIndicator> DownArrow {this, Kit::New<Forms::ImageIndicator>()};

private:
    int32_t OptionType_ = 0;
};

// Places the up and down arrows of a list at its right edge, top and bottom.
void PlaceArrows(ListClass* list, Core::View* up, Core::View* down);
// Gives a list the up and down arrows of the option lists.
void SetUpArrows(ListClass* list, Forms::ImageIndicator* up, Forms::ImageIndicator* down);

}  // namespace ListForm
