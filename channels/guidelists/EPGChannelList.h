#pragma once

#include <cstdint>

#include "core/structures/RefInt.h"
#include "kit/forms/ImageIndicator.h"
#include "kit/runtime/Timer.h"
#include "kit/views/Image.h"
#include "kit/views/Text.h"
#include "lists/listform/ListClass.h"
#include "lists/listform/ListItem.h"
#include "lists/listform/ScrollArrows.h"

namespace ListForm {

// A row of the guide's channel list: the channel's logo, number and name,
// and an arrow while the row has the focus.
class EPGChannelItem : public ListItem {
    KIT_CLASS(ListForm, EPGChannelItem, ListItem)
public:
    EPGChannelItem();

    // The button's focus handling, then the arrow shown with the focus.
    void HandleFocus(bool focused) override;
    Kit::XObject* GetData(Kit::XObject* data) override;
    // A channel courier: name, index, number text, digital flag and logo.
    Kit::XObject* SetData(Kit::XObject* data) override;
    // The button's layout, then logo, number, name and arrow in their
    // columns; the number follows the name's font and colour.
    void Refresh() override;

    bool OnGetIsDigital() { return IsDigital; }
    void OnSetIsDigital(bool value) { IsDigital = value; }
    int32_t OnGetLogoIndex() { return LogoIndex; }
    // Shows the big logo LogoIndex - 1; none below 1 or without a bitmap.
    void OnSetLogoIndex(int32_t index);

    bool IsDigital = true;
    int32_t LogoIndex = 0;
    int32_t Major = 0;
    int32_t Minor = 0;

    Kit::Ref<Views::Image> Logo {this, Kit::New<Views::Image>()};
    Kit::Ref<Views::Text> Number {this, Kit::New<Views::Text>()};
    Kit::Ref<Views::Image> Arrow {this, Kit::New<Views::Image>()};
};

// The channels of the guide channel table, six rows at a time. The focus
// opens on the channel being watched; 500 ms after the focus rested on a
// row the list tunes that channel (showing the guide's waiting circle), or,
// while tuning is not allowed, publishes it as FocusedChannel through
// OnFocusChanged. Until the owner clears IsBusy the navigation keys only
// signal FocusMove.
class EPGChannelList : public ListClass {
    KIT_CLASS(ListForm, EPGChannelList, ListClass)
public:
    static constexpr int32_t TuneDelay = 500;

    EPGChannelList();

    // While IsBusy, the item and page keys only signal FocusMove; all else
    // as the list form.
    Kit::XObject* HandleKeyDown(Core::KeyEvent& key) override;
    // OK signals what OnExit holds; loads the guide channel table, then the
    // list's initialisation.
    void Initialize(Primitives::KeyRoutingParameter* parameter) override;
    // The rows' layout, then the arrows side by side at the bottom right.
    void Refresh() override;
    // The row of the channel being watched; 0 when it is not listed.
    int32_t GetFocusItemIndex() override;
    // The channels of the table loaded last (nothing is loaded here).
    int32_t GetItemsNum(Primitives::KeyRoutingParameter* parameter) override;

    // The rows' focus slot: a new 500 ms countdown to TuneToChannel.
    void DoFocus(Kit::XObject* sender);
    // Tunes the focused channel, or publishes it while browsing only;
    // nothing once the list is off the screen.
    void TuneToChannel(Kit::XObject* sender = nullptr);

    bool OnGetIsBrowseOnly() { return IsBrowseOnly; }
    void OnSetIsBrowseOnly(bool value) { IsBrowseOnly = value; }
    bool OnGetIsBusy() { return IsBusy; }
    void OnSetIsBusy(bool value) { IsBusy = value; }
    Structures::VirtualChannel* OnGetFocusedChannel() { return FocusedChannel; }
    void OnSetFocusedChannel(Structures::VirtualChannel* channel) { FocusedChannel = channel; }
    Kit::SlotValue OnGetOnFocusChanged() { return OnFocusChanged; }
    void OnSetOnFocusChanged(Kit::SlotValue slot) { OnFocusChanged = slot; }

    // Set by the owner while focus moves may not tune.
    bool IsBrowseOnly = false;
    // Set here when a change started; cleared by the owner when it is done.
    bool IsBusy = false;
    // The channel the guide lists programmes of while browsing only.
    Kit::Ref<Structures::VirtualChannel> FocusedChannel {this};
    Kit::Slot OnFocusChanged {this};
    Kit::Ref<Core::Timer> TuneTimer {this, Kit::New<Core::Timer>()};
    Kit::Ref<Forms::ImageIndicator> UpArrow {this, Kit::New<Forms::ImageIndicator>()};
    Kit::Ref<Forms::ImageIndicator> DownArrow {this, Kit::New<Forms::ImageIndicator>()};
};

}  // namespace ListForm
