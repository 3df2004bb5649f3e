#pragma once

#include "facade/optiondb/OptionModuleClass.h"

namespace RuziRiv {

// Product module 4: the viewer's preferences: 3D start, locks and timer,
// input lock, media renderer and controller, HDMI information display, power
// LED, IR control, the channel browser's navigation and lists, rating
// blocking, game timer, TV power-on control and DLNA.
class PreferencesModule1 : public ::OptionDatabase::OptionModuleClass {
    KIT_CLASS(RuziRiv, PreferencesModule1, ::OptionDatabase::OptionModuleClass)
public:
    static constexpr uint32_t ModuleIdByte = 0x84;
    static constexpr int32_t OptionCount = 25;
    // Channel-browser lists 0 to 6, the bits of the settings' list mask.
    static constexpr int32_t CBListCount = 7;

    explicit PreferencesModule1(Wrapper* settings);

    // The channel-browser lists the viewer can choose as the current one:
    // the lists of channels follow the tuner (shown on the antenna input,
    // hidden elsewhere), then every enabled list is offered. A current list
    // that is no longer enabled is replaced by the first offered one.
    void CurrentCBList_Initialize(Kit::XObject* sender);

    // The enabled lists, in list order; the record's Num says how many.
    ::OptionDatabase::OptionItem CBListOffered[CBListCount] = {};
};

}  // namespace RuziRiv
