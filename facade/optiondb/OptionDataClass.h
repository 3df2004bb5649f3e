#pragma once

#include "kit/resources/StringTable.h"
#include "kit/runtime/Kit.h"

#include <cstdint>
#include <span>

namespace OptionDatabase {

// One item of a list option: its text and the setting's value that it codes.
// Lists whose items code their own index leave the value unused.
struct OptionItem {
    const Resources::StringConstant* Text;
    int32_t Value;
};

// An option record: the caption of one option, its items or slider range,
// the property of the settings object that holds its setting, and the
// handlers that convert between the setting's value and the item or slider
// position shown.
//
// A record is shared by every client: a client runs the whole protocol
// (Initialize, read the setting, Val2Id, GetData) on every use and relies on
// nothing a previous client left in Value, Id or Courier.
class OptionDataClass : public Kit::XObject {
    KIT_CLASS(OptionDatabase, OptionDataClass, Kit::XObject)
public:
    // The Id of a list option whose setting holds a value that none of its
    // items codes: the option then shows an empty text, never the item a
    // previous client left behind.
    static constexpr int32_t UnknownId = -1;

    // Fires DoInitialize, when set, with the record as sender.
    void Initialize();
    // Fires DoGetData, which builds the courier.
    void GetData();
    // Fires SetId2Val; by default Value = Id + Offset.
    void Id2Value();
    // Fires SetVal2Id; by default Id = Value - Offset.
    void Val2Id();

    // Reads the bound setting into Value (nothing when unbound).
    void ReadSetting();
    // Writes Value through the bound setting (nothing when unbound).
    void WriteSetting();

    // The record's own caption follows the menu language.
    void ReInit() override;

    // Caption in the current menu language; empty for options whose clients
    // show their own caption.
    Kit::String Name;
    // Number of items of a list option; 0 for a slider.
    int32_t Num = 0;
    // The setting: an int32 property of the settings object, or null.
    Kit::Int32Link RefValue {this};
    Kit::Slot SetVal2Id {this};
    Kit::Slot SetId2Val {this};
    // The setting's value in the property's own units.
    int32_t Value = 0;
    // List: the item shown (0..Num-1, or UnknownId); slider: the position.
    int32_t Id = 0;
    // The OptionCourier or SliderCourier of the last GetData.
    Kit::Ref<Kit::XObject> Courier {this};
    Kit::Slot DoGetData {this};
    // The full option id, written by each lookup.
    int32_t OptionId = 0;
    Kit::Slot DoInitialize {this};
    // Offset of the default conversions; a mode code for options whose
    // handlers say so.
    int32_t Offset = 0;

    // The caption's text constant (null: no caption of its own), re-read
    // after a change of menu language.
    const Resources::StringConstant* Caption = nullptr;
    // The items that the list handlers read.
    std::span<const OptionItem> Items;
};

// A text constant in the current menu language.
Kit::String TextOf(const Resources::StringConstant* text);
inline Kit::String TextOf(const Resources::StringConstant& text)
{
    return TextOf(&text);
}

}  // namespace OptionDatabase
