#pragma once

#include "facade/optiondb/OptionModuleClass.h"

namespace RuziRiv {

// Product module 6: the media player's yes/no confirmations, the media
// browser's sort, slide-show interval and repeat modes, the photo-frame
// power timers, the maximum volume of media playback, background music,
// photo browse mode, pop-up messages, the skip times of media playback and
// the sort and repeat of recorded-show playback.
class MediaPlayerModule : public ::OptionDatabase::OptionModuleClass {
    KIT_CLASS(RuziRiv, MediaPlayerModule, ::OptionDatabase::OptionModuleClass)
public:
    static constexpr uint32_t ModuleIdByte = 0x86;
    static constexpr int32_t OptionCount = 17;

    explicit MediaPlayerModule(Wrapper* settings);

    // The yes/no choice has no setting: it starts on "Yes" at every use.
    void SelectYesNo_Initialize(Kit::XObject* sender);
};

}  // namespace RuziRiv
