/*
 * Pins the table that turns platform key codes into the program's own key codes, and the names of
 * the front panel buttons. One test lists the expected pairs, another counts the codes that map to
 * 0, so a mapping added or lost shows even if no pair names it. The last test runs the simulated
 * remote's buttons through the same lookup and checks that they yield every key the help bars
 * offer.
 */
#include "root/driver/KeyTable.h"

#include "platform/sim/RemoteKeys.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

using MainApp::KeyCodeForPlatformCode;

TEST(KeyTable, NamedKeysMapFromEveryPlatformCodeTheyHave)
{
    struct Case {
        int Platform;
        int Key;
    };
    // Several platform codes may give one key: 34 and 256 both give 46.
    const Case cases[] = {
        {20, 1},    {133, 2},   {188, 2},   {23, 3},    {260, 3},   {32, 4},   {33, 5},    {30, 6},    {31, 7},
        {9, 10},    {18, 19},   {112, 20},  {27, 21},   {113, 21},  {28, 22},  {115, 22},  {114, 23},  {37, 36},
        {258, 36},  {38, 37},   {259, 37},  {6, 38},    {107, 39},  {108, 40}, {134, 41},  {19, 44},   {205, 44},
        {25, 45},   {34, 46},   {256, 46},  {35, 47},   {257, 47},  {119, 48}, {102, 50},  {104, 51},  {111, 52},
        {103, 53},  {29, 54},   {109, 58},  {110, 59},  {3, 63},    {78, 63},  {21, 66},   {40, 70},   {42, 76},
        {7, 77},    {24, 79},   {2, 80},    {255, 80},  {61, 81},   {8, 83},   {261, 83},  {36, 84},   {39, 89},
        {58, 94},   {277, 94},  {49, 95},   {136, 105}, {161, 130}, {26, 110}, {162, 132}, {187, 157}, {190, 160},
        {204, 174}, {206, 176}, {224, 194}, {229, 195}, {230, 196},
    };
    for (const auto& c : cases)
        EXPECT_EQ(KeyCodeForPlatformCode(c.Platform), c.Key) << "platform code " << c.Platform;
}

TEST(KeyTable, NinetySevenCodesBelow278MeanNothing)
{
    int unlisted = 0;
    // Each comparison adds 1 for a code that maps to 0, so the sum is the number of codes in the
    // table's range without a key.
    for (int code = 0; code < MainApp::PlatformKeyCodeCount; ++code)
        unlisted += KeyCodeForPlatformCode(code) == 0;
    EXPECT_EQ(unlisted, 97);
    // 253 lies inside the range but has no key; -1, 278 and 1000 lie outside it and must give 0 as
    // well.
    for (int code : {-1, 278, 1000, 253})
        EXPECT_EQ(KeyCodeForPlatformCode(code), 0) << code;
}

TEST(KeyTable, FrontPanelButtonsHaveTheirNames)
{
    EXPECT_STREQ(MainApp::FrontPanelButtonName(256), "Vol+");
    EXPECT_STREQ(MainApp::FrontPanelButtonName(261), "Input");
    // The codes on either side of the named buttons give null, not an empty string, so a caller
    // has to test the result before using it.
    EXPECT_EQ(MainApp::FrontPanelButtonName(254), nullptr);
    EXPECT_EQ(MainApp::FrontPanelButtonName(262), nullptr);
}

// What a help bar offers, a button of the simulated remote (or its key in a
// window) gives: the icons' keys, and each screen's "Page".
TEST(KeyTable, EveryKeyAHelpBarOffersComesFromARemoteButton)
{
    // A button with an unlisted platform code would add 0 here, which no case below asks for.
    std::set<int> given;
    for (const Sim::RemoteButton& button : Sim::RemoteButtons())
        given.insert(KeyCodeForPlatformCode(button.PlatformCode));
    struct Case {
        const char* Offer;
        std::vector<int> Keys;
    };
    const Case cases[] = {
        {"arrows", {4, 5, 6, 7}},
        {"OK", {1}},
        {"digits", {10, 11, 12, 13, 14, 15, 16, 17, 18, 19}},
        {"colour keys", {20, 21, 22, 23}},
        {"Back, Exit", {41, 45}},
        {"Quick, Record", {48, 52}},
        {"Page in the media and recording playback lists", {36, 37}},
        {"Page in the scan, guide, schedule and system-information lists", {39, 40}},
        {"Page in a programme's description", {58, 59}},
        {"Page in the photo grid and the logo picker", {99, 100}},
    };
    for (const Case& c : cases)
        for (int key : c.Keys)
            EXPECT_TRUE(given.count(key)) << c.Offer << ": key code " << key << " comes from no button";
}

}  // namespace
