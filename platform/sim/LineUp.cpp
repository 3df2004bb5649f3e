/*
 * Turns line-up text into lists of channels, shows, inputs, wireless access points and media
 * servers, and turns a show's ratings into numeric codes. Each line is split into words, its first
 * word picks the kind of record, and the record is filled and checked in a local object. It joins
 * its list only when the whole line was good; a bad line is reported and skipped, and reading goes
 * on. The word, number and time readers leave the caller's value untouched when they refuse a
 * word.
 */
#include "platform/sim/LineUp.h"

#include "kit/system/SafeFile.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <sstream>

namespace Sim {

// A missing file is an ordinary case and fails silently; the other failures say why on stderr, so
// the caller need not report them again.
bool ReadDataFile(const std::string& path, std::string& text)
{
    // Far above the largest line-up or guide the set is given.
    constexpr size_t MaxDataFileSize = 256u << 20;
    switch (Kit::ReadRegularFile(path, MaxDataFileSize, text)) {
    case Kit::FileRead::Read:
        return true;
    case Kit::FileRead::Missing:
        return false;
    case Kit::FileRead::NotRegular:
        std::fprintf(stderr, "sim: %s is not a regular file; it is not read\n", path.c_str());
        return false;
    case Kit::FileRead::TooLarge:
        std::fprintf(stderr, "sim: %s is too large; it is not read\n", path.c_str());
        return false;
    case Kit::FileRead::Failed:
        std::fprintf(stderr, "sim: cannot read %s\n", path.c_str());
        return false;
    }
    return false;
}

// Splits at blanks, tabs and carriage returns, so lines with CRLF endings read the same. A word
// that starts with a quote runs to the next quote and may hold blanks or be empty; there is no
// escape for a quote inside it. A quote in the middle of a bare word is an ordinary character.
std::vector<std::string> DataWords(const std::string& line)
{
    std::vector<std::string> words;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r'))
            ++i;
        if (i >= line.size())
            break;
        std::string word;
        if (line[i] == '"') {
            ++i;
            while (i < line.size() && line[i] != '"')
                word += line[i++];
            // Steps over the closing quote. When that is missing, the word runs to the end of the
            // line and the index ends one past it, which the "less than" tests of the loops allow
            // for.
            ++i;
        } else {
            while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r')
                word += line[i++];
        }
        words.push_back(word);
    }
    return words;
}

// Takes a whole decimal word from -1000000 to 1000000. "12x" is refused because parsing stops
// before the end, and a number too large for long is refused because strtol then returns a limit
// outside the range.
bool DataNumber(const std::string& word, int32_t& value)
{
    if (word.empty())
        return false;
    char* end = nullptr;
    const long parsed = std::strtol(word.c_str(), &end, 10);
    if (*end != '\0' || parsed < -1000000 || parsed > 1000000)
        return false;
    value = static_cast<int32_t>(parsed);
    return true;
}

bool DataTimeOfDay(const std::string& word, int32_t& minute)
{
    int hours = 0, minutes = 0;
    char colon = 0;
    std::istringstream in(word);
    if (!(in >> hours >> colon >> minutes) || colon != ':' || hours < 0 || hours > 23 || minutes < 0 || minutes > 59)
        return false;
    // Minutes since midnight: "07:30" gives 7 * 60 + 30 = 450, and the latest time, "23:59", gives
    // 1439.
    minute = hours * 60 + minutes;
    return true;
}

// The level is the position in the table, from 0 for no rating to 6 for TV-MA. An unknown name
// also gives 0, so a caller that must tell the two apart checks for "-" first, as ParseTvRating
// does. UsRatingCode indexes its own table by this level, so both must keep the same order and
// length.
int32_t TvRatingLevel(const std::string& rating)
{
    static const char* const levels[] = {"-", "TV-Y", "TV-Y7", "TV-G", "TV-PG", "TV-14", "TV-MA"};
    for (int32_t i = 0; i < 7; ++i)
        if (rating == levels[i])
            return i;
    return 0;
}

namespace {

// "TV-14-D-L": the TV rating and its content letters; false for a word that
// is not one.
bool ParseTvRating(const std::string& word, ShowInfo& show)
{
    // No rating is valid and leaves the show's rating empty.
    if (word == "-")
        return true;
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(word);
    while (std::getline(in, part, '-'))
        parts.push_back(part);
    if (parts.size() < 2 || parts[0] != "TV")
        return false;
    // The dash that the split removed is put back: "TV-14-D-L" splits into TV, 14, D and L, the
    // rating becomes "TV-14" at level 5, and D and L are then checked as content letters. On
    // failure the show may be partly filled, so the caller must drop it.
    show.Rating = "TV-" + parts[1];
    const int32_t level = TvRatingLevel(show.Rating);
    if (level == 0)
        return false;
    for (size_t i = 2; i < parts.size(); ++i) {
        const std::string& letter = parts[i];
        // Fantasy violence belongs to TV-Y7; the other letters to the age
        // ratings TV-PG to TV-MA.
        const bool fantasy = letter == "FV" && level == 2;
        const bool age = (letter == "D" || letter == "L" || letter == "S" || letter == "V") && level >= 4;
        if (!fantasy && !age)
            return false;
        show.Content.push_back(letter);
    }
    return true;
}

struct NamedCode {
    const char* Name;
    int32_t Code;
};
// No entry may use code 0, because CodeOf returns 0 for a name it does not find and Parse refuses
// a rating on that ground.
constexpr NamedCode MovieCodes[] = {{"G", 2}, {"PG", 3}, {"PG-13", 4}, {"R", 5}, {"NC-17", 6}, {"X", 7}, {"NR", 8}};
constexpr NamedCode CanadianCodes[] = {
    {"en:E", 1},      {"en:C", 2},      {"en:C8+", 3},    {"en:G", 4},    {"en:PG", 5},
    {"en:14+", 6},    {"en:18+", 7},    {"fr:E", 0x10},   {"fr:G", 0x20}, {"fr:8+", 0x30},
    {"fr:13+", 0x40}, {"fr:16+", 0x50}, {"fr:18+", 0x60},
};

int32_t CodeOf(const std::string& name, const NamedCode* begin, const NamedCode* end)
{
    for (const NamedCode* entry = begin; entry != end; ++entry)
        if (name == entry->Name)
            return entry->Code;
    return 0;
}

}  // namespace

// Builds the code by OR-ing three parts that share no bits: the TV level, one bit for each content
// letter, and the movie code in the lowest four bits. TV-14 with D and L and the movie rating R
// gives 0x40000000 | 0x1000000 | 0x100000 | 5 = 0x41100005. A show without a movie rating adds 0.
int32_t UsRatingCode(const ShowInfo& show)
{
    static const int32_t tv[] = {0x10000000, 0x100, 0x200, 0x20000000, 0x30000000, 0x40000000, 0x50000000};
    int32_t code = tv[TvRatingLevel(show.Rating.empty() ? "-" : show.Rating)];
    for (const std::string& letter : show.Content) {
        if (letter == "FV")
            code |= 0x10;
        else if (letter == "D")
            code |= 1 << 24;
        else if (letter == "L")
            code |= 1 << 20;
        else if (letter == "S")
            code |= 1 << 16;
        else if (letter == "V")
            code |= 1 << 12;
    }
    return code | CodeOf(show.Movie, std::begin(MovieCodes), std::end(MovieCodes));
}

int32_t CanadianRatingCode(const ShowInfo& show)
{
    return CodeOf(show.Canadian, std::begin(CanadianCodes), std::end(CanadianCodes));
}

// False means the file could not be read, and the lists are then unchanged. True does not mean
// that every line was understood.
bool LineUp::Load(const std::string& path)
{
    std::string text;
    if (!ReadDataFile(path, text))
        return false;
    Parse(text, path);
    return true;
}

// Adds to the lists without clearing them, so a second call extends the line-up. The origin is
// used only in messages.
void LineUp::Parse(const std::string& text, const std::string& origin)
{
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        // Blank and comment lines count too, so the number in a message matches the file.
        ++number;
        const auto words = DataWords(line);
        if (words.empty() || words[0][0] == '#')
            continue;
        // Stays false for an unknown first word or too few words, so those lines are reported like
        // any other bad one.
        bool good = false;
        if (words[0] == "channel" && words.size() >= 6) {
            ChannelInfo channel;
            good = (words[1] == "air" || words[1] == "cable") && DataNumber(words[2], channel.Major) &&
                   DataNumber(words[3], channel.Minor) && DataNumber(words[4], channel.Physical) && channel.Major > 0 &&
                   channel.Minor >= 0;
            channel.Medium = words[1] == "cable" ? 1 : 0;
            channel.Name = words[5].substr(0, 39);
            for (size_t i = 6; good && i < words.size(); ++i) {
                const auto equals = words[i].find('=');
                int32_t value = 0;
                // The test for a missing "=" must come first: npos + 1 wraps to 0, and the whole
                // word would be parsed as the value.
                if (equals == std::string::npos || !DataNumber(words[i].substr(equals + 1), value)) {
                    good = false;
                    break;
                }
                const std::string name = words[i].substr(0, equals);
                // A strength out of range is pulled to the nearest limit, 150 becoming 100, while
                // a region outside 1 to 255 falls through to the last branch and spoils the line.
                if (name == "logo")
                    channel.Logo = value;
                else if (name == "strength")
                    channel.Strength = std::clamp(value, 0, 100);
                else if (name == "captions")
                    channel.Captions = value != 0;
                else if (name == "region" && value > 0 && value < 256)
                    channel.RatingRegion = value;
                else
                    good = false;
            }
            if (good)
                Channels.push_back(channel);
        } else if (words[0] == "show" && words.size() >= 9) {
            ShowInfo show;
            // The checks stop at the first failure. A show lasts 1 to 1440 minutes, one day at
            // most.
            good = DataNumber(words[1], show.Major) && DataNumber(words[2], show.Minor) &&
                   DataTimeOfDay(words[3], show.StartMinute) && DataNumber(words[4], show.Duration) &&
                   show.Duration > 0 && show.Duration <= 1440;
            good = good && ParseTvRating(words[5], show);
            show.Theme = words[6];
            show.Title = words[7].substr(0, 63);
            show.Description = words[8].substr(0, 255);
            // Optional ratings after the texts: movie=R, canada=en:PG, rrt=N.
            for (size_t i = 9; good && i < words.size(); ++i) {
                const size_t equals = words[i].find('=');
                // Without "=" the name is the whole word and the value is empty, which all three
                // ratings refuse, so a bare "movie" spoils the line.
                const std::string name = words[i].substr(0, equals);
                const std::string value = equals == std::string::npos ? "" : words[i].substr(equals + 1);
                if (name == "movie" && CodeOf(value, std::begin(MovieCodes), std::end(MovieCodes)) != 0)
                    show.Movie = value;
                else if (name == "canada" && CodeOf(value, std::begin(CanadianCodes), std::end(CanadianCodes)) != 0)
                    show.Canadian = value;
                else if (name == "rrt" && DataNumber(value, show.RrtLevel) && show.RrtLevel >= 0)
                    continue;
                else
                    good = false;
            }
            if (good)
                Shows.push_back(show);
        } else if (words[0] == "input" && words.size() >= 3) {
            InputInfo input;
            int32_t signal = 0;
            good = DataNumber(words[1], input.Source) && input.Source >= 0 && input.Source < 30 &&
                   DataNumber(words[2], signal);
            input.Signal = signal != 0;
            // The device name is optional but must come directly after the signal. Both "input 15
            // 1 Player 3d=2" and "input 15 1 3d=2" are good; a name after the 3d word is refused.
            for (size_t i = 3; i < words.size() && good; ++i) {
                if (words[i].starts_with("3d="))
                    good = DataNumber(words[i].substr(3), input.Format3D) && input.Format3D >= 1 &&
                           input.Format3D <= 4;
                else if (i == 3)
                    input.Device = words[3].substr(0, 31);
                else
                    good = false;
            }
            if (good)
                Inputs.push_back(input);
        } else if (words[0] == "wlan" && words.size() >= 5) {
            AccessPointInfo ap;
            ap.Ssid = words[1].substr(0, 32);
            ap.Bssid = words[2].substr(0, 17);
            good = DataNumber(words[3], ap.Security) && ap.Security >= 0 && ap.Security <= 5 &&
                   DataNumber(words[4], ap.Signal) && !ap.Ssid.empty();
            // After the signal: an optional key phrase, an optional mode=N
            // (802.11 bits 1 a, 2 b, 4 g, 8 n) and an optional channel=N (1
            // to 196), in any order.
            for (size_t i = 5; i < words.size(); ++i) {
                if (words[i].starts_with("mode="))
                    good = good && DataNumber(words[i].substr(5), ap.Mode) && ap.Mode >= 0 && ap.Mode <= 255;
                else if (words[i].starts_with("channel="))
                    good = good && DataNumber(words[i].substr(8), ap.Channel) && ap.Channel >= 1 && ap.Channel <= 196;
                else
                    ap.Key = words[i].substr(0, 64);
            }
            if (good)
                AccessPoints.push_back(ap);
        } else if (words[0] == "dms" && words.size() == 4) {
            MediaServerInfo server {words[1].substr(0, 64), words[2].substr(0, 64), words[3]};
            // The shared folder stays under the root: relative, without "..";
            // no text holds a NUL byte, which would end the folder's path
            // early (after a ".." part, say) where the system opens it.
            const std::string folder = "/" + server.Folder + "/";
            // The slashes added at both ends let one search find a ".." part anywhere: "a/.." is
            // tested as "/a/../" and refused, while "a..b" passes because its dots are not a part
            // of their own.
            good = !server.Name.empty() && !server.Address.empty() && !server.Folder.empty() &&
                   server.Folder[0] != '/' && folder.find("/../") == std::string::npos &&
                   folder.find("/./") == std::string::npos &&
                   (server.Name + server.Address + server.Folder).find('\0') == std::string::npos;
            if (good)
                MediaServers.push_back(server);
        }
        if (!good)
            std::fprintf(stderr, "lineup: %s:%d not understood, skipped\n", origin.c_str(), number);
    }
}

// Goes through the same parser as a file, so the built-in text must follow the same rules. Each of
// the three channels has one show that fills the day from midnight, tied to it by the major and
// minor numbers; there are no access points or media servers.
LineUp LineUp::Fallback()
{
    LineUp lineUp;
    lineUp.Parse("channel air 2 1 28 KCBS-HD strength=88\n"
                 "channel air 4 1 36 KNBC-HD strength=91\n"
                 "channel air 7 1 7 KABC-HD strength=95\n"
                 "show 2 1 00:00 1440 TV-G News \"News\" \"News all day.\"\n"
                 "show 4 1 00:00 1440 TV-PG Drama \"Drama\" \"Drama all day.\"\n"
                 "show 7 1 00:00 1440 TV-14 Movie \"Movies\" \"Films all day.\"\n"
                 "input 15 1 \"BD Player\"\n",
                 "built-in line-up");
    return lineUp;
}

}  // namespace Sim
