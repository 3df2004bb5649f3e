#pragma once

#include "facade/optiondb/OptionDatabaseClass.h"
#include "kit/runtime/Kit.h"

#include <cstdint>
#include <vector>

namespace OptionDatabase {

// What an option row shows of a list option.
struct ListOptionView {
    // False when the id has no record: the client leaves its row unchanged.
    bool Found = false;
    Kit::String Caption;
    // Empty when the option is not a list or its setting matches no item.
    Kit::String Text;
    // The item shown, or OptionDataClass::UnknownId.
    int32_t Item = OptionDataClass::UnknownId;
    int32_t Count = 0;
    // The setting's value in its own units.
    int32_t Value = 0;
    // Whether the option answered with a list's courier (Text is its text).
    bool List = false;
};

// What an adjustment bar shows of a slider option.
struct SliderOptionView {
    // False when the id has no record or the option is not a slider.
    bool Found = false;
    Kit::String Caption;
    int32_t Max = 0;
    int32_t Min = 0;
    int32_t Step = 0;
    int32_t Position = 0;
};

// The protocol every client of the option database follows, in its order:
// records are shared, so each use runs the whole sequence, starting with the
// record's Initialize, and keeps nothing in the record between uses.
class OptionClient {
public:
    // Works on `database`, or on the program's database when it is null.
    explicit OptionClient(OptionDatabaseClass* database = nullptr);

    // Shows a list option: Initialize, read the setting, Val2Id, GetData.
    ListOptionView ShowList(int32_t optionId);
    // Steps a list option from `current` by one item (direction > 0: next,
    // else previous), wrapping at both ends, and writes the setting. A
    // current item outside the list (unknown) steps to the first or the last
    // item. Menu clients report the change with `reportChange`.
    ListOptionView StepList(int32_t optionId, int32_t current, int32_t direction, bool reportChange = false);
    // The texts of every item of a list option, for a drop-down list;
    // `focus` receives the item of the current setting (or UnknownId).
    std::vector<Kit::String> ListItems(int32_t optionId, int32_t& focus);
    // Writes the setting of drop-down row `row`.
    void ChooseItem(int32_t optionId, int32_t row);
    // Writes the setting of list item `item` only when the setting holds
    // another value; answers whether it wrote.
    bool ApplyItem(int32_t optionId, int32_t item);
    // Shows item `item` of a list option and writes it as the setting:
    // Initialize, Id2Value, write, GetData. The menu rows that cycle through
    // their own count of items use it; an item outside the list is written
    // as the record converts it.
    ListOptionView WriteItem(int32_t optionId, int32_t item);
    // Steps `item` one up (increase) or down among `count` items, wrapping
    // at both ends, and writes it as WriteItem does.
    ListOptionView WriteNextItem(int32_t optionId, int32_t& item, bool increase, int32_t count);
    // Shows a slider option: Initialize, GetData, the courier's value, Val2Id.
    SliderOptionView ShowSlider(int32_t optionId);
    // Writes the setting of slider position `position` and reports the
    // change (unless `reportChange` is false). Answers whether the option
    // was found.
    bool ChangeSlider(int32_t optionId, int32_t position, bool reportChange = true);
    // Reports that the viewer changed option `optionId`, so that the page
    // that holds it can offer to restore its defaults.
    void ReportChange(int32_t optionId);

    // The item after (direction > 0) or before `current` in a list of
    // `count` items, wrapping at both ends.
    static int32_t NextItem(int32_t current, int32_t direction, int32_t count);

private:
    OptionDataClass* Find(int32_t optionId);
    static Kit::String CourierText(OptionDataClass* record);
    static bool IsListCourier(OptionDataClass* record);

    OptionDatabaseClass* Database_;
};

}  // namespace OptionDatabase
