// The audio names the banners and the audio key show, stepping through the
// audio services, and the record of the service a window plays.

#include "facade/ruziriv/WrapperAudioNames.h"

#include "facade/ruziriv/WrapperDisplayTexts.h"
#include "facade/wrapper/AnsiText.h"
#include "platform/velk/VelkSound.h"
#include "resources/strings/Strings.h"

#include <cstdint>
#include <iterator>

namespace RuziRiv {

namespace {

// Names of the analogue audio modes by the preferred decode mode.
constexpr const char* AnalogueAudioModes[] = {"Mono", "Stereo", "SAP"};
constexpr int32_t AnalogueAudioModeCount = static_cast<int32_t>(std::size(AnalogueAudioModes));

}  // namespace

bool WrapperAudioNames::IsOnDigitalChannel()
{
    Structures::VirtualChannel* channel = Facade_.GetCurrentChannel();
    return Facade_.IsDigitalChannel(channel->Major, channel->Minor);
}

Kit::String WrapperAudioNames::GetCurrentAudioService()
{
    const Kit::String name =
        WrapperDisplayTexts::LanguageFromVELK(Facade_.GetAudioServiceLang(Facade_.GetCurrentAudioIndex()));
    if (!name.IsEmpty())
        return name;
    return Kit::String(Strings::SID_AUDIO.Get(Kit::GetLanguage()));
}

Kit::String WrapperAudioNames::GetAutoAudioName()
{
    if (Facade_.GetOSDLock())
        return {};
    if (!Facade_.IsTunerSource())
        return Kit::String(Strings::SID_NOT_AVAILABLE.Get(Kit::GetLanguage()));
    if (IsOnDigitalChannel())
        return GetCurrentAudioService();
    const int32_t mode = Facade_.GetPreferAudioDecodeMode();
    if (mode < 0 || mode >= AnalogueAudioModeCount)
        return {};
    return AnalogueAudioModes[mode];
}

void WrapperAudioNames::AutoAudioSwitch()
{
    if (Facade_.GetOSDLock() || !Facade_.IsTunerSource())
        return;
    if (!IsOnDigitalChannel()) {
        // A mode outside the three steps back to the first.
        const int64_t mode = Facade_.GetPreferAudioDecodeMode();
        Facade_.SetPreferAudioDecodeMode(mode >= 0 ? static_cast<int32_t>((mode + 1) % AnalogueAudioModeCount) : 0);
        return;
    }
    const int32_t count = Facade_.HasAlternateAudio();
    if (count < 2)
        return;
    // An index the middleware reports outside its services steps to the first.
    const int64_t index = Facade_.GetCurrentAudioIndex();
    Facade_.SetAudioService(index >= 0 ? static_cast<int32_t>((index + 1) % count) : 0);
}

CurrentAudioServiceInfo* WrapperAudioNames::GetCurrentAudioServiceInfo(int32_t window)
{
    auto* info = Kit::New<CurrentAudioServiceInfo>();
    if (window < 0)
        return info;
    VelkAudioServiceInfo record {};
    if (VELK_GetCurrentAudioServiceInfo(window, &record) != 0)
        return info;
    info->ServiceName = ::Wrapper::TextOfField(record.Name);
    info->AudioType = record.Type;
    info->Language = ::Wrapper::TextOfField(record.Language);
    info->AudioWord = record.Channels;
    info->SampleRate = record.SampleRate;
    return info;
}

}  // namespace RuziRiv
