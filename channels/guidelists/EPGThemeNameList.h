#pragma once

#include <cstdint>

#include "kit/forms/ImageIndicator.h"
#include "kit/runtime/Timer.h"
#include "kit/views/Image.h"
#include "lists/listform/ListClass.h"
#include "lists/listform/ListItem.h"

namespace ListForm {

// A row of the guide's theme list: the theme's icon and name, and an arrow
// while the row has the focus.
class EPGThemeNameItem : public ListItem {
    KIT_CLASS(ListForm, EPGThemeNameItem, ListItem)
public:
    EPGThemeNameItem();

    // The button's focus handling, then the arrow shown with the focus.
    void HandleFocus(bool focused) override;
    Kit::XObject* GetData(Kit::XObject* data) override;
    // A theme courier: name, index and icon.
    Kit::XObject* SetData(Kit::XObject* data) override;
    // Icon at the text gap, the name after it up to the arrow.
    void Refresh() override;

    Resources::Bitmap* ThemeIcon = nullptr;
    Kit::Ref<Views::Image> Icon {this, Kit::New<Views::Image>()};
    Kit::Ref<Views::Image> Arrow {this, Kit::New<Views::Image>()};
};

// The twelve guide themes, eight rows at a time, wrapping around. 500 ms
// after the focus rested on a row its name becomes FocusedTheme and
// OnFocusChanged is signalled; the list never tunes.
class EPGThemeNameList : public ListClass {
    KIT_CLASS(ListForm, EPGThemeNameList, ListClass)
public:
    static constexpr int32_t ThemeCount = 12;
    static constexpr int32_t RestDelay = 500;

    EPGThemeNameList();

    // The rows' layout, then the arrows side by side at the bottom right.
    void Refresh() override;
    // Always the twelve themes.
    int32_t GetItemsNum(Primitives::KeyRoutingParameter* parameter) override;

    // The rows' focus slot: a new 500 ms countdown.
    void DoFocus(Kit::XObject* sender);
    // Publishes the focused theme (the countdown's end).
    void TuneToChannel(Kit::XObject* sender = nullptr);

    Kit::SlotValue OnGetOnFocusChanged() { return OnFocusChanged; }
    void OnSetOnFocusChanged(Kit::SlotValue slot) { OnFocusChanged = slot; }

    // The theme on which the focus rested last.
    Kit::String FocusedTheme;
    Kit::Slot OnFocusChanged {this};
    Kit::Ref<Core::Timer> RestTimer {this, Kit::New<Core::Timer>()};
    Kit::Ref<Forms::ImageIndicator> UpArrow {this, Kit::New<Forms::ImageIndicator>()};
    Kit::Ref<Forms::ImageIndicator> DownArrow {this, Kit::New<Forms::ImageIndicator>()};
};

}  // namespace ListForm
