#pragma once

#include "facade/optiondb/OptionModuleClass.h"

namespace RuziRiv {

// Product module 3: the options of the set-up, timer, picture-in-picture,
// scaled-window, recording-timer, guide-service and front-panel screens.
class ApplicationSetupModule : public ::OptionDatabase::OptionModuleClass {
    KIT_CLASS(RuziRiv, ApplicationSetupModule, ::OptionDatabase::OptionModuleClass)
public:
    static constexpr uint32_t ModuleIdByte = 0x83;
    static constexpr int32_t OptionCount = 34;
    static constexpr int32_t PipSourceCapacity = 8;

    explicit ApplicationSetupModule(Wrapper* settings);

    // The sleep timer and the on-timer's delay: minutes as "hh : mm".
    void TimerTime_GetData(Kit::XObject* sender);

    // The on-timer's input (input 0 or 1) and the picture-in-picture input
    // (the inputs the small window can show and the viewer has not hidden,
    // at most eight), by name; the value is the input's source id.
    void OnTimerInput_Initialize(Kit::XObject* sender);
    void OnTimerInput_Id2Val(Kit::XObject* sender);
    void OnTimerInput_Val2Id(Kit::XObject* sender);
    void OnTimerInput_GetData(Kit::XObject* sender);

    // The on-timer's channel (the channels of the timer's input and map) and
    // the guide's channel (the guide's channels), by number; the value is the
    // packed channel number. An empty table offers "---", no channel.
    void Channel_Initialize(Kit::XObject* sender);
    void Channel_Id2Val(Kit::XObject* sender);
    void Channel_Val2Id(Kit::XObject* sender);
    void Channel_GetData(Kit::XObject* sender);

    // The inputs the picture-in-picture record offers, by input index.
    int32_t PipSourceList[PipSourceCapacity] = {};

private:
    // The input index of item `id` of an input record; -1 when the record
    // offers no such item.
    int32_t InputIndexOf(::OptionDatabase::OptionDataClass* record, int32_t id);
    // The channel of item `id` in the settings object's channel table, or null.
    Structures::ChannelData* ChannelOf(::OptionDatabase::OptionDataClass* record, int32_t id);
};

}  // namespace RuziRiv
