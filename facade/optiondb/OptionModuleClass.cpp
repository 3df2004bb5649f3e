/*
 * Turns a module's constant table of rows into live option records and supplies the handlers those
 * records signal. Build wires each record's slots to the module, so a client's call on a record
 * comes back here with the record as sender. The conversions move between Value and Id, and the
 * data handlers then read Id, or for sliders the setting itself, to make a fresh courier. A client
 * therefore has to convert before it asks for list data.
 */
#include "facade/optiondb/OptionModuleClass.h"

#include <algorithm>

namespace OptionDatabase {

namespace {

// UnknownId is negative and fails the first test, so an id that passes can index the items
// directly.
bool InList(int32_t id, std::span<const OptionItem> items)
{
    return id >= 0 && static_cast<size_t>(id) < items.size();
}

}  // namespace

// The id is written on lookup and not in Build, so a record taken straight from Options may still
// have OptionId 0. GetSliderData passes OptionId on to ask for the range, so a slider has to be
// looked up before its GetData.
OptionDataClass* OptionModuleClass::GetOptionData(int32_t index)
{
    OptionDataClass* record = Options.At(index);
    if (record)
        record->OptionId = MakeOptionId(IdByte, index);
    return record;
}

// The order inside the loop matters: the kind installs its default handlers first, and the row's
// own handlers then replace them one by one. A row may replace just its conversions and keep the
// kind's courier builder.
void OptionModuleClass::Build(uint32_t idByte, RuziRiv::Wrapper* settings, int32_t count,
                              std::span<const OptionRow> rows)
{
    IdByte = idByte;
    Settings = settings;
    Options.Resize(count);
    for (const OptionRow& row : rows) {
        auto* record = Kit::New<OptionDataClass>();
        record->Caption = row.Caption;
        record->Name = TextOf(row.Caption);
        record->Offset = row.Offset;
        if (row.Property)
            record->RefValue = row.Property(settings);
        switch (row.Kind) {
        case OptionKind::Slider:
            record->DoGetData = Kit::SlotOf(this, &OptionModuleClass::GetSliderData);
            break;
        case OptionKind::OffOn:
            record->Items = OffOnTexts;
            record->DoGetData = Kit::SlotOf(this, &OptionModuleClass::GetOffOnData);
            break;
        case OptionKind::OffLowHigh:
            record->Items = OLHTexts;
            record->DoGetData = Kit::SlotOf(this, &OptionModuleClass::GetOLHData);
            break;
        case OptionKind::OffLowMiddleHigh:
            record->Items = OLMHTexts;
            record->DoGetData = Kit::SlotOf(this, &OptionModuleClass::GetOLMHData);
            break;
        case OptionKind::TextList:
            record->Items = row.Items;
            record->DoGetData = Kit::SlotOf(this, &OptionModuleClass::GetTextListData);
            break;
        case OptionKind::TextListCoded:
            record->Items = row.Items;
            record->DoGetData = Kit::SlotOf(this, &OptionModuleClass::GetTextListData);
            record->SetId2Val = Kit::SlotOf(this, &OptionModuleClass::CodedId2Val);
            record->SetVal2Id = Kit::SlotOf(this, &OptionModuleClass::CodedVal2Id);
            break;
        case OptionKind::CodedList:
            record->Items = row.Items;
            record->DoGetData = Kit::SlotOf(this, &OptionModuleClass::GetCodedListData);
            record->SetId2Val = Kit::SlotOf(this, &OptionModuleClass::CodedId2Val);
            record->SetVal2Id = Kit::SlotOf(this, &OptionModuleClass::CodedVal2Id);
            break;
        }
        // Counted after the switch, which is where Items is chosen. A slider takes no items, so
        // its Num is 0.
        record->Num = static_cast<int32_t>(record->Items.size());
        if (row.Initialize)
            record->DoInitialize = row.Initialize(this);
        if (row.Id2Val)
            record->SetId2Val = row.Id2Val(this);
        if (row.Val2Id)
            record->SetVal2Id = row.Val2Id(this);
        if (row.GetData)
            record->DoGetData = row.GetData(this);
        Options.Set(row.Index, record);
    }
}

// For a coded list with items coded 0, 2 and 4, Id 1 gives the second text and Value 2, while a
// plain list gives Value 1. With UnknownId and a setting of 9, the coded courier has no text and
// Value 9.
void OptionModuleClass::MakeListCourier(OptionDataClass* record, std::span<const OptionItem> items, bool coded)
{
    auto* courier = Kit::New<OptionCourier>();
    if (InList(record->Id, items)) {
        const OptionItem& item = items[static_cast<size_t>(record->Id)];
        courier->Text = TextOf(item.Text);
        courier->Value = coded ? item.Value : record->Id;
    } else {
        // No item to show (the setting holds a value the list does not know):
        // an empty text, and the setting's own value for a coded list.
        courier->Value = coded ? record->Value : record->Id;
    }
    record->Courier = courier;
}

void OptionModuleClass::GetOffOnData(Kit::XObject* sender)
{
    if (auto* record = Kit::Cast<OptionDataClass>(sender))
        MakeListCourier(record, OffOnTexts, false);
}

void OptionModuleClass::GetOLHData(Kit::XObject* sender)
{
    if (auto* record = Kit::Cast<OptionDataClass>(sender))
        MakeListCourier(record, OLHTexts, false);
}

void OptionModuleClass::GetOLMHData(Kit::XObject* sender)
{
    if (auto* record = Kit::Cast<OptionDataClass>(sender))
        MakeListCourier(record, OLMHTexts, false);
}

void OptionModuleClass::GetTextListData(Kit::XObject* sender)
{
    if (auto* record = Kit::Cast<OptionDataClass>(sender))
        MakeListCourier(record, record->Items, false);
}

void OptionModuleClass::GetCodedListData(Kit::XObject* sender)
{
    if (auto* record = Kit::Cast<OptionDataClass>(sender))
        MakeListCourier(record, record->Items, true);
}

// An Id outside the items leaves Value as it was, so writing the setting afterwards stores the
// value already held and not a made-up one.
void OptionModuleClass::CodedId2Val(Kit::XObject* sender)
{
    auto* record = Kit::Cast<OptionDataClass>(sender);
    if (record && InList(record->Id, record->Items))
        record->Value = record->Items[static_cast<size_t>(record->Id)].Value;
}

void OptionModuleClass::CodedVal2Id(Kit::XObject* sender)
{
    auto* record = Kit::Cast<OptionDataClass>(sender);
    if (!record)
        return;
    // Only the record's own items count; a value none of them codes is
    // shown as unknown rather than as whatever item the record showed last.
    const int32_t count = std::min<int32_t>(record->Num, static_cast<int32_t>(record->Items.size()));
    // The first match wins if two items share a code. Num can be smaller than Items when only the
    // front of the items is in use, and the entries behind it must not match.
    for (int32_t i = 0; i < count; ++i) {
        if (record->Items[static_cast<size_t>(i)].Value == record->Value) {
            record->Id = i;
            return;
        }
    }
    record->Id = OptionDataClass::UnknownId;
}

void OptionModuleClass::GetSliderData(Kit::XObject* sender)
{
    auto* record = Kit::Cast<OptionDataClass>(sender);
    if (!record)
        return;
    auto* courier = Kit::New<SliderCourier>();
    // The settings object writes the range straight into the new courier through the three links.
    // Without a settings object the range stays 0 to 0 with step 0.
    if (Settings)
        Settings->GetAdjustBarRange(record->OptionId,
                                    Kit::LinkTo(courier, &SliderCourier::OnGetMax, &SliderCourier::OnSetMax),
                                    Kit::LinkTo(courier, &SliderCourier::OnGetMin, &SliderCourier::OnSetMin),
                                    Kit::LinkTo(courier, &SliderCourier::OnGetStep, &SliderCourier::OnSetStep));
    // This is the setting in its own units, read afresh; neither the record's Value nor its
    // converted Id is used.
    courier->Value = record->RefValue ? record->RefValue.Get() : 0;
    record->Courier = courier;
}

}  // namespace OptionDatabase
