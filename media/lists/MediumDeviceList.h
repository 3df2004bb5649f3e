#pragma once

#include "facade/listform/ListCourier.h"
#include "kit/forms/ImageIndicator.h"
#include "lists/listform/ListClass.h"
#include "lists/listform/ListItem.h"

#include <cstdint>

namespace ListForm {

// One media device on its way to a row: its kind (0 USB, 1 SD memory,
// 2 media server), whether it can be browsed now, and its handle.
class MediumDeviceCourier : public ListCourier {
    KIT_CLASS(ListForm, MediumDeviceCourier, ListCourier)
public:
    bool IsActive = true;
    uint16_t Type = 3;
    int32_t Handle = 0;
};

// A row of the device list, 440 x 30: the device's label, greyed when it
// cannot be chosen.
class MediumDeviceItem : public ListItem {
    KIT_CLASS(ListForm, MediumDeviceItem, ListItem)
public:
    MediumDeviceItem();

    Kit::XObject* GetData(Kit::XObject* data) override;
    // The base copy, then the device fields; a device that cannot be chosen
    // is disabled.
    Kit::XObject* SetData(Kit::XObject* data) override;
    // The label starts 10 pixels from the left.
    void Refresh() override;

    bool IsActive = false;
    uint16_t Type = 3;
    int32_t Handle = 0;
};

// The media devices to browse (USB partitions, the memory-card slot and the
// registered media servers), four rows at a time. For recordings
// (IsRecordMode) only USB devices can be chosen. OK on a row hands the
// device to the owning device dialog.
class MediumDeviceList : public ListClass {
    KIT_CLASS(ListForm, MediumDeviceList, ListClass)
public:
    MediumDeviceList();

    // The media bridge's medium list, fetched again.
    int32_t GetItemsNum(Primitives::KeyRoutingParameter* parameter) override;
    // "Record" in recording mode, else empty.
    Kit::String GetStringParam() override;
    void DoOnActivateOption(Kit::XObject* sender = nullptr);

    bool IsRecordMode = false;
    Kit::Ref<Forms::ImageIndicator> UpArrow {this, Kit::New<Forms::ImageIndicator>()};
    Kit::Ref<Forms::ImageIndicator> DownArrow {this, Kit::New<Forms::ImageIndicator>()};
};

}  // namespace ListForm
