// Texts the banners and information forms show (time zone, resolution, PC
// timing, channel number, language names, acquire failures), the current
// channel's details and the caption services of the settings object.

#include "facade/ruziriv/WrapperDisplayTexts.h"

#include "core/events/MiddlewareEvents.h"
#include "facade/wrapper/AnsiText.h"
#include "facade/wrapper/MiddlewareWrites.h"
#include "platform/velk/VelkCaption.h"
#include "platform/velk/VelkChannel.h"
#include "resources/strings/Strings.h"

#include <cctype>
#include <cstddef>
#include <cstdio>
#include <iterator>
#include <string>

namespace RuziRiv {

namespace {

// Zone letters by the facade's TimeZone value.
constexpr const char* TimeZoneLetters[] = {"AK", "HA", "P", "M", "C", "E", "A", "N", "S"};

struct LanguageName {
    const char* Code;
    const char* Name;
};
// Codes stand in lower case because GetFullLangName lowers its input before comparing; a row with
// a capital would not match. The comparison takes the whole code, so "fra" or "deu" finds nothing
// and yields null.
constexpr LanguageName FullLanguageNames[] = {
    {"fre", "French"}, {"spa", "Spanish"}, {"eng", "English"}, {"ger", "German"}, {"ita", "Italian"}, {"dut", "Dutch"},
};

// Picture heights by the resolution they are shown as.
struct HeightBand {
    int32_t Low;
    int32_t High;
    const char* Name;
    bool AlwaysProgressive;
};
// Both ends of a band count, and there are gaps between them: 1088 lines read as "1080", while 600
// to 719 match nothing. No two bands overlap, so their order does not matter; keep that true when
// adding one.
constexpr HeightBand ResolutionBands[] = {
    {480, 549, "480", false},
    {550, 599, "576", false},
    {720, 799, "720", true},
    {1080, 1099, "1080", false},
};
constexpr int32_t ProgressiveScan = 2;

// The menu-language names of the middleware's language codes.
struct LanguageText {
    const char* Code;
    const Resources::StringConstant* Text;
};
constexpr LanguageText MenuLanguageNames[] = {
    {"fre", &Strings::Language2},
    {"spa", &Strings::Language3},
    {"eng", &Strings::Language1},
};

// Refresh rates of the PC timings by their index.
constexpr int32_t RefreshRates[] = {0, 23, 24, 25, 29, 30, 50, 56, 59, 60, 67, 70, 72, 75, 85};
// The main window's source has no signal.
constexpr int32_t SourceNoSignal = Events::VELK_EVENT_SOURCE_ACQUIRED::SOURCE_OK | 1;

// The notice shown for the status of an acquired event.
struct FailReason {
    int32_t Status;
    const Resources::StringConstant* Text;
};
// Several statuses may share a notice, as 2, 6 and 7 do, but each status has one row:
// GetFailReasonString takes the first match, so a second row for the same status would not be
// reached.
constexpr FailReason FailReasons[] = {
    {1, &Strings::SID_NO_SIGNAL_MSG},
    {17, &Strings::SID_NO_SIGNAL_MSG},
    {2, &Strings::SID_NO_CHANNELS_WARNING},
    {6, &Strings::SID_NO_CHANNELS_WARNING},
    {7, &Strings::SID_NO_CHANNELS_WARNING},
    {3, &Strings::SID_NO_VIDEO},
    {4, &Strings::SID_CH_BLOCKED},
    {5, &Strings::SID_RATING_OSD_MESG},
    {20, &Strings::SID_RATING_OSD_MESG},
    {18, &Strings::SID_UNSUPPORTED_VIDEO_SIGNAL},
    {19, &Strings::SID_UNSUPPORTED_VIDEO_SIGNAL},
    {23, &Strings::SID_INPUT_LOCK},
    {48, &Strings::SID_RE_TUNE},
};

// Asks for the menu language on each call. The tables above keep pointers to string constants for
// this, so a lookup gives the wording of the language set at that moment.
Kit::String InMenuLanguage(const Resources::StringConstant& text)
{
    return Kit::String(text.Get(Kit::GetLanguage()));
}

constexpr int32_t NoChannelMajor = -2;
// What a failed preferred-service query answers.
constexpr int32_t DefaultBasicCaptionService = 2;
// Already counted from 0, so it is returned without the subtraction a successful answer gets: 0
// here is the middleware's service 1, and the basic default of 2 is its service 3.
constexpr int32_t DefaultAdvancedCaptionService = 0;

}  // namespace

// ---- Display texts ----------------------------------------------------------------

Kit::String WrapperDisplayTexts::GetTimeZoneAbbrev()
{
    const int32_t zone = Facade_.OnGetTimeZone();
    if (zone < 0 || zone >= static_cast<int32_t>(std::size(TimeZoneLetters)))
        return {};
    // Only the answer 1 selects daylight time; other values count as standard time. Zone 5 gives
    // "EDT" with 1 and "EST" with 0.
    return Kit::String(TimeZoneLetters[zone]) + (Facade_.OnGetDaylightSavingTime() == 1 ? "DT" : "ST");
}

Kit::String WrapperDisplayTexts::GetResolutionString(Structures::VideoContentInfo* video)
{
    if (!video)
        return {};
    for (const HeightBand& band : ResolutionBands) {
        if (video->Height < band.Low || video->Height > band.High)
            continue;
        // The scan type matters only where the band leaves it open: height 1080 gives "1080p" with
        // scan type 2 and "1080i" with another, while 720 gives "720p" with either.
        const bool progressive = band.AlwaysProgressive || video->ScanType == ProgressiveScan;
        return Kit::String(band.Name) + (progressive ? "p" : "i");
    }
    return {};
}

Kit::String WrapperDisplayTexts::GetChannelNumberStr(bool isDigital, int32_t major, int32_t minor)
{
    if (major == NoChannelMajor)
        return "---";
    Kit::String text = Kit::String::FromInt(major);
    // A minor of 0 shows only on a digital channel: major 5 gives "5-0" there and "5" on an analog
    // one. A negative minor is left out on both.
    if (minor > 0 || (minor == 0 && isDigital))
        text = text + "-" + Kit::String::FromInt(minor);
    return text;
}

Kit::String WrapperDisplayTexts::GetFullLangName(const Kit::String& code)
{
    const Kit::String lower = code.Lower();
    for (const LanguageName& entry : FullLanguageNames)
        if (lower == Kit::String(entry.Code))
            return entry.Name;
    return {};
}

Kit::String WrapperDisplayTexts::LanguageFromVELK(const Kit::String& code)
{
    const Kit::String lower = code.Lower();
    for (const LanguageText& entry : MenuLanguageNames)
        if (lower == Kit::String(entry.Code))
            return InMenuLanguage(*entry.Text);
    // Tests the code as it came in, not the lowered copy: "ger" comes back unchanged and "GER"
    // gives null, although "ENG" would have matched above. The length check comes first so that an
    // empty code has no first character read.
    if (code.Length() > 0 && code.CharAt(0) >= u'a' && code.CharAt(0) <= u'z')
        return code;
    return {};
}

Kit::String WrapperDisplayTexts::GetVGAInfo(Structures::VideoContentInfo* video)
{
    Kit::String text;
    // The third flag of the record says the timing is valid; its seventh
    // word is the timing's index into the refresh rates.
    if (video && video->RecordFlag7 != 0) {
        const int32_t index = video->RecordWord10;
        // An index outside the table shows as 0 Hz instead of reading past its end; index 9 gives
        // 60.
        const int32_t hz =
            index >= 0 && index < static_cast<int32_t>(std::size(RefreshRates)) ? RefreshRates[index] : 0;
        char line[48];
        // The buffer holds the longest text even with 64-bit longs: two numbers of 20 characters,
        // the "x" and "/", a two-digit rate, "Hz" and the terminator make 47 bytes.
        std::snprintf(line, sizeof line, "%ldx%ld/%dHz", static_cast<long>(video->Width),
                      static_cast<long>(video->Height), hz);
        text = line;
    }
    // Stands last and outside the block above, so it replaces a timing already formatted and also
    // applies when `video` is null.
    if (MainWindowAcquiredStatus() == SourceNoSignal)
        text = "No Signal";
    return text;
}

Kit::String WrapperDisplayTexts::GetFailReasonString(int32_t status)
{
    for (const FailReason& reason : FailReasons)
        if (reason.Status == status)
            return InMenuLanguage(*reason.Text);
    return {};
}

// ---- The current channel ------------------------------------------------------------

CurrentChannelInfo* WrapperDisplayTexts::GetCurrentChannelDetailInfo()
{
    // Created before the checks, so a missing tuner window or a failed query still hands the
    // caller an object with its defaults, not null.
    auto* info = Kit::New<CurrentChannelInfo>();
    const int32_t window = Facade_.GetTunerWindow();
    if (window < 0)
        return info;
    VelkCurrentChannelInfo record {};
    if (VELK_GetCurrentChannelInfo(window, &record) != 0)
        return info;
    info->Digital = record.Digital;
    info->Captions = record.Captions;
    info->Locked = record.Locked;
    info->Hidden = record.Hidden;
    info->Scrambled = record.Scrambled;
    info->Cable = record.Cable;
    info->InRing = record.InRing;
    info->ChannelName = ::Wrapper::TextOfField(record.Name);
    info->ChannelMajor = record.Major;
    info->ChannelMinor = record.Minor;
    info->Physical = record.Physical;
    info->Frequency = record.Frequency;
    info->SignalQuality = record.SignalQuality;
    info->ServiceKind = record.ServiceKind;
    info->VideoPid = record.VideoPid;
    info->AudioPid = record.AudioPid;
    return info;
}

// ---- Caption services -----------------------------------------------------------------

ClosedCaptionService* WrapperDisplayTexts::GetCaptionService()
{
    auto* service = Kit::New<ClosedCaptionService>();
    // Starting from zeros, a query that writes nothing yields Digital 0 and Number -1 instead of
    // stray values.
    VelkCaptionService current {0, 0};
    VELK_GetCurrentCaptionService(Facade_.Window, &current);
    service->Digital = static_cast<uint8_t>(current.Type);
    service->Number = current.Number - 1;
    return service;
}

void WrapperDisplayTexts::SetCaptionService(ClosedCaptionService* service)
{
    // Both refusals come before BackupCCState, so no backup is left without its RecoverCCState.
    // Keep later checks above that call too.
    if (Facade_.GetOSDLock() || !service)
        return;
    Facade_.BackupCCState();
    VELK_SetCaptionService(Facade_.Window, service->Digital, service->Number + 1);
    Facade_.RecoverCCState();
}

int32_t WrapperDisplayTexts::GetBasicCaptionService()
{
    int32_t service = 0;
    return VELK_GetPreferredBasicCaptionService(&service) == 0 ? service - 1 : DefaultBasicCaptionService;
}

int32_t WrapperDisplayTexts::GetAdvanceCaptionService()
{
    int32_t service = 0;
    return VELK_GetPreferredAdvancedCaptionService(&service) == 0 ? service - 1 : DefaultAdvancedCaptionService;
}

void WrapperDisplayTexts::SetBasicCaptionService(int32_t number)
{
    SetPreferredCaptionService("Set basic cc num", number, VELK_SetPreferredBasicCaptionService);
}

void WrapperDisplayTexts::SetAdvanceCaptionService(int32_t number)
{
    SetPreferredCaptionService("Set advanced cc num", number, VELK_SetPreferredAdvancedCaptionService);
}

// The one path of both preferred-service setters, which differ only in the trace text and the VELK
// function passed as `set`. The trace shows the number counted from 0 and `set` gets one more: 2
// is traced, 3 is sent.
void WrapperDisplayTexts::SetPreferredCaptionService(const char* trace, int32_t number, int32_t (*set)(int32_t))
{
    if (Facade_.GetOSDLock())
        return;
    Kit::Trace(trace, number);
    Facade_.BackupCCState();
    set(number + 1);
    Facade_.RecoverCCState();
}

}  // namespace RuziRiv
