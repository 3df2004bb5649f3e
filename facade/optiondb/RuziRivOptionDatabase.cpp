/*
 * Creates the seven product modules on one shared settings object and finds option records by id.
 * Each module is held twice: by a typed member and by its slot in ProductModules. A lookup tries
 * the base class first, then uses the module number in the id to pick the slot and the index to
 * pick the record.
 */
#include "facade/optiondb/RuziRivOptionDatabase.h"

#include "facade/optionids/OptionTypes.h"

namespace RuziRiv {

OptionDatabaseClass::OptionDatabaseClass(Wrapper* settings) : ::OptionDatabase::OptionDatabaseClass(settings)
{
    CustomPicture1 = Kit::New<CustomPictureModule1>(Settings.Get());
    CustomAudio = Kit::New<CustomAudioModule>(Settings.Get());
    CustomPicture2 = Kit::New<CustomPictureModule2>(Settings.Get());
    // Dropping the product bit gives the slot ModuleOf computes: 0x81 becomes 1.
    ProductModules.Set(CustomPictureModule1::ModuleIdByte & 0x7F, CustomPicture1);
    ProductModules.Set(CustomAudioModule::ModuleIdByte & 0x7F, CustomAudio);
    ProductModules.Set(CustomPictureModule2::ModuleIdByte & 0x7F, CustomPicture2);
    ApplicationSetup = Kit::New<ApplicationSetupModule>(Settings.Get());
    ProductModules.Set(ApplicationSetupModule::ModuleIdByte & 0x7F, ApplicationSetup);
    Preferences1 = Kit::New<PreferencesModule1>(Settings.Get());
    ProductModules.Set(PreferencesModule1::ModuleIdByte & 0x7F, Preferences1);
    Preferences2 = Kit::New<PreferencesModule2>(Settings.Get());
    ProductModules.Set(PreferencesModule2::ModuleIdByte & 0x7F, Preferences2);
    MediaPlayer = Kit::New<MediaPlayerModule>(Settings.Get());
    ProductModules.Set(MediaPlayerModule::ModuleIdByte & 0x7F, MediaPlayer);
}

::OptionDatabase::OptionDataClass* OptionDatabaseClass::GetOptionData(int32_t optionId)
{
    if (auto* record = ::OptionDatabase::OptionDatabaseClass::GetOptionData(optionId))
        return record;
    // Without this test an unmatched general id such as 0x02000001 would reach product slot 2,
    // because ModuleOf discards bit 31.
    if (!::OptionDatabase::IsProductOption(optionId))
        return nullptr;
    ::OptionDatabase::OptionModuleClass* module = ProductModules.At(::OptionDatabase::ModuleOf(optionId));
    return module ? module->GetOptionData(::OptionDatabase::IndexOf(optionId)) : nullptr;
}

}  // namespace RuziRiv
