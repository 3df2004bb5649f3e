#pragma once

#include "facade/optiondb/AdvancedTVModule.h"
#include "facade/optiondb/AudioModule.h"
#include "facade/optiondb/BasicTVModule.h"
#include "facade/optiondb/OptionDataClass.h"
#include "facade/optiondb/OptionModuleClass.h"
#include "facade/optiondb/PictureModule.h"
#include "kit/runtime/Kit.h"

#include <cstdint>

namespace OptionDatabase {

// The option database of the general modules: finds the record of an option
// id. Every menu row, bar and option dialog reaches its setting through it.
class OptionDatabaseClass : public Kit::XObject {
    KIT_CLASS(OptionDatabase, OptionDatabaseClass, Kit::XObject)
public:
    static constexpr int32_t ModuleSlots = 5;

    // Builds the modules with their records bound to `settings`, or to the
    // program's settings object (MainApp::Wrapper) when it is null.
    explicit OptionDatabaseClass(RuziRiv::Wrapper* settings = nullptr);

    // The record of `optionId` with its OptionId written, or null when the
    // id names no module or no record. The record is the same object for
    // every lookup of an id.
    virtual OptionDataClass* GetOptionData(int32_t optionId);

    // The settings object the records are bound to.
    Kit::Ref<RuziRiv::Wrapper> Settings {this};
    Kit::Ref<PictureModule> Picture {this};
    Kit::Ref<AudioModule> Audio {this};
    Kit::Ref<BasicTVModule> BasicTV {this};
    Kit::Ref<AdvancedTVModule> AdvancedTV {this};
    // The general modules by module number: [1] picture, [2] audio,
    // [3] basic TV, [4] advanced TV; [0] stays empty.
    Kit::RefList<OptionModuleClass> Modules {this, ModuleSlots};
};

}  // namespace OptionDatabase
