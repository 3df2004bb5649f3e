#pragma once

#include "facade/optiondb/ApplicationSetupModule.h"
#include "facade/optiondb/CustomAudioModule.h"
#include "facade/optiondb/CustomPictureModule1.h"
#include "facade/optiondb/CustomPictureModule2.h"
#include "facade/optiondb/MediaPlayerModule.h"
#include "facade/optiondb/OptionDatabaseClass.h"
#include "facade/optiondb/PreferencesModule1.h"
#include "facade/optiondb/PreferencesModule2.h"
#include "kit/runtime/AutoObject.h"

namespace RuziRiv {

// The program's option database: the general modules and the product
// modules, whose ids have bit 31 set (id bytes 0x81 to 0x87).
class OptionDatabaseClass : public ::OptionDatabase::OptionDatabaseClass {
    KIT_CLASS(RuziRiv, OptionDatabaseClass, ::OptionDatabase::OptionDatabaseClass)
public:
    static constexpr int32_t ProductModuleSlots = 8;

    explicit OptionDatabaseClass(Wrapper* settings = nullptr);

    // A general id goes to the general modules only, a product id to the
    // product modules only.
    ::OptionDatabase::OptionDataClass* GetOptionData(int32_t optionId) override;

    // The product modules by module number 1 to 7; [0] stays empty.
    Kit::RefList<::OptionDatabase::OptionModuleClass> ProductModules {this, ProductModuleSlots};
    Kit::Ref<CustomPictureModule1> CustomPicture1 {this};
    Kit::Ref<CustomAudioModule> CustomAudio {this};
    Kit::Ref<CustomPictureModule2> CustomPicture2 {this};
    Kit::Ref<ApplicationSetupModule> ApplicationSetup {this};
    Kit::Ref<PreferencesModule1> Preferences1 {this};
    Kit::Ref<PreferencesModule2> Preferences2 {this};
    Kit::Ref<MediaPlayerModule> MediaPlayer {this};
};

}  // namespace RuziRiv

namespace MainApp {

// The one option database of the program, created on first use.
inline constinit Kit::AutoObject<RuziRiv::OptionDatabaseClass> OptionDB {"MainApp::OptionDB"};

}  // namespace MainApp
