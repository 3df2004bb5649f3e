/*
 * A record's conversions and courier building go out as signals to slots that a module fills;
 * without a slot, the conversions fall back on offset arithmetic. With Offset 50, Value 60 gives
 * Id 10, and Id 10 gives Value 60 again.
 */
#include "facade/optiondb/OptionDataClass.h"

namespace OptionDatabase {

void OptionDataClass::Initialize()
{
    Kit::Signal(DoInitialize, this);
}

void OptionDataClass::GetData()
{
    Kit::Signal(DoGetData, this);
}

void OptionDataClass::Id2Value()
{
    if (SetId2Val)
        Kit::Signal(SetId2Val, this);
    else
        Value = Id + Offset;
}

void OptionDataClass::Val2Id()
{
    if (SetVal2Id)
        Kit::Signal(SetVal2Id, this);
    else
        Id = Value - Offset;
}

void OptionDataClass::ReadSetting()
{
    if (RefValue)
        Value = RefValue.Get();
}

void OptionDataClass::WriteSetting()
{
    if (RefValue)
        RefValue.Set(Value);
}

void OptionDataClass::ReInit()
{
    if (Caption)
        Name = TextOf(Caption);
}

Kit::String TextOf(const Resources::StringConstant* text)
{
    return text ? Kit::String(text->Get(Kit::GetLanguage())) : Kit::String();
}

}  // namespace OptionDatabase
