#pragma once

#include "facade/optiondb/OptionCourier.h"
#include "facade/optiondb/OptionDataClass.h"
#include "facade/optiondb/OptionTexts.h"
#include "facade/optionids/OptionTypes.h"
#include "facade/ruziriv/Wrapper.h"
#include "kit/runtime/Kit.h"

#include <cstdint>
#include <span>

namespace OptionDatabase {

// How a record shows its setting; it chooses the record's GetData handler
// and, for coded lists, its conversions.
enum class OptionKind : uint8_t {
    Slider,            // a slider courier with the range of the settings object
    OffOn,             // "Off", "On"
    OffLowHigh,        // "Off", "Low", "High"
    OffLowMiddleHigh,  // "Off", "Low", "Middle", "High"
    TextList,          // the option's own item texts; the item index is the value
    TextListCoded,     // the option's own item texts over coded conversions
    CodedList,         // the option's own item texts and codes
};

class OptionModuleClass;

// An int32 property of the settings object: a function that makes the
// property reference {settings, getter, setter}. Written in a table as
// Bind<&RuziRiv::Wrapper::OnGetVolume, &RuziRiv::Wrapper::OnSetVolume>; the
// accessors may belong to the settings object's class or to its base.
using PropertyBinding = Kit::Int32LinkValue (*)(RuziRiv::Wrapper* settings);

template <auto Get, auto Set>
Kit::Int32LinkValue BindProperty(RuziRiv::Wrapper* settings)
{
    using Getter = int32_t (RuziRiv::Wrapper::*)();
    using Setter = void (RuziRiv::Wrapper::*)(int32_t);
    return Kit::LinkTo(settings, static_cast<Getter>(Get), static_cast<Setter>(Set));
}
template <auto Get, auto Set>
constexpr PropertyBinding Bind = &BindProperty<Get, Set>;

// A handler of a module's own, as a function that makes the record's slot
// {module, method}. Written in a table as Handler<&PictureModule::Method>.
using HandlerBinding = Kit::SlotValue (*)(OptionModuleClass* module);

template <class Method>
struct HandlerModule;
template <class Module>
struct HandlerModule<void (Module::*)(Kit::XObject*)> {
    using Type = Module;
};

template <auto Method>
Kit::SlotValue BindHandler(OptionModuleClass* module)
{
    using Module = typename HandlerModule<decltype(Method)>::Type;
    return Kit::SlotOf(static_cast<Module*>(module), Method);
}
template <auto Method>
constexpr HandlerBinding Handler = &BindHandler<Method>;

// One record of a module's option table.
struct OptionRow {
    int32_t Index;
    // The caption (null: none).
    const Resources::StringConstant* Caption;
    OptionKind Kind;
    // The items of the list kinds; Num is their count.
    std::span<const OptionItem> Items = {};
    // The bound setting (none when empty).
    PropertyBinding Property = nullptr;
    int32_t Offset = 0;
    // Handlers of the module's own, which replace the kind's defaults.
    HandlerBinding Initialize = nullptr;
    HandlerBinding Id2Val = nullptr;
    HandlerBinding Val2Id = nullptr;
    HandlerBinding GetData = nullptr;
};

// The row index of option `id` of the module whose id byte is `idByte`; the
// id of another module's option does not compile.
consteval int32_t RowOf(uint32_t idByte, int32_t id)
{
    if (static_cast<uint32_t>(id) >> 24 != idByte)
        throw "the option belongs to another module";
    return IndexOf(id);
}

// A module's rows fit its table of `count` indices: each index within it,
// in increasing order, so that each index has at most one record.
constexpr bool RowsFit(std::span<const OptionRow> rows, int32_t count)
{
    int32_t last = -1;
    for (const OptionRow& row : rows) {
        if (row.Index <= last || row.Index >= count)
            return false;
        last = row.Index;
    }
    return true;
}

// The base of every option module: a table of records that share one id
// byte, the texts every module shares and the generic handlers.
class OptionModuleClass : public Kit::XObject {
    KIT_CLASS(OptionDatabase, OptionModuleClass, Kit::XObject)
public:
    static constexpr OptionItem OffOnTexts[] = {{&OptionTexts::Off, 0}, {&OptionTexts::On, 1}};
    static constexpr OptionItem OLHTexts[] = {{&OptionTexts::Off, 0}, {&OptionTexts::Low, 1}, {&OptionTexts::High, 2}};
    static constexpr OptionItem OLMHTexts[] = {
        {&OptionTexts::Off, 0}, {&OptionTexts::Low, 1}, {&OptionTexts::Middle, 2}, {&OptionTexts::High, 3}};

    // The record of `index` with its full option id written into it, or null
    // when the module has no record there.
    virtual OptionDataClass* GetOptionData(int32_t index);

    // Generic handlers; each takes the record as sender and ignores any other
    // sender.
    void GetOffOnData(Kit::XObject* sender);
    void GetOLHData(Kit::XObject* sender);
    void GetOLMHData(Kit::XObject* sender);
    void GetSliderData(Kit::XObject* sender);
    // Text list: the text of item Id; the courier's value is Id.
    void GetTextListData(Kit::XObject* sender);
    // Coded list: the text and the code of item Id.
    void GetCodedListData(Kit::XObject* sender);
    // Coded conversions over the record's item codes. A value that no item
    // codes gives UnknownId.
    void CodedId2Val(Kit::XObject* sender);
    void CodedVal2Id(Kit::XObject* sender);

    // The settings object the records are bound to.
    Kit::Ref<RuziRiv::Wrapper> Settings {this};
    // One entry per option index, null where an index has no record.
    Kit::RefList<OptionDataClass> Options {this};
    // 0x01..0x04 for the general modules, 0x81..0x87 for the product modules.
    uint32_t IdByte = 0;

protected:
    // Builds one record per row of `rows` in a table of `count` indices.
    void Build(uint32_t idByte, RuziRiv::Wrapper* settings, int32_t count, std::span<const OptionRow> rows);

private:
    void MakeListCourier(OptionDataClass* record, std::span<const OptionItem> items, bool coded);
};

}  // namespace OptionDatabase
