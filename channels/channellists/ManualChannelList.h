#pragma once

#include <cstdint>

#include "kit/forms/ImageIndicator.h"
#include "lists/listform/ListClass.h"

namespace ListForm {

// The virtual channels of one RF channel in the manual scan dialog, with the
// results of the scan over it. The owner sets PhysicalChannel when the RF
// channel changes and calls LoadScanedChannels after each scan report.
class ManualChannelList : public ListClass {
    KIT_CLASS(ListForm, ManualChannelList, ListClass)
public:
    ManualChannelList();

    // Rows, then the arrows at the right edge.
    void Refresh() override;

    int32_t OnGetPhysicalChannel() { return PhysicalChannel; }
    // Loads the channels of that RF channel and shows them.
    void OnSetPhysicalChannel(int32_t rf);
    // Shows the table as it is now (the scan reports fill it), without
    // loading one.
    void LoadScanedChannels();

    int32_t PhysicalChannel = 0;
    Kit::Ref<Forms::ImageIndicator> UpArrow {this, Kit::New<Forms::ImageIndicator>()};
    Kit::Ref<Forms::ImageIndicator> DownArrow {this, Kit::New<Forms::ImageIndicator>()};

private:
    // Shows `count` channels: the rows, and the data source's count.
    void ShowCount(int32_t count, bool makeSource);
};

}  // namespace ListForm
