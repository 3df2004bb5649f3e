/*
 * Runs the fixed sequences of calls that read, show and write an option through its database
 * record. A list position goes into `Id` and becomes a setting value through `Id2Value`; `Val2Id`
 * goes the other way, and GetData then supplies the caption and courier for the current `Id`.
 * Results are copied into view structs because the next user of the shared record overwrites it.
 * Unknown option ids yield an empty view or false.
 */
#include "facade/optiondb/OptionClient.h"

#include "facade/optiondb/RuziRivOptionDatabase.h"

namespace OptionDatabase {

// The database is chosen once, at construction, and is borrowed rather than owned, so it must
// outlive the client.
OptionClient::OptionClient(OptionDatabaseClass* database) : Database_(database ? database : MainApp::OptionDB.Get()) {}

OptionDataClass* OptionClient::Find(int32_t optionId)
{
    return Database_->GetOptionData(optionId);
}

Kit::String OptionClient::CourierText(OptionDataClass* record)
{
    auto* courier = Kit::Cast<OptionCourier>(record->Courier.Get());
    return courier ? courier->Text : Kit::String();
}

// Lets a caller tell a list whose current text is empty from an option that is no list, as
// `CourierText` is empty for both.
bool OptionClient::IsListCourier(OptionDataClass* record)
{
    return Kit::Cast<OptionCourier>(record->Courier.Get()) != nullptr;
}

// With 4 items, 3 steps up to 0 and 0 steps down to 3. An empty list gives `UnknownId`, which
// `StepList` takes as nothing to write.
int32_t OptionClient::NextItem(int32_t current, int32_t direction, int32_t count)
{
    if (count <= 0)
        return OptionDataClass::UnknownId;
    if (current < 0 || current >= count)
        return direction > 0 ? 0 : count - 1;
    if (direction > 0)
        return current + 1 < count ? current + 1 : 0;
    return current > 0 ? current - 1 : count - 1;
}

ListOptionView OptionClient::ShowList(int32_t optionId)
{
    ListOptionView view;
    OptionDataClass* record = Find(optionId);
    if (!record)
        return view;
    view.Found = true;
    record->Initialize();
    // The count is valid only after Initialize, since a handler may rebuild the list there.
    view.Count = record->Num;
    record->ReadSetting();
    view.Value = record->Value;
    // GetData answers for the item in `Id`, so the value read has to be converted first.
    record->Val2Id();
    view.Item = record->Id;
    record->GetData();
    view.Caption = record->Name;
    view.Text = CourierText(record);
    view.List = IsListCourier(record);
    return view;
}

ListOptionView OptionClient::StepList(int32_t optionId, int32_t current, int32_t direction, bool reportChange)
{
    ListOptionView view;
    OptionDataClass* record = Find(optionId);
    if (!record)
        return view;
    view.Found = true;
    record->Initialize();
    view.Count = record->Num;
    const int32_t next = NextItem(current, direction, record->Num);
    // An empty list still counts as found, but its setting is left alone.
    if (next == OptionDataClass::UnknownId)
        return view;
    // The position is converted before the write: if item 1 of a list has the value 2, the setting
    // receives 2.
    record->Id = next;
    record->Id2Value();
    view.Value = record->Value;
    record->WriteSetting();
    record->GetData();
    view.Item = next;
    view.Caption = record->Name;
    view.Text = CourierText(record);
    view.List = IsListCourier(record);
    if (reportChange)
        ReportChange(optionId);
    return view;
}

std::vector<Kit::String> OptionClient::ListItems(int32_t optionId, int32_t& focus)
{
    std::vector<Kit::String> texts;
    focus = OptionDataClass::UnknownId;
    OptionDataClass* record = Find(optionId);
    if (!record)
        return texts;
    record->Initialize();
    const int32_t count = record->Num;
    for (int32_t row = 0; row < count; ++row) {
        record->Id = row;
        record->GetData();
        texts.push_back(CourierText(record));
    }
    // The loop above used `Id` as its counter, so the setting is read only now; read earlier, its
    // item would be lost.
    record->ReadSetting();
    record->Val2Id();
    focus = record->Id >= 0 && record->Id < count ? record->Id : OptionDataClass::UnknownId;
    return texts;
}

void OptionClient::ChooseItem(int32_t optionId, int32_t row)
{
    OptionDataClass* record = Find(optionId);
    if (!record)
        return;
    record->Initialize();
    // The row is checked against the count Initialize has just set, because the list may have
    // changed since it was shown.
    if (row < 0 || row >= record->Num)
        return;
    record->Id = row;
    record->Id2Value();
    record->WriteSetting();
}

bool OptionClient::ApplyItem(int32_t optionId, int32_t item)
{
    OptionDataClass* record = Find(optionId);
    if (!record)
        return false;
    record->Initialize();
    if (item < 0 || item >= record->Num)
        return false;
    record->Id = item;
    record->Id2Value();
    // `ReadSetting` below overwrites `Value`, so the wanted value is kept aside and put back
    // before the write. If the item converts to 2 and the setting already reads 2, nothing is
    // written.
    const int32_t value = record->Value;
    if (!record->RefValue)
        return false;
    record->ReadSetting();
    if (record->Value == value)
        return false;
    record->Value = value;
    record->WriteSetting();
    return true;
}

// Wraps by the caller's `count`, not the record's own: with 5 items, 4 steps up to 0 and 0 steps
// down to 4. `count` should be at least 1, as a step down with 0 gives -1. `item` changes even
// when the option is not found.
ListOptionView OptionClient::WriteNextItem(int32_t optionId, int32_t& item, bool increase, int32_t count)
{
    if (increase)
        item = item >= count - 1 ? 0 : item + 1;
    else
        item = item <= 0 ? count - 1 : item - 1;
    return WriteItem(optionId, item);
}

ListOptionView OptionClient::WriteItem(int32_t optionId, int32_t item)
{
    ListOptionView view;
    OptionDataClass* record = Find(optionId);
    if (!record)
        return view;
    view.Found = true;
    record->Initialize();
    view.Count = record->Num;
    // Unlike `ChooseItem`, there is no range check, and `Count` in the view may differ from the
    // count the caller cycles through.
    record->Id = item;
    record->Id2Value();
    view.Value = record->Value;
    record->WriteSetting();
    record->GetData();
    view.Item = item;
    view.Caption = record->Name;
    view.Text = CourierText(record);
    view.List = IsListCourier(record);
    return view;
}

SliderOptionView OptionClient::ShowSlider(int32_t optionId)
{
    SliderOptionView view;
    OptionDataClass* record = Find(optionId);
    if (!record)
        return view;
    record->Initialize();
    record->GetData();
    auto* courier = Kit::Cast<SliderCourier>(record->Courier.Get());
    if (!courier)
        return view;
    view.Found = true;
    view.Caption = record->Name;
    view.Max = courier->Max;
    view.Min = courier->Min;
    view.Step = courier->Step;
    // No `ReadSetting` is needed here: GetData delivers the value in the slider courier, and
    // copying it to `Value` lets `Val2Id` work out the bar position.
    record->Value = courier->Value;
    record->Val2Id();
    view.Position = record->Id;
    return view;
}

bool OptionClient::ChangeSlider(int32_t optionId, int32_t position, bool reportChange)
{
    OptionDataClass* record = Find(optionId);
    if (!record)
        return false;
    // The record is shared: prepare it again (the vertical position's mode
    // may have changed since the bar was shown).
    record->Initialize();
    // The position is passed on without a range check, so the caller keeps it within the limits
    // `ShowSlider` returned. True means that the record exists, not that the setting changed.
    record->Id = position;
    record->Id2Value();
    record->WriteSetting();
    if (reportChange)
        ReportChange(optionId);
    return true;
}

void OptionClient::ReportChange(int32_t optionId)
{
    // Without a settings object the report is dropped silently.
    if (Database_->Settings)
        Database_->Settings->MarkOptionChange(optionId);
}

}  // namespace OptionDatabase
