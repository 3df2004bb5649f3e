#pragma once

#include "facade/optiondb/OptionModuleClass.h"

namespace OptionDatabase {

// Module 3 of the general database: the general set-up (timers, time zone,
// menu language, tuner input, aspect, panel lock, rating blocking, closed
// captions and their appearance, channel-scan additions, screen saver) and
// the generic Yes/No choice of the network dialogs.
class BasicTVModule : public OptionModuleClass {
    KIT_CLASS(OptionDatabase, BasicTVModule, OptionModuleClass)
public:
    static constexpr uint32_t ModuleIdByte = 0x03;
    static constexpr int32_t OptionCount = 32;

    explicit BasicTVModule(RuziRiv::Wrapper* settings);

    // The Yes/No choice has no setting: it starts on "No".
    void SelectYesNo_Initialize(Kit::XObject* sender);
};

}  // namespace OptionDatabase
