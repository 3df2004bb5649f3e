#include "platform/sim/Tv.h"

#include "kit/system/Paths.h"
#include "kit/system/SafeFile.h"
#include "platform/sim/Scheduler.h"

#include <algorithm>
#include <cstdio>
#include <sstream>

// The simulated set's kept settings: one line-based file of numbers and texts,
// read at power-up and rewritten whole once a burst of changes settles.

namespace Sim {

namespace {

// Far above what the file holds with the largest line-up the set takes.
constexpr size_t MaxSettingsFileSize = 64u << 20;

std::string Clean(std::string text)
{
    // The settings file is line based: no line breaks inside a value.
    std::replace(text.begin(), text.end(), '\n', ' ');
    std::replace(text.begin(), text.end(), '\r', ' ');
    return text;
}

}  // namespace

std::string Tv::SettingsPath() const
{
    return Kit::ResolvePath("/mnt/persistent/velk/settings.dat");
}

void Tv::LoadSettings()
{
    // Read so that nothing found at the name can hold the start: a FIFO, a
    // device or a link is refused, and the set starts with its defaults.
    const std::string path = SettingsPath();
    std::string text;
    switch (Kit::ReadRegularFile(path, MaxSettingsFileSize, text)) {
    case Kit::FileRead::Read:
        break;
    case Kit::FileRead::Missing:
        return;
    case Kit::FileRead::NotRegular:
        std::fprintf(stderr, "sim: %s is not a regular file; the set starts with its defaults\n", path.c_str());
        return;
    case Kit::FileRead::TooLarge:
        std::fprintf(stderr, "sim: %s is too large; the set starts with its defaults\n", path.c_str());
        return;
    case Kit::FileRead::Failed:
        std::fprintf(stderr, "sim: cannot read %s; the set starts with its defaults\n", path.c_str());
        return;
    }
    std::istringstream file(text);
    Loading_ = true;
    std::string line;
    while (std::getline(file, line)) {
        std::istringstream in(line);
        std::string kind;
        in >> kind;
        if (kind == "value") {
            std::string key;
            int32_t value = 0;
            if (in >> key >> value)
                Values_[key] = value;
        } else if (kind == "text") {
            std::string key, value;
            if (in >> key) {
                std::getline(in >> std::ws, value);
                Texts_[key] = value;
            }
        } else if (kind == "window") {
            int32_t w = 0;
            Window state;
            if (in >> w >> state.Source >> state.Major >> state.Minor >> state.Physical && (w == 0 || w == 1))
                Windows_[w] = state;
        } else if (kind == "channel") {
            int32_t medium = 0, major = 0, minor = 0, found = 0, locked = 0, hidden = 0;
            std::string rings, name;
            if (!(in >> medium >> major >> minor >> found >> locked >> hidden >> rings))
                continue;
            std::getline(in >> std::ws, name);
            for (auto& channel : Channels_) {
                if (channel.Medium != medium || channel.Major != major || channel.Minor != minor)
                    continue;
                channel.Found = found != 0;
                channel.Locked = locked != 0;
                channel.Hidden = hidden != 0;
                channel.Rings.clear();
                std::istringstream ringList(rings);
                std::string ring;
                while (std::getline(ringList, ring, ','))
                    if (!ring.empty() && ring != "-")
                        channel.Rings.insert(std::atoi(ring.c_str()));
                if (!name.empty())
                    channel.Name = name.substr(0, 39);
            }
        }
    }
    Loading_ = false;
}

bool Tv::SaveSettings() const
{
    // A cut power loses the write without the set noticing.
    if (Loading_ || WritesLeft_ == 0)
        return true;
    if (WritesLeft_ > 0)
        --WritesLeft_;
    const std::string path = SettingsPath();
    Kit::MakeDirectories(path.substr(0, path.rfind('/')));
    std::ostringstream file;
    for (const auto& [key, value] : Values_)
        file << "value " << key << ' ' << value << '\n';
    for (const auto& [key, value] : Texts_)
        file << "text " << key << ' ' << Clean(value) << '\n';
    for (int w = 0; w < 2; ++w)
        file << "window " << w << ' '
             << (w == 0 && Windows_[0].Source == TestPatternSource ? PatternBack_ : Windows_[w].Source) << ' '
             << Windows_[w].Major << ' ' << Windows_[w].Minor << ' ' << Windows_[w].Physical << '\n';
    for (const auto& channel : Channels_) {
        std::string rings;
        for (int32_t ring : channel.Rings) {
            if (!rings.empty())
                rings += ',';
            rings += std::to_string(ring);
        }
        file << "channel " << channel.Medium << ' ' << channel.Major << ' ' << channel.Minor << ' ' << channel.Found
             << ' ' << channel.Locked << ' ' << channel.Hidden << ' ' << (rings.empty() ? "-" : rings) << ' '
             << Clean(channel.Name) << '\n';
    }
    // Written as the settings store writes: a fresh temporary file, never
    // through a link, synced and renamed over the old one.
    if (!Kit::ReplaceFile(path, file.str(), ".new")) {
        std::fprintf(stderr, "sim: cannot write %s\n", path.c_str());
        return false;
    }
    return true;
}

int32_t Tv::Value(const std::string& key, int32_t fallback) const
{
    std::lock_guard lock(Lock_);
    auto found = Values_.find(key);
    return found == Values_.end() ? fallback : found->second;
}

bool Tv::SetValue(const std::string& key, int32_t value)
{
    return SetValues({{key, value}});
}

void Tv::LimitSettingsWrites(int writes)
{
    std::lock_guard lock(Lock_);
    if (writes >= 0)
        FlushSettings();
    WritesLeft_ = writes < 0 ? -1 : writes;
}

void Tv::SettingsChanged()
{
    if (Loading_)
        return;
    const int64_t now = Scheduler::Instance().NowMs();
    if (!Unwritten_) {
        Unwritten_ = true;
        UnwrittenSinceMs_ = now;
    }
    LastChangeMs_ = now;
    // One write waits on the time line for a whole burst: each change only
    // moves the moment it is due.
    if (!WriteScheduled_)
        ScheduleSettingsWrite(SettleMs);
}

void Tv::ScheduleSettingsWrite(int64_t delayMs)
{
    WriteScheduled_ = true;
    Scheduler::Instance().After(
        delayMs,
        [this] {
            std::lock_guard lock(Lock_);
            WriteScheduled_ = false;
            if (!Unwritten_)
                return;
            const int64_t now = Scheduler::Instance().NowMs();
            const int64_t due = std::min(LastChangeMs_ + SettleMs, UnwrittenSinceMs_ + LongestUnwrittenMs);
            if (now < due)
                ScheduleSettingsWrite(due - now);
            else
                WriteChangedSettings();
        },
        kSettingsWrite);
}

void Tv::WriteChangedSettings()
{
    if (!Unwritten_)
        return;
    Unwritten_ = false;
    if (SaveSettings()) {
        WrittenValues_ = Values_;
        WrittenTexts_ = Texts_;
        return;
    }
    // The file still holds what it held: so does the set, and the viewer,
    // who saw the changes made, is told that they were not kept.
    Values_ = WrittenValues_;
    Texts_ = WrittenTexts_;
    std::fprintf(stderr, "sim: the settings changed since the last write are taken back\n");
    Kit::TellLostWrite();
}

void Tv::FlushSettings()
{
    std::lock_guard lock(Lock_);
    if (!Unwritten_)
        return;
    Scheduler::Instance().Cancel(kSettingsWrite);
    WriteScheduled_ = false;
    WriteChangedSettings();
}

bool Tv::SetValues(const std::vector<std::pair<std::string, int32_t>>& values)
{
    std::lock_guard lock(Lock_);
    // A set whose storage takes no writes keeps its settings as they are.
    const bool refused = Kit::WriteFault() != 0;
    const std::map<std::string, int32_t> before = refused ? Values_ : std::map<std::string, int32_t> {};
    bool changed = false;
    for (const auto& [key, value] : values) {
        auto found = Values_.find(key);
        if (found != Values_.end() && found->second == value)
            continue;
        Values_[key] = value;
        changed = true;
    }
    if (!changed)
        return true;
    if (refused) {
        Values_ = before;
        return false;
    }
    SettingsChanged();
    return true;
}

std::string Tv::Text(const std::string& key, const std::string& fallback) const
{
    std::lock_guard lock(Lock_);
    auto found = Texts_.find(key);
    return found == Texts_.end() ? fallback : found->second;
}

bool Tv::SetText(const std::string& key, const std::string& value)
{
    std::lock_guard lock(Lock_);
    if (Kit::WriteFault() != 0)
        return false;
    Texts_[key] = Clean(value);
    SettingsChanged();
    return true;
}

void Tv::EraseValues(const std::function<bool(const std::string&)>& match)
{
    std::lock_guard lock(Lock_);
    const auto before = Values_.size() + Texts_.size();
    std::erase_if(Values_, [&match](const auto& entry) { return match(entry.first); });
    std::erase_if(Texts_, [&match](const auto& entry) { return match(entry.first); });
    if (Values_.size() + Texts_.size() != before)
        SettingsChanged();
}

int32_t Tv::RuntimeValue(const std::string& key, int32_t fallback) const
{
    std::lock_guard lock(Lock_);
    auto found = Runtime_.find(key);
    return found == Runtime_.end() ? fallback : found->second;
}

void Tv::SetRuntimeValue(const std::string& key, int32_t value)
{
    std::lock_guard lock(Lock_);
    Runtime_[key] = value;
}

}  // namespace Sim
