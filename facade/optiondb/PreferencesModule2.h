#pragma once

#include "facade/optiondb/OptionModuleClass.h"

namespace RuziRiv {

// Product module 5: the inputs that share an audio connector and the PC
// input, the HDMI settings, digital audio output, automatic input selection
// per device, automatic power down, the TV model id of the factory menu, the
// closed-caption key's choices and the no-signal power-down items.
class PreferencesModule2 : public ::OptionDatabase::OptionModuleClass {
    KIT_CLASS(RuziRiv, PreferencesModule2, ::OptionDatabase::OptionModuleClass)
public:
    static constexpr uint32_t ModuleIdByte = 0x85;
    static constexpr int32_t OptionCount = 19;
    // The caption key offers "Off" and at most ten services.
    static constexpr int32_t CCKeyCapacity = 11;

    explicit PreferencesModule2(Wrapper* settings);

    // The rear audio connector's first input is the PC input or, when the
    // PC connector is given to it, Tavrin HD2.
    void RearShared_Initialize(Kit::XObject* sender);

    // The input a device starts on: "--" (none, value -1), then the inputs
    // by name. The TV offers only input 0, BD/DVD every input but 0,
    // CABLE/SAT and AUX every input.
    void AutoInput_Initialize(Kit::XObject* sender);
    void AutoInput_Id2Val(Kit::XObject* sender);
    void AutoInput_Val2Id(Kit::XObject* sender);
    void AutoInput_GetData(Kit::XObject* sender);

    // The closed-caption key: on a digital channel of the tuner the caption
    // services the programme carries, named by language, set through
    // CCKeyDigital; elsewhere the analogue services, set through CCKey.
    void CCKey_Initialize(Kit::XObject* sender);
    void CCKey_Id2Val(Kit::XObject* sender);
    void CCKey_Val2Id(Kit::XObject* sender);
    void CCKey_GetData(Kit::XObject* sender);

    // The rear audio record's items; the first changes with the PC input.
    ::OptionDatabase::OptionItem RearSharedList[2] = {};
    // The caption key's offered services; its record's Num says how many.
    Kit::String CCKeyTexts[CCKeyCapacity];
    int32_t CCKeyValues[CCKeyCapacity] = {};

private:
    // The input of item `id` of an automatic-input record.
    int32_t AutoInputSourceIndex(::OptionDatabase::OptionDataClass* record, int32_t id);
    // The offered caption services from a table of `count` entries.
    void OfferCaptionServices(std::span<const ::OptionDatabase::OptionItem> table);
    // Appends the caption services the programme carries; the number added.
    int32_t OfferReportedServices();
};

}  // namespace RuziRiv
