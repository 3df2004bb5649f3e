#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Sim {

// The word rules of the simulated TV's data files: blanks part words, a word
// in double quotes may hold blanks; numbers are decimal (within a million);
// times of day are "HH:MM" (as minutes of the day).
std::vector<std::string> DataWords(const std::string& line);
bool DataNumber(const std::string& word, int32_t& value);
bool DataTimeOfDay(const std::string& word, int32_t& minute);
// Reads a data file whole into `text`. False when there is none, or when what
// stands at the name is no regular file or is too large (said on a line): a
// FIFO there would hold the set's start for good.
bool ReadDataFile(const std::string& path, std::string& text);

// What the simulated broadcast world holds, as read from data/lineup.txt.
struct ChannelInfo {
    int32_t Medium = 0;  // 0 antenna, 1 cable
    int32_t Major = 0;
    int32_t Minor = 0;  // 0: an analogue channel
    int32_t Physical = 0;
    std::string Name;
    int32_t Logo = 0;
    int32_t Strength = 80;
    bool Captions = false;
    // The rating region whose table the channel's broadcast carries (5: the
    // downloadable region), 0 none.
    int32_t RatingRegion = 0;
};

struct ShowInfo {
    int32_t Major = 0;
    int32_t Minor = 0;
    int32_t StartMinute = 0;  // minute of the day, local time
    int32_t Duration = 0;     // minutes
    std::string Rating;       // "TV-PG", or empty
    // The TV rating's content letters ("D", "L", "S", "V"; "FV" on TV-Y7).
    std::vector<std::string> Content;
    std::string Movie;      // MPAA rating "G", "PG", "PG-13", "R", "NC-17", "X", "NR", or empty
    std::string Canadian;   // "en:PG", "fr:13+", ... or empty
    int32_t RrtLevel = -1;  // level of the downloadable region's first dimension, or -1
    std::string Theme;
    std::string Title;
    std::string Description;
};

struct InputInfo {
    int32_t Source = 0;
    bool Signal = false;
    std::string Device;  // HDMI-CEC device name, or empty
    int32_t Format3D = 1;  // the signal's 3D format, 1 for 2D
};

struct AccessPointInfo {
    std::string Ssid;
    std::string Bssid;
    int32_t Security = 0;  // the security method: 0 open, 1 WEP, 2 to 5 WPA or WPA2
    int32_t Signal = 0;    // 0 to 100
    int32_t Mode = 6;      // 802.11 bits: 1 a, 2 b, 4 g, 8 n (11b/g unless the line says)
    int32_t Channel = 6;   // the radio channel (6 unless the line says)
    std::string Key;       // the key phrase the simulated access point accepts
};

// A home-network media server: its name, its address and the folder under
// the set's root that holds what it shares.
struct MediaServerInfo {
    std::string Name;
    std::string Address;
    std::string Folder;  // relative to the root, no ".." part
};

struct LineUp {
    std::vector<ChannelInfo> Channels;
    std::vector<ShowInfo> Shows;
    std::vector<InputInfo> Inputs;
    std::vector<AccessPointInfo> AccessPoints;
    std::vector<MediaServerInfo> MediaServers;

    // Reads a line-up file; lines that cannot be read are reported on stderr
    // and skipped. False when the file cannot be opened.
    bool Load(const std::string& path);
    void Parse(const std::string& text, const std::string& origin);
    // A small line-up for when no data file can be found.
    static LineUp Fallback();
};

// The rating codes the line-up uses, as the middleware's US TV rating level
// (0 none, 1 TV-Y, 2 TV-Y7, 3 TV-G, 4 TV-PG, 5 TV-14, 6 TV-MA).
int32_t TvRatingLevel(const std::string& rating);

// The middleware's US rating word of a show: the TV rating with its content
// bits, and the movie rating in the low four bits.
int32_t UsRatingCode(const ShowInfo& show);
// The middleware's Canadian rating word of a show; 0 for none.
int32_t CanadianRatingCode(const ShowInfo& show);

}  // namespace Sim
