#pragma once

#include "kit/forms/ImageIndicator.h"
#include "lists/listform/ListClass.h"
#include "lists/listform/ListItem.h"

namespace ListForm {

// A read-only row of the system information: caption and value in one text.
class SystemInfoItem : public ListItem {
    KIT_CLASS(ListForm, SystemInfoItem, ListItem)
public:
    SystemInfoItem();

    // OK is consumed without effect: rows cannot be activated.
    Kit::XObject* HandleKeyDown(Core::KeyEvent& key) override;
    // The text split again at the first ": " into caption and value.
    Kit::XObject* GetData(Kit::XObject* data) override;
    // A system-information courier shows its caption followed by its value.
    Kit::XObject* SetData(Kit::XObject* data) override;
};

// The rows of the settings object's system information, ten to a page.
class SystemInfoList : public ListClass {
    KIT_CLASS(ListForm, SystemInfoList, ListClass)
public:
    SystemInfoList();

    // The rows' layout, then the arrows at the right edge, top and bottom.
    void Refresh() override;
    // Gathers the rows' current values and counts them.
    int32_t GetItemsNum(Primitives::KeyRoutingParameter* parameter) override;

    Kit::Ref<Forms::ImageIndicator> UpArrow {this, Kit::New<Forms::ImageIndicator>()};
    Kit::Ref<Forms::ImageIndicator> DownArrow {this, Kit::New<Forms::ImageIndicator>()};
};

}  // namespace ListForm
