#pragma once

#include <array>
#include <cstdint>

#include "kit/views/Image.h"
#include "kit/views/Text.h"
#include "lists/browser/CBListClass.h"
#include "nonmenu/system/ZornWidgetClass.h"

namespace NonMenuSystem {

// The channel browser: one strip of tiles along the bottom of the screen
// (history, channels, inputs, favourites or HDMI-CEC devices) under a banner
// row naming the strip and what is on screen. Up and down switch between the
// strips the viewer enabled; the one shown is kept as "CB_CurrentList".
class ChBrowserDialog : public ZornWidgetClass {
    KIT_CLASS(NonMenuSystem, ChBrowserDialog, ZornWidgetClass)
public:
    static constexpr int32_t ListKinds = 7;
    // Navigate, OK and exit; the favourites add red and green.
    static constexpr int32_t HelpMask = 0x80300;
    static constexpr int32_t FavoritesHelpMask = 0x83300;

    ChBrowserDialog();

    // Up and down switch the strip and restart the time-out; back runs
    // EnterPrevState.
    Kit::XObject* HandleKeyDown(Core::KeyEvent& key) override;
    // Acquired events refresh the resolution.
    Kit::XObject* HandleEvent(Core::Event* event) override;
    // Reads the enabled strips and the current one, opens it and fills the
    // banner row.
    void Initialize(Primitives::KeyRoutingParameter* parameter) override;
    void Refresh() override;
    // Closes the strip, then the dialog.
    void Close() override;
    // Clears the help bar, then the widget's return (to the menus when
    // opened from one, else to PrevState).
    void EnterPrevState() override;

    // Closes the strip shown, sets the help bar and opens the strip of
    // CurrentList; an id outside the strip kinds opens none.
    void CreateCBList(Primitives::KeyRoutingParameter* parameter);
    // Moves to the next or previous enabled strip, wrapping, and keeps it.
    void ToggleCBList(bool next);
    // Shows what is on screen: the source, the channel number and name or
    // the input's label; then reads the enabled strips again.
    void UpdateBanner(Kit::XObject* sender = nullptr);
    // The resolution of what a channel (or else a source) acquisition with
    // that status shows, and the message bar of a lock or of a weak digital
    // signal.
    void ShowAcquired(bool channel, int32_t status);
    // The input icon of a source type; none for a type without one.
    void UpdateSourceImage(int32_t type);

    // The strip class of each list id.
    std::array<const Kit::Class*, ListKinds> ListClasses;
    Kit::Ref<ListForm::CBListClass> ActiveList {this};
    int32_t ListIndex = 0;
    int32_t CurrentList = 0;
    int32_t ListCount = 0;
    bool Initialized = false;

    Kit::Ref<Views::Text> ListName {this, Kit::New<Views::Text>()};
    Kit::Ref<Views::Image> SourceImage {this, Kit::New<Views::Image>()};
    Kit::Ref<Views::Text> SourceText {this, Kit::New<Views::Text>()};
    Kit::Ref<Views::Text> ChannelNumber {this, Kit::New<Views::Text>()};
    Kit::Ref<Views::Text> ChannelName {this, Kit::New<Views::Text>()};
    Kit::Ref<Views::Text> ResolutionText {this, Kit::New<Views::Text>()};
    Kit::Ref<Views::Image> ChannelLogo {this, Kit::New<Views::Image>()};

private:
    // Count, current id, its position and its name from the settings.
    void ReadLists();
    // The channel's logo, with the number beside it; without one the
    // number keeps its own place.
    void ShowLogo(int32_t major, int32_t minor);
    // Opens a message bar through the owning subsystem; nothing without one.
    void ShowMessage(int32_t type);
};

}  // namespace NonMenuSystem
