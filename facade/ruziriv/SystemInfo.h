#pragma once

#include "facade/listform/ListCourier.h"
#include "kit/runtime/Kit.h"
#include "kit/runtime/RefList.h"

#include <cstdint>

namespace RuziRiv {

class Wrapper;

// The rows of the system-information page: source and channel, the incoming
// stream, the video output, the network, the USB disk and the versions and
// time. The settings object embeds one instance as its member SystemInfo;
// the page's list calls Initialize and Refresh, then shows Items[0 .. Count).
class SystemInfo : public Kit::XObject {
    KIT_CLASS(RuziRiv, SystemInfo, Kit::XObject)
public:
    static constexpr int32_t RowCount = 45;
    static constexpr int32_t ItemSlots = 49;

    // Makes the rows with their captions in the current menu language.
    SystemInfo();

    // Once only: puts the rows in display order, shows all 45 and marks the
    // value rows' captions ("  Build Version: ").
    void Initialize();
    // Takes the captions again in the menu language.
    void ReInit() override;
    // Reloads every value from the settings object and the middleware.
    void Refresh();

    int32_t OnGetCount() { return Count; }
    void OnSetCount(int32_t value) { Count = value; }

    void LoadChannelInfo();
    void LoadAVStream();
    void LoadOutput();
    void LoadNetworkInfo();
    void LoadUSBInfo();
    void LoadMisc();

    bool Initialized = false;
    Kit::RefList<ListForm::SystemInfoCourier> Rows {this};
    Kit::RefList<ListForm::SystemInfoCourier> Items {this, ItemSlots};
    int32_t Count = 10;
    // The settings object whose operations give the values.
    Kit::Ref<Kit::XObject> Settings {this};

private:
    Wrapper* Owner();
    void SetValue(int32_t item, const Kit::String& value);
    // The main window's acquisition status, with its trace.
    int32_t AcquiredStatus();
};

}  // namespace RuziRiv
