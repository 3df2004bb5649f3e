// The audio names the banners and the audio key show, stepping through the
// audio services, and the record of the service a window plays.

#include "facade/ruziriv/Wrapper.h"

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

bool Wrapper::IsOnDigitalChannel()
{
    Structures::VirtualChannel* channel = GetCurrentChannel();
    return IsDigitalChannel(channel->Major, channel->Minor);
}

Kit::String Wrapper::GetCurrentAudioService()
{
    const Kit::String name = LanguageFromVELK(GetAudioServiceLang(GetCurrentAudioIndex()));
    if (!name.IsEmpty())
        return name;
    return Kit::String(Strings::SID_AUDIO.Get(Kit::GetLanguage()));
}

Kit::String Wrapper::GetAutoAudioName()
{
    if (GetOSDLock())
        return {};
    if (!IsTunerSource())
        return Kit::String(Strings::SID_NOT_AVAILABLE.Get(Kit::GetLanguage()));
    if (IsOnDigitalChannel())
        return GetCurrentAudioService();
    const int32_t mode = GetPreferAudioDecodeMode();
    if (mode < 0 || mode >= AnalogueAudioModeCount)
        return {};
    return AnalogueAudioModes[mode];
}

void Wrapper::AutoAudioSwitch()
{
    if (GetOSDLock() || !IsTunerSource())
        return;
    if (!IsOnDigitalChannel()) {
        // A mode outside the three steps back to the first.
        const int64_t mode = GetPreferAudioDecodeMode();
        SetPreferAudioDecodeMode(mode >= 0 ? static_cast<int32_t>((mode + 1) % AnalogueAudioModeCount) : 0);
        return;
    }
    const int32_t count = HasAlternateAudio();
    if (count < 2)
        return;
    // An index the middleware reports outside its services steps to the first.
    const int64_t index = GetCurrentAudioIndex();
    SetAudioService(index >= 0 ? static_cast<int32_t>((index + 1) % count) : 0);
}

CurrentAudioServiceInfo* Wrapper::GetCurrentAudioServiceInfo(int32_t window)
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
