/*
 * Builds the four general modules over one settings object and resolves an option id in two steps:
 * the id's module number picks the module, and its index picks the record there.
 */
#include "facade/optiondb/OptionDatabaseClass.h"

#include "facade/optionids/OptionTypes.h"

namespace OptionDatabase {

OptionDatabaseClass::OptionDatabaseClass(RuziRiv::Wrapper* settings)
{
    Settings = settings ? settings : MainApp::Wrapper.Get();
    Picture = Kit::New<PictureModule>(Settings.Get());
    Audio = Kit::New<AudioModule>(Settings.Get());
    BasicTV = Kit::New<BasicTVModule>(Settings.Get());
    AdvancedTV = Kit::New<AdvancedTVModule>(Settings.Get());
    Modules.Set(PictureModule::ModuleIdByte, Picture);
    Modules.Set(AudioModule::ModuleIdByte, Audio);
    Modules.Set(BasicTVModule::ModuleIdByte, BasicTV);
    Modules.Set(AdvancedTVModule::ModuleIdByte, AdvancedTV);
}

OptionDataClass* OptionDatabaseClass::GetOptionData(int32_t optionId)
{
    // Product ids are turned away before the lookup, because Modules holds only the general
    // modules.
    if (IsProductOption(optionId))
        return nullptr;
    OptionModuleClass* module = Modules.At(ModuleOf(optionId));
    return module ? module->GetOptionData(IndexOf(optionId)) : nullptr;
}

}  // namespace OptionDatabase
