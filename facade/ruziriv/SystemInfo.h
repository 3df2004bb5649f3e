#pragma once

#include <cstdint>

#include "facade/listform/ListCourier.h"
#include "kit/runtime/Kit.h"

namespace RuziRiv {

// The system-information data the information screens show: one courier per
// row (caption and value). The settings object embeds one instance as its
// member SystemInfo.
class SystemInfo : public Kit::XObject {
    KIT_CLASS(RuziRiv, SystemInfo, Kit::XObject)
public:
    // Prepares the rows; gathering their values is added with the rows.
    void Initialize() {}
    // Reads every row's current value.
    void Refresh() {}

    int32_t OnGetCount() { return Items.Count(); }

    // The rows, in the order shown.
    Kit::RefList<ListForm::SystemInfoCourier> Items {this};
};

}  // namespace RuziRiv
