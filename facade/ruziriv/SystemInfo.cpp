/*
 * Builds the rows of a system information list and fills their values from the middleware, the
 * event agent and the settings object. A fixed table gives each row its caption and type, and its
 * index is the item number that the loaders write to. The constructor makes the rows, Initialize
 * places them in the displayed items, and Refresh runs the loaders one after another. Items and
 * Rows refer to the same row objects, so a loader only has to set a value through Rows. Readings
 * that fail are replaced by a dash, zero, empty or default text, so that an earlier signal's value
 * does not linger.
 */
#include "facade/ruziriv/SystemInfo.h"

#include "facade/ruziriv/EventAgent.h"
#include "facade/ruziriv/QueryRecords.h"
#include "facade/ruziriv/Wrapper.h"
#include "facade/wrapper/AnsiText.h"
#include "platform/velk/Velk.h"
#include "resources/strings/Strings.h"

#include <cstdio>
#include <optional>
#include <span>

namespace RuziRiv {

namespace {

using Row = ListForm::SystemInfoCourier;
using Text = const Resources::StringConstant*;

// Row types: a heading, or a caption with its value.
constexpr int32_t Heading = 0;
// ReInit treats any type above 0 as a value row when it decorates captions, so a new heading type
// must not be positive.
constexpr int32_t ValueRow = 1;

// The rows in display order: a caption from the Strings unit or a fixed one.
// Item 4 is the blank separator, shown again at 16, 24, 30 and 40.
struct RowSpec {
    // Caption wins when it is set; a row without one needs a non-null Fixed, even if that is only
    // the empty text of a separator.
    Text Caption;
    const char* Fixed;
    int32_t Type;
};
constexpr int32_t Blank = 4;
// The index in this table is the item number. Adding or moving a row shifts every later one, so
// the Item values, Blank and the separator numbers in Initialize have to change with it.
const RowSpec Rows[SystemInfo::RowCount] = {
    {&Strings::SystemInfoMiscellaneousInfo, nullptr, Heading},
    {&Strings::SystemInfoBuildVersion, nullptr, ValueRow},
    {&Strings::SystemInfoSystemTime, nullptr, ValueRow},
    {&Strings::SystemInfoTVMVer, nullptr, ValueRow},
    {nullptr, "", Heading},
    {&Strings::SystemInfoSourceChannelInfo, nullptr, Heading},
    {&Strings::SystemInfoSourceId, nullptr, ValueRow},
    {&Strings::SystemInfoSourceType, nullptr, ValueRow},
    {&Strings::SystemInfoSourceChannelStatus, nullptr, ValueRow},
    {&Strings::SystemInfoRFBand, nullptr, ValueRow},
    {&Strings::SystemInfoRFChannel, nullptr, ValueRow},
    {&Strings::SystemInfoFrequency, nullptr, ValueRow},
    {&Strings::SystemInfoSignalQuality, nullptr, ValueRow},
    {&Strings::SystemInfoVideoPID, nullptr, ValueRow},
    {&Strings::SystemInfoAudioPID, nullptr, ValueRow},
    {&Strings::SystemInfoPCRPID, nullptr, ValueRow},
    {nullptr, "", Heading},
    {&Strings::SystemInfoAudioVideoStreamInfo, nullptr, Heading},
    {&Strings::SystemInfoVideoResolution, nullptr, ValueRow},
    {&Strings::SystemInfoVideoScanRate, nullptr, ValueRow},
    {&Strings::SystemInfoVideoScanType, nullptr, ValueRow},
    {&Strings::SystemInfoAudioType, nullptr, ValueRow},
    {&Strings::SystemInfoAudioSampleRate, nullptr, ValueRow},
    {&Strings::SystemInfoVideo3DFormat, nullptr, ValueRow},
    {nullptr, "", Heading},
    {&Strings::SystemInfoVideoOutputInfo, nullptr, Heading},
    {nullptr, "Video Resolution", ValueRow},
    {nullptr, "Video Scan Rate", ValueRow},
    {nullptr, "Video Scan Type", ValueRow},
    {&Strings::SystemInfoVideoFormat, nullptr, ValueRow},
    {nullptr, "", Heading},
    {nullptr, "Network", Heading},
    {nullptr, "Connection Type", ValueRow},
    {nullptr, "IP Addr", ValueRow},
    {nullptr, "Default Gateway", ValueRow},
    {nullptr, "SubnetMask", ValueRow},
    {nullptr, "PrefDNS", ValueRow},
    {nullptr, "AltDNS", ValueRow},
    {nullptr, "RJ45 MAC", ValueRow},
    {nullptr, "WLAN MAC", ValueRow},
    {nullptr, "", Heading},
    {nullptr, "USB Info", Heading},
    {nullptr, "File System", ValueRow},
    {nullptr, "Total Space", ValueRow},
    {nullptr, "Free Space", ValueRow},
};

// Items of the value rows.
enum Item : int32_t {
    // Entries without a number count on from the one before, so each run must match a run of value
    // rows in the table.
    BuildVersion = 1,
    SystemTime = 2,
    TVMVersion = 3,
    // Jumps over the separator at 4 and the heading at 5; the run then goes up to PCRPID at 15.
    SourceId = 6,
    SourceType,
    ChannelStatus,
    RFBand,
    RFChannel,
    Frequency,
    SignalQuality,
    VideoPID,
    AudioPID,
    PCRPID,
    // Jumps over the separator at 16 and the heading at 17.
    InputResolution = 18,
    InputScanRate,
    InputScanType,
    AudioType,
    AudioSampleRate,
    Video3DFormat,
    OutputResolution = 26,
    OutputScanRate,
    OutputScanType,
    OutputFormat,
    ConnectionType = 32,
    IPAddress,
    Gateway,
    SubnetMask,
    DNS1,
    DNS2,
    WiredMAC,
    WirelessMAC,
    FileSystem = 42,
    TotalSpace,
    FreeSpace,
};

// Indexed by the row that LoadChannelInfo works out, not by the source type itself: entries 7 and
// 8 belong to types 9 and 10.
const Text SourceTypes[] = {
    &Strings::SourceTypeData0, &Strings::SourceTypeData1, &Strings::SourceTypeData2,
    &Strings::SourceTypeData3, &Strings::SourceTypeData4, &Strings::SourceTypeData5,
    &Strings::SourceTypeData6, &Strings::SourceTypeData7, &Strings::SourceTypeData8,
};
// Entry 0 is the default, 1 to 6 are for a high digit of 0 and 7 to 12 for a high digit of 1;
// LoadChannelInfo computes the index.
const Text AcquiredStates[] = {
    &Strings::AcquiredStateData0,  &Strings::AcquiredStateData1,  &Strings::AcquiredStateData2,
    &Strings::AcquiredStateData3,  &Strings::AcquiredStateData4,  &Strings::AcquiredStateData5,
    &Strings::AcquiredStateData6,  &Strings::AcquiredStateData7,  &Strings::AcquiredStateData8,
    &Strings::AcquiredStateData9,  &Strings::AcquiredStateData10, &Strings::AcquiredStateData11,
    &Strings::AcquiredStateData12,
};
const Text ScanRates[] = {
    &Strings::VideoScanRate0,  &Strings::VideoScanRate1,  &Strings::VideoScanRate2,  &Strings::VideoScanRate3,
    &Strings::VideoScanRate4,  &Strings::VideoScanRate5,  &Strings::VideoScanRate6,  &Strings::VideoScanRate7,
    &Strings::VideoScanRate8,  &Strings::VideoScanRate9,  &Strings::VideoScanRate10, &Strings::VideoScanRate11,
    &Strings::VideoScanRate12, &Strings::VideoScanRate13, &Strings::VideoScanRate14,
};
const Text ScanTypes[] = {&Strings::VideoScanType0, &Strings::VideoScanType1, &Strings::VideoScanType2};
const Text AudioTypes[] = {
    &Strings::AudioType0, &Strings::AudioType1, &Strings::AudioType2,
    &Strings::AudioType3, &Strings::AudioType4, &Strings::AudioType5,
};
// Here the fallback for a value outside the table is the last entry, where the scan and audio type
// tables use entry 0.
const Text SampleRates[] = {
    &Strings::AudioSampleRate0,
    &Strings::AudioSampleRate1,
    &Strings::AudioSampleRate2,
    &Strings::AudioSampleRate3,
};
const Text VideoFormats[] = {
    &Strings::VideoFormat0, &Strings::VideoFormat1, &Strings::VideoFormat2,
    &Strings::VideoFormat3, &Strings::VideoFormat4, &Strings::VideoFormat5,
    &Strings::VideoFormat6, &Strings::VideoFormat7, &Strings::VideoFormat8,
};
const Text ThreeDimFormats[] = {
    &Strings::ThreeDimFormat0, &Strings::ThreeDimFormat1, &Strings::ThreeDimFormat2,
    &Strings::ThreeDimFormat3, &Strings::ThreeDimFormat4,
};

// The statuses of the main window that carry a stream.
constexpr int32_t StreamStatuses[] = {0, 4, 5, 0x10, 0x14, 0x17};
// Limits only the input's height: 1088 lines are shown as 1080. LoadOutput shows its height as
// read.
constexpr int32_t MaxShownHeight = 1080;

// The language is looked up at each call, so a value already stored in a row keeps its old
// language until its loader runs again. ReInit renews captions only.
Kit::String TextOf(Text text)
{
    return Kit::String(text->Get(Kit::GetLanguage()));
}

Kit::String Number(int32_t value)
{
    return Kit::String::FromInt(value);
}

// A value the middleware gave, or none.
using Reading = std::optional<int32_t>;

// A table's text for a reading: "-" when missing, the entry within the
// table, else "Unknown" (entry 0 of the table, or the stated fallback). A
// value outside the table never leaves the row showing an earlier signal.
Kit::String TableText(Reading value, std::span<const Text> table, Text unknown)
{
    // A missing reading and a reading of 0 are different: 0 is a valid index and shows the table's
    // first text.
    if (!value)
        return "-";
    // The lower bound matters because readings are signed. With the 15 scan rates, 14 is the last
    // value with its own text; 15 and -1 both get the fallback.
    if (*value >= 0 && *value < static_cast<int32_t>(table.size()))
        return TextOf(table[*value]);
    // LoadOutput passes null for the video format, so there an unlisted value looks the same as a
    // missing one.
    return unknown ? TextOf(unknown) : Kit::String("-");
}

Kit::String Resolution(Reading width, Reading height)
{
    // One missing side makes the whole text a dash; half a resolution is not shown.
    if (!width || !height)
        return "-";
    return Number(*width) + Kit::String(" x ") + Number(*height);
}

Kit::String Dotted(const uint8_t address[4])
{
    char text[20];
    std::snprintf(text, sizeof text, "%d.%d.%d.%d", address[0], address[1], address[2], address[3]);
    return Kit::String(text);
}

Kit::String TwoDigits(int32_t value)
{
    // Pads with a zero on the left, so 7 becomes 07.
    return Kit::String::FromInt(value, 2, u'0');
}

}  // namespace

SystemInfo::SystemInfo()
{
    // The qualified name means the table above; plain Rows is the member list here. Appending in
    // table order makes a row's position its item number.
    for (const RowSpec& spec : RuziRiv::Rows) {
        auto* row = Kit::New<Row>();
        row->Type = spec.Type;
        Rows.Append(row);
    }
    ReInit();
}

void SystemInfo::ReInit()
{
    // The captions in the menu language; once shown, a value row's caption
    // is indented and ends in ": ".
    for (int32_t index = 0; index < RowCount; ++index) {
        const RowSpec& spec = RuziRiv::Rows[index];
        Row* row = Rows.At(index);
        if (!row)
            continue;
        // Starts again from the table's text and not from the row's present caption, so repeated
        // calls do not add the indent and colon twice: "IP Addr" gives "  IP Addr: " each time.
        row->Caption = spec.Caption ? TextOf(spec.Caption) : Kit::String(spec.Fixed);
        if (Initialized && row->Type > 0)
            row->Caption = Kit::String("  ") + row->Caption + Kit::String(": ");
    }
}

// LoadChannelInfo, LoadUSBInfo and LoadMisc check the result for null and do without the settings
// object then.
Wrapper* SystemInfo::Owner()
{
    return Kit::Cast<Wrapper>(Settings.Get());
}

void SystemInfo::Initialize()
{
    if (Initialized)
        return;
    // Must be set before the ReInit call below, which adds the indent and colon only when it is
    // true. It also makes a second call do nothing.
    Initialized = true;
    for (int32_t item = 0; item < RowCount; ++item) {
        const bool blank = item == 16 || item == 24 || item == 30 || item == 40;
        // The four later separators all show the row object of item 4, so a change to that row
        // appears in five places. Rows 16, 24, 30 and 40 are made but not put into the items.
        Items.Set(item, Rows.At(blank ? Blank : item));
    }
    Count = RowCount;
    Kit::Trace("Items: ", Count);
    ReInit();
}

// The loaders write to separate rows and pass nothing to one another, so one that stops early does
// not hold up the rest.
void SystemInfo::Refresh()
{
    LoadChannelInfo();
    LoadAVStream();
    LoadOutput();
    LoadNetworkInfo();
    LoadUSBInfo();
    LoadMisc();
}

// Writes through Rows, where the item number is the index; an item without a row is ignored.
void SystemInfo::SetValue(int32_t item, const Kit::String& value)
{
    if (Row* row = Rows.At(item))
        row->Value = value;
}

// Asks the event agent anew at each call, so the channel and stream sections of one Refresh may
// work from different statuses.
int32_t SystemInfo::AcquiredStatus()
{
    const int32_t status = MainApp::EventAgent.Get()->GetMainWindowAcquiredStatus();
    Kit::Trace("get acquired status: ", status);
    return status;
}

void SystemInfo::LoadChannelInfo()
{
    Wrapper* settings = Owner();
    if (!settings)
        return;
    const int32_t source = settings->GetCurrentSource(0);
    const int32_t type = settings->GetSourceType(source);
    // Only these two types have channel data to read. For the others the channel number, quality
    // and PIDs stay 0 and the frequency stays missing, which shows as a dash.
    const bool tuner = type == 1 || type == 12;
    int32_t rfChannel = 0;
    Reading frequency;
    int32_t quality = 0;
    int32_t pids[3] = {0, 0, 0};  // video, audio, PCR
    int32_t medium = 0;
    if (tuner) {
        VelkCurrentChannelInfo info {};
        if (VELK_GetCurrentChannelInfo(0, &info) == VELK_OK) {
            rfChannel = info.Physical;
            frequency = info.Frequency;
            quality = info.SignalQuality;
            // Kind 1 has video and audio, 2 audio only and 3 video only; all three have a PCR. A
            // PID that does not belong to the kind is shown as 0, so kind 2 shows a video PID of
            // 0.
            const bool video = info.ServiceKind == 1 || info.ServiceKind == 3;
            const bool audio = info.ServiceKind == 1 || info.ServiceKind == 2;
            const bool pcr = info.ServiceKind >= 1 && info.ServiceKind <= 3;
            pids[0] = video ? info.VideoPid : 0;
            pids[1] = audio ? info.AudioPid : 0;
            pids[2] = pcr ? info.PcrPid : 0;
        }
        // A failed call counts as medium 0, which the band row below shows as antenna.
        if (VELK_GetMedium(&medium) != VELK_OK)
            medium = 0;
    }
    // The source index counts from 0 and is shown from 1.
    SetValue(SourceId, Number(source + 1));
    // Types 0 to 6 are their own row, 9 and 10 close the gap to rows 7 and 8, and everything else
    // takes row 1. Tuner type 12 therefore gets the same text as type 1.
    const int32_t typeRow = type >= 0 && type <= 6 ? type : type == 9 ? 7 : type == 10 ? 8 : 1;
    SetValue(SourceType, TextOf(SourceTypes[typeRow]));

    const int32_t status = AcquiredStatus();
    const int32_t low = status & 0xF;
    const int32_t high = (status >> 4) & 0xF;
    // Stays in place for a status that neither test below accepts, such as 0x17, whose low digit
    // is 7.
    Text state = &Strings::AcquiredStateData0;
    // The two hex digits select the text: 0x14 has low 4 and high 1, giving entry 4 + 1 + 6 = 11.
    // The limits of 5 and 1 keep the index between 1 and 12.
    if ((status & 0x80) == 0 && low <= 5 && high <= 1)
        state = AcquiredStates[low + 1 + 6 * high];
    else if (status == 6)
        state = &Strings::AcquiredStateData12;
    SetValue(ChannelStatus, TextOf(state));

    SetValue(RFBand, !tuner ? Kit::String("0") : TextOf(medium == 1 ? &Strings::SID_CABLE : &Strings::SID_ANTENNA));
    SetValue(RFChannel, Number(rfChannel));
    SetValue(Frequency, frequency ? Number(*frequency) : Kit::String("-"));
    SetValue(SignalQuality, Number(quality));
    SetValue(VideoPID, Number(pids[0]));
    SetValue(AudioPID, Number(pids[1]));
    SetValue(PCRPID, Number(pids[2]));
}

void SystemInfo::LoadAVStream()
{
    const int32_t status = AcquiredStatus();
    bool stream = false;
    // The whole status has to match; a status that only shares some bits with a listed one does
    // not count as a stream.
    for (int32_t s : StreamStatuses)
        stream = stream || s == status;
    // All start empty, so without a stream every row of this section is overwritten with a dash.
    Reading width, height, scanType, scanRate, format3D, audioType, sampleRate;
    if (stream) {
        VelkVideoContentInfo video {};
        if (VELK_GetVideoContentInfo(0, &video) == VELK_OK) {
            width = video.Width;
            height = video.Height < MaxShownHeight ? video.Height : MaxShownHeight;
            scanType = video.ScanType;
            scanRate = video.FrameRate;
            format3D = video.Format3D;
            std::printf("channel content: %dx%d, %d %d %d...\n", int(video.Width), int(video.Height),
                        int(video.ScanType), int(*scanRate), int(video.Format3D));
        }
        VelkAudioServiceInfo audio {};
        // Read apart from the video, so if one of the two calls fails the other's rows still get
        // their values.
        if (VELK_GetCurrentAudioServiceInfo(0, &audio) == VELK_OK) {
            audioType = audio.Type;
            sampleRate = audio.SampleRate;
            std::printf("audio service: %d  %d ...\n", int(audio.Type), int(audio.SampleRate));
        }
    }
    SetValue(InputResolution, Resolution(width, height));
    SetValue(InputScanRate, TableText(scanRate, ScanRates, &Strings::VideoScanRate0));
    SetValue(InputScanType, TableText(scanType, ScanTypes, &Strings::VideoScanType0));
    SetValue(AudioType, TableText(audioType, AudioTypes, &Strings::AudioType0));
    SetValue(AudioSampleRate, TableText(sampleRate, SampleRates, &Strings::AudioSampleRate3));
    SetValue(Video3DFormat, TableText(format3D, ThreeDimFormats, &Strings::ThreeDimFormat0));
}

void SystemInfo::LoadOutput()
{
    VelkVideoOutputProps props {};
    Reading width, height, scanRate, scanType, format;
    // On failure the readings stay empty and all four output rows show a dash.
    if (VELK_GetVideoOutputProps(0, &props) == VELK_OK) {
        width = props.Width;
        height = props.Height;
        scanRate = props.ScanRate;
        scanType = props.ScanType;
        format = props.Format;
    }
    SetValue(OutputResolution, Resolution(width, height));
    SetValue(OutputScanRate, TableText(scanRate, ScanRates, &Strings::VideoScanRate0));
    SetValue(OutputScanType, TableText(scanType, ScanTypes, &Strings::VideoScanType0));
    SetValue(OutputFormat, TableText(format, VideoFormats, nullptr));
}

void SystemInfo::LoadNetworkInfo()
{
    // Index 0 is the wired device and 1 the wireless one; a device whose state cannot be read
    // counts as inactive.
    bool active[2] = {false, false};
    for (int32_t device = 0; device < 2; ++device) {
        uint8_t state = 0;
        if (VELK_LAN_GetDeviceState(device, &state) != VELK_OK)
            std::printf("\n VELK_LAN_GetDeviceState for Device %d returns error!\n", int(device));
        else
            active[device] = state != 0;
    }
    // Wired wins when both devices are active, and the address query below makes the same choice.
    SetValue(ConnectionType, active[0] ? "Wired" : active[1] ? "Wireless" : "Not Connected");

    VelkIfState config {};
    // Device 1 is also the one asked when neither is active, so the address rows then show what it
    // answers.
    if (const int32_t error = VELK_LAN_GetIFState(active[0] ? 0 : 1, &config); error == VELK_OK) {
        SetValue(IPAddress, Dotted(config.Address));
        SetValue(SubnetMask, Dotted(config.SubnetMask));
        SetValue(Gateway, Dotted(config.Gateway));
        SetValue(DNS1, Dotted(config.Dns1));
        SetValue(DNS2, Dotted(config.Dns2));
        Kit::Trace("ip=", Dotted(config.Address), "mask=", Dotted(config.SubnetMask),
                   "gateway=", Dotted(config.Gateway), "dns1=", Dotted(config.Dns1), "dns2=", Dotted(config.Dns2),
                   "dhcp=", config.Mode);
    } else {
        std::printf("VELK_LAN_GetIFState returns error %d\n", int(error));
        // Empties the address rows, so that the addresses of an earlier connection do not stay on
        // show.
        for (int32_t item : {IPAddress, SubnetMask, Gateway, DNS1, DNS2})
            SetValue(item, {});
    }
    // Both hardware addresses are read whether or not their device is active; one that cannot be
    // read leaves its row empty.
    for (int32_t device = 0; device < 2; ++device) {
        ::Wrapper::AnsiText<VELK_MAC_TEXT_SIZE> mac;
        const bool read = VELK_LAN_GetMacAddr(device, mac.Data()) == VELK_OK;
        SetValue(device == 0 ? WiredMAC : WirelessMAC, read ? mac.ToString() : Kit::String());
    }
}

void SystemInfo::LoadUSBInfo()
{
    Wrapper* settings = Owner();
    USBDiskStatus* status = settings ? settings->GetUSBDiskStatus() : nullptr;
    // True only with a status object, so the lines below may read through the pointer. Otherwise
    // the rows show the unknown text and 0MB.
    const bool mounted = status && status->Mounted;
    SetValue(FileSystem, mounted ? status->FileSystem : TextOf(&Strings::SID_UNKNOWN));
    SetValue(TotalSpace, Number(mounted ? status->TotalSpace : 0) + Kit::String("MB"));
    SetValue(FreeSpace, Number(mounted ? status->FreeSpace : 0) + Kit::String("MB"));
}

void SystemInfo::LoadMisc()
{
    ::Wrapper::AnsiText<VELK_TVM_TEXT_SIZE> tvm;
    // Needs no settings object, so it comes before the check that may end the method.
    SetValue(TVMVersion, VELK_GetTVMVersion(tvm.Data()) == VELK_OK ? tvm.ToString() : Kit::String());
    Wrapper* settings = Owner();
    if (!settings)
        return;
    Kit::String version = settings->GetFirmwareVersion();
    // Puts a lower-case product prefix in capitals and keeps the rest: "tavik-a1" becomes
    // "TAVIK-a1". Other spellings of the prefix stay as they are.
    if (version.Left(5) == Kit::String("tavik"))
        version = Kit::String("TAVIK") + version.Remove(0, 5);
    SetValue(BuildVersion, version);
    if (Structures::LocalTime* now = settings->GetCurrentTime()) {
        // Month counts from 0 and Year from 1900, as in the C library's tm: month 0, day 5, year
        // 100 is shown as 01/05/2000.
        SetValue(SystemTime, TwoDigits(now->Month + 1) + Kit::String("/") + TwoDigits(now->Day) + Kit::String("/") +
                                 Number(now->Year + 1900) + Kit::String(" ") + TwoDigits(now->Hour) + Kit::String(":") +
                                 TwoDigits(now->Minute) + Kit::String(":") + TwoDigits(now->Second));
    }
}

}  // namespace RuziRiv
