#pragma once

#include "facade/optiondb/OptionModuleClass.h"

namespace OptionDatabase {

// Module 2 of the general database: the sound settings (analogue and digital
// audio selection, balance, bass, treble, volume, the sound effects and
// their Audyssey, SRS and Studio Sound variants, equalizer, optical output,
// mute preference and mute, lip sync, HDMI audio output).
class AudioModule : public OptionModuleClass {
    KIT_CLASS(OptionDatabase, AudioModule, OptionModuleClass)
public:
    static constexpr uint32_t ModuleIdByte = 0x02;
    static constexpr int32_t OptionCount = 20;

    explicit AudioModule(RuziRiv::Wrapper* settings);
};

}  // namespace OptionDatabase
