#pragma once

#include <cstdint>

#include "kit/forms/ImageIndicator.h"
#include "lists/listform/ListClass.h"

namespace ListForm {

// The channels of the master table with their logos, in the logo setting
// dialog. OK opens the logo picker over the dialog; the picked logo, or the
// deletion of the logo, arrives as a message and is stored for the focused
// channel.
class ChannelLogoSettingList : public ListClass {
    KIT_CLASS(ListForm, ChannelLogoSettingList, ListClass)
public:
    // The MSG_DELETE_ITEM parameter that deletes the focused channel's logo.
    static constexpr int32_t DeleteChannelLogo = 5;

    ChannelLogoSettingList();

    // The list's Initialize, then it hears the picker's and the deletion's
    // messages.
    void Initialize(Primitives::KeyRoutingParameter* parameter) override;
    // Rows, then the arrows at the right edge.
    void Refresh() override;
    // Closes and stops listening.
    void Close() override;
    // MSG_SET_CHANNEL_LOGO (Param: the picked logo's bitmap index) and
    // MSG_DELETE_ITEM with DeleteChannelLogo.
    void HandleMessage(Structures::Message* message) override;
    // Reloads the master table and counts its channels.
    int32_t GetItemsNum(Primitives::KeyRoutingParameter* parameter) override;

    // OK on a row: the logo picker opens over the dialog.
    void DoChannelLogoSetting(Kit::XObject* sender);

    Kit::Ref<Forms::ImageIndicator> UpArrow {this, Kit::New<Forms::ImageIndicator>()};
    Kit::Ref<Forms::ImageIndicator> DownArrow {this, Kit::New<Forms::ImageIndicator>()};

private:
    // Gives the dialog the focus back and stores `logoIndex` for the focused
    // row's channel.
    void StoreLogo(int32_t logoIndex);
};

}  // namespace ListForm
