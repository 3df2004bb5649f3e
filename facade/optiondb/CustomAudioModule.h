#pragma once

#include "facade/optiondb/OptionModuleClass.h"

namespace RuziRiv {

// Product module 2: the product's sound options (voice enhancement, bass
// boost, dynamic range control, the HDMI-CEC amplifier's volume and mute,
// the quick-menu speaker preference) and the audio selection of the one-key
// audio pop-up.
class CustomAudioModule : public ::OptionDatabase::OptionModuleClass {
    KIT_CLASS(RuziRiv, CustomAudioModule, ::OptionDatabase::OptionModuleClass)
public:
    static constexpr uint32_t ModuleIdByte = 0x82;
    static constexpr int32_t OptionCount = 8;
    static constexpr int32_t MaxAudioTracks = 16;

    explicit CustomAudioModule(Wrapper* settings);

    // The audio selection follows the reception: the programme's audio
    // tracks by language on a digital channel of a tuner input, else the
    // analogue sound modes.
    void MTSKey_Initialize(Kit::XObject* sender);
    void MTSKey_GetData(Kit::XObject* sender);

    // The item texts of the audio selection; the first Num are in use.
    Kit::String AudioTexts[MaxAudioTracks];
};

}  // namespace RuziRiv
