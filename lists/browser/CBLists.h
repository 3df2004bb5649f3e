#pragma once

#include <cstdint>

#include "lists/browser/CBListClass.h"

namespace ListForm {

// The strips of the channel browser, one class per kind.

// What was watched lately, oldest first; the history records what is on
// screen when the strip opens, and the strip opens on that newest entry.
class CBHistoryList : public CBListClass {
    KIT_CLASS(ListForm, CBHistoryList, CBListClass)
public:
    CBHistoryList();

    int32_t GetFocusItemIndex() override;
    int32_t GetItemsNum(Primitives::KeyRoutingParameter* parameter) override;
    // Tunes the entry; the strip then shows the history again, on its
    // newest entry.
    void TuneAction(Kit::XObject* sender = nullptr) override;

protected:
    void Prepare() override;
};

// The channels of the guide channel table.
class CBChannelList : public CBListClass {
    KIT_CLASS(ListForm, CBChannelList, CBListClass)
public:
    CBChannelList();

    // The tile of the channel on screen, else the first.
    int32_t GetFocusItemIndex() override;
    int32_t GetItemsNum(Primitives::KeyRoutingParameter* parameter) override;
    // Tunes the tile's channel unless it is on screen.
    void TuneAction(Kit::XObject* sender = nullptr) override;

protected:
    void Prepare() override;
};

// The input sources.
class CBInputList : public CBListClass {
    KIT_CLASS(ListForm, CBInputList, CBListClass)
public:
    CBInputList();

    int32_t GetFocusItemIndex() override;
    int32_t GetItemsNum(Primitives::KeyRoutingParameter* parameter) override;
    // Switches to the tile's input unless it is on screen or locked.
    void TuneAction(Kit::XObject* sender = nullptr) override;
};

// The connected HDMI-CEC devices.
class CBCECList : public CBListClass {
    KIT_CLASS(ListForm, CBCECList, CBListClass)
public:
    CBCECList();

    // The tile of the current device, else the first.
    int32_t GetFocusItemIndex() override;
    int32_t GetItemsNum(Primitives::KeyRoutingParameter* parameter) override;
    // Addresses the device and shows its input, also when it is on screen.
    void TuneAction(Kit::XObject* sender = nullptr) override;

protected:
    void Prepare() override;
};

// One of the three favourite lists: the second function key adds the
// channel on screen, the first removes the focused one.
class CBFavoritesList : public CBListClass {
    KIT_CLASS(ListForm, CBFavoritesList, CBListClass)
public:
    CBFavoritesList();

    Kit::XObject* HandleKeyDown(Core::KeyEvent& key) override;
    // The tile of what is on screen (the channel on a tuner, else the
    // input), else the first.
    int32_t GetFocusItemIndex() override;
    int32_t GetItemsNum(Primitives::KeyRoutingParameter* parameter) override;
    void TuneAction(Kit::XObject* sender = nullptr) override;

    // Adds the channel on screen to the ring (only on a tuner) and focuses it.
    void AddSourceToFav();
    // Removes the focused channel from the ring.
    void RemoveSourcefromFav();

    // The favourite ring shown: 1, 2 or 3.
    int8_t FavRing = 1;

protected:
    void Prepare() override;

private:
    // Loads the ring again and focuses what is on screen.
    void ReloadRing();
};

}  // namespace ListForm
