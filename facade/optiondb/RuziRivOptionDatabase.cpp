#include "facade/optiondb/RuziRivOptionDatabase.h"

#include "facade/optiondb/OptionTypes.h"

namespace RuziRiv {

OptionDatabaseClass::OptionDatabaseClass(Wrapper* settings) : ::OptionDatabase::OptionDatabaseClass(settings)
{
    CustomAudio = Kit::New<CustomAudioModule>(Settings.Get());
    ProductModules.Set(CustomAudioModule::ModuleIdByte & 0x7F, CustomAudio);
}

::OptionDatabase::OptionDataClass* OptionDatabaseClass::GetOptionData(int32_t optionId)
{
    if (auto* record = ::OptionDatabase::OptionDatabaseClass::GetOptionData(optionId))
        return record;
    if (!::OptionDatabase::IsProductOption(optionId))
        return nullptr;
    ::OptionDatabase::OptionModuleClass* module = ProductModules.At(::OptionDatabase::ModuleOf(optionId));
    return module ? module->GetOptionData(::OptionDatabase::IndexOf(optionId)) : nullptr;
}

}  // namespace RuziRiv
