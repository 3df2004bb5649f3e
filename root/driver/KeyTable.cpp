#include "root/driver/KeyTable.h"

#include <initializer_list>

namespace MainApp {

namespace {

// One row per key code: the platform codes that give it.
struct Row {
    int KeyCode;
    std::initializer_list<int> PlatformCodes;
};

// A run of consecutive key codes given by a run of consecutive platform codes.
struct Run {
    int FirstKeyCode;
    int FirstPlatformCode;
    int Count;
};

constexpr Row kRows[] = {
    {1, {20}},         {2, {133, 188}},   {3, {23, 260}},    {4, {32}},       {5, {33}},       {6, {30}},
    {7, {31}},         {8, {273}},        {9, {274}},        {20, {112}},     {21, {27, 113}}, {22, {28, 115}},
    {23, {114}},       {36, {37, 258}},   {37, {38, 259}},   {38, {6}},       {39, {107}},     {40, {108}},
    {41, {134}},       {44, {19, 205}},   {45, {25}},        {46, {34, 256}}, {47, {35, 257}}, {48, {119}},
    {50, {102}},       {51, {104}},       {52, {111}},       {53, {103}},     {54, {29}},      {58, {109}},
    {59, {110}},       {63, {3, 78}},     {64, {77}},        {65, {75, 92}},  {66, {21}},      {70, {40}},
    {73, {62}},        {76, {42}},        {77, {7}},         {79, {24}},      {80, {2, 255}},  {81, {61}},
    {83, {8, 261}},    {84, {36}},        {86, {266}},       {87, {265}},     {88, {272}},     {89, {39}},
    {90, {54}},        {91, {263}},       {92, {55}},        {93, {56}},      {94, {58, 277}}, {95, {49}},
    {96, {262}},       {97, {46}},        {98, {76, 79}},    {99, {91, 275}}, {100, {276}},    {101, {268}},
    {102, {121, 269}}, {103, {122, 270}}, {104, {123, 267}}, {110, {26}},
};

constexpr Run kRuns[] = {
    {10, 9, 10},     // KEY_0 to KEY_9
    {105, 136, 26},  // letters "A" to "Z"
    {132, 162, 26},  // letters "a" to "z"
    {160, 190, 15},  // keys with punctuation characters
    {176, 206, 19},  // more punctuation keys and keys without a character
    {195, 229, 2},   // keys without a character
};

constexpr std::array<uint8_t, PlatformKeyCodeCount> BuildTable()
{
    std::array<uint8_t, PlatformKeyCodeCount> table {};
    for (const Row& row : kRows)
        for (int code : row.PlatformCodes)
            table[code] = static_cast<uint8_t>(row.KeyCode);
    for (const Run& run : kRuns)
        for (int i = 0; i < run.Count; ++i)
            table[run.FirstPlatformCode + i] = static_cast<uint8_t>(run.FirstKeyCode + i);
    return table;
}

constexpr auto kTable = BuildTable();

}  // namespace

int KeyCodeForPlatformCode(int platformCode)
{
    if (platformCode < 0 || platformCode >= PlatformKeyCodeCount)
        return 0;
    return kTable[platformCode];
}

const char* FrontPanelButtonName(int platformCode)
{
    static const char* const kNames[] = {"Power", "Vol+", "Vol-", "CH+", "CH-", "Menu", "Input"};
    return IsFrontPanelCode(platformCode) ? kNames[platformCode - 255] : nullptr;
}

}  // namespace MainApp
