#pragma once

#include "facade/optiondb/OptionModuleClass.h"

namespace OptionDatabase {

// Module 4 of the general database: the HDMI-CEC link settings and the
// network settings that the network set-up screens show as option rows.
class AdvancedTVModule : public OptionModuleClass {
    KIT_CLASS(OptionDatabase, AdvancedTVModule, OptionModuleClass)
public:
    static constexpr uint32_t ModuleIdByte = 0x04;
    static constexpr int32_t OptionCount = 14;

    explicit AdvancedTVModule(RuziRiv::Wrapper* settings);

    // The key index "1" to "4" of item Id; the option has no setting, its
    // client reads the chosen Id itself.
    void KeyID_GetData(Kit::XObject* sender);
};

}  // namespace OptionDatabase
