#include "platform/velk/VelkRecorder.h"

#include "kit/system/Paths.h"
#include "kit/system/SafeFile.h"
#include "platform/db/Db.h"
#include "platform/db/Guide.h"
#include "platform/sim/LineUp.h"
#include "platform/sim/SampleMedia.h"
#include "platform/sim/Simulation.h"
#include "platform/velk/Recorder.h"
#include "platform/velk/Settings.h"

#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <vector>

// The USB disk a new simulated set finds plugged in: its folder, with the
// recordings and timers of data/recordings.txt.

namespace {

using namespace Velk;

constexpr int64_t kDay = 86400;

std::string StationOf(int32_t major, int32_t minor)
{
    std::lock_guard lock(Tv().Lock());
    const auto* channel = Tv().FindChannel(major, minor);
    return channel ? channel->Name : "---";
}

// recording DAYS_AGO HH:MM MINUTES MAJOR MINOR "TITLE" "DESCRIPTION"
bool SeedRecording(const std::vector<std::string>& w, int64_t today)
{
    int32_t daysAgo = 0, minute = 0, minutes = 0, major = 0, minor = 0;
    if (w.size() != 8 || !Sim::DataNumber(w[1], daysAgo) || !Sim::DataTimeOfDay(w[2], minute) ||
        !Sim::DataNumber(w[3], minutes) || minutes <= 0 || !Sim::DataNumber(w[4], major) ||
        !Sim::DataNumber(w[5], minor))
        return false;
    const int64_t start = today - daysAgo * kDay + minute * 60;
    // The rating and captions of the show the guide had on air then.
    const Sim::Guide::ShowFacts show = Sim::Guide::FactsAt(major, minor, start);
    Sim::Database::Statement insert(Database(),
                                    "INSERT INTO recorded (major, minor, tuner, start, stop, duration, station, "
                                    "title, description, rating, captions, path, status) VALUES (?, ?, 0, ?, ?, ?, "
                                    "?, ?, ?, ?, ?, '', 19)");
    if (!insert.Bind(major)
             .Bind(minor)
             .Bind(start)
             .Bind(start + minutes * 60)
             .Bind(minutes * 60)
             .Bind(StationOf(major, minor))
             .Bind(w[6])
             .Bind(w[7])
             .Bind(RatingColumn(show.Rating))
             .Bind(show.Captions ? 1 : 0)
             .Execute())
        return false;
    const int64_t id = Database().LastInsertId();
    const std::string path = RecordingFile(id);
    Sim::Database::Statement update(Database(), "UPDATE recorded SET path = ? WHERE id = ?");
    update.Bind(path).Bind(id).Execute();
    std::ofstream(Kit::ResolvePath(path), std::ios::binary) << "simulated transport stream\n";
    std::ofstream(Kit::ResolvePath(IndexFile(path)), std::ios::binary) << "simulated index\n";
    return true;
}

// The day mask the timer screens write for a repeat type.
int32_t DaysOf(int32_t timesType, int32_t weekday)
{
    switch (timesType) {
    case 1:
        return 0x7F;
    case 2:
        return 0x3E;
    case 3:
        return 0x41;
    default:
        return 1 << weekday;
    }
}

// schedule TIMER_ID DAYS_AHEAD HH:MM MINUTES MAJOR MINOR TIMES_TYPE "TITLE"
bool SeedSchedule(const std::vector<std::string>& w, int64_t today)
{
    int32_t id = 0, daysAhead = 0, minute = 0, minutes = 0, major = 0, minor = 0, timesType = 0;
    if (w.size() != 9 || !Sim::DataNumber(w[1], id) || id < 1 || id >= VELK_NUM_TIMERS ||
        !Sim::DataNumber(w[2], daysAhead) || !Sim::DataTimeOfDay(w[3], minute) || !Sim::DataNumber(w[4], minutes) ||
        !Sim::DataNumber(w[5], major) || !Sim::DataNumber(w[6], minor) || !Sim::DataNumber(w[7], timesType))
        return false;
    VelkTimerRecord timer {};
    timer.Enabled = 1;
    timer.Start = BrokenTime(today + daysAhead * kDay + minute * 60);
    timer.Duration = minutes * 60;
    timer.DaysOfWeek = DaysOf(timesType, timer.Start.WeekDay);
    timer.Major = major;
    timer.Minor = minor;
    timer.TimesType = timesType;
    timer.SourceType = 1;
    if (VELK_SetTimer(id, timer) != VELK_OK)
        return false;
    DbScheduleRecord entry {};
    entry.TimerId = id;
    entry.Enabled = 1;
    // The tm layout is the timer's start time, then two words left 0.
    std::memcpy(entry.StartTm, &timer.Start, sizeof timer.Start);
    entry.Duration = timer.Duration;
    entry.DaysOfWeek = timer.DaysOfWeek;
    entry.ChannelMajor = major;
    entry.ChannelMinor = minor;
    entry.TimesType = timesType;
    entry.SourceType = 1;
    return DB_Insert_Scheduled_Data(entry, 0, 0, StationOf(major, minor).c_str(), w[8].c_str(), "---") == DB_OK &&
           DB_CheckOut_Timer(id) == DB_OK;
}

// label "NAME": the disk's volume label, the name the media layer shows.
bool LabelDisk(const std::vector<std::string>& w, const std::string& folder)
{
    if (w.size() != 2 || w[1].empty())
        return false;
    // Written as the set writes its own files: whatever stands at the name
    // (a FIFO that would hold the open for good, a link) is replaced, never
    // opened.
    const std::string label = folder + Sim::VolumeLabelSuffix;
    // The line was understood even when the disk goes without its name.
    if (!Kit::ReplaceFile(label, w[1] + "\n", ".tmp"))
        std::fprintf(stderr, "sim: cannot write the disk's label %s\n", label.c_str());
    return true;
}

}  // namespace

namespace Velk {

void PlugInUsbDisk()
{
    struct stat info {};
    const std::string folder = Kit::ResolvePath(kUsbMount);
    if (lstat(folder.c_str(), &info) == 0)
        return;  // plugged in before: it keeps what it holds
    Kit::MakeDirectories(folder);
    // The stick's name first: the media layer may list the stick as soon as
    // its folder is there.
    const std::string path = Sim::DataDirectory() + "/recordings.txt";
    std::vector<std::vector<std::string>> lines;
    {
        std::string text;
        Sim::ReadDataFile(path, text);
        std::istringstream file(text);
        for (std::string line; std::getline(file, line);)
            lines.push_back(Sim::DataWords(line));
    }
    for (size_t n = 0; n < lines.size(); ++n)
        if (!lines[n].empty() && lines[n][0] == "label" && !LabelDisk(lines[n], folder))
            std::fprintf(stderr, "sim: %s line %zu not understood\n", path.c_str(), n + 1);
    // The sample media come along: copied from the data folder, or written
    // afresh when the build has not made them there.
    const std::string media = Sim::DataDirectory() + "/media";
    if (lstat(media.c_str(), &info) == 0 ? !Sim::CopyTree(media, folder) : !Sim::WriteSampleMedia(folder))
        std::fprintf(stderr, "sim: the sample media could not be put on %s\n", folder.c_str());
    // The home network's media servers share the same sample media.
    const std::vector<Sim::MediaServerInfo> servers = [] {
        std::lock_guard lock(Tv().Lock());
        return Tv().MediaServers();
    }();
    for (const Sim::MediaServerInfo& server : servers) {
        const std::string shared = Kit::ResolvePath("/" + server.Folder);
        if (lstat(shared.c_str(), &info) == 0)
            continue;
        Kit::MakeDirectories(shared);
        if (lstat(media.c_str(), &info) == 0 ? !Sim::CopyTree(media, shared) : !Sim::WriteSampleMedia(shared))
            std::fprintf(stderr, "sim: the sample media could not be put on %s\n", shared.c_str());
    }
    const int64_t now = Tv().LocalSeconds();
    const int64_t today = now - ((now % kDay) + kDay) % kDay;
    // One transaction for the whole file: one each would wait for the disk
    // to sync two dozen times while the new set starts.
    Database().Transaction([&] {
        for (size_t n = 0; n < lines.size(); ++n) {
            const auto& words = lines[n];
            if (words.empty() || words[0][0] == '#' || words[0] == "label")
                continue;
            const bool ok = words[0] == "recording"  ? SeedRecording(words, today)
                            : words[0] == "schedule" ? SeedSchedule(words, today)
                                                     : false;
            if (!ok)
                std::fprintf(stderr, "sim: %s line %zu not understood\n", path.c_str(), n + 1);
        }
        return true;
    });
    // Told once, when the disk holds all it comes with: a disk of ten
    // thousand recordings is counted once, not once each.
    UsbDiskChanged();
}

}  // namespace Velk
