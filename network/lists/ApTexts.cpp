/*
 * Maps a mode byte and a signal level to menu texts through two tables, bringing values past the
 * end back into range first.
 */
#include "network/lists/ApTexts.h"

#include <array>

#include "facade/optiondb/OptionDataClass.h"
#include "resources/strings/Strings.h"

namespace ListForm {

namespace {

// By mode bits: 1 a, 2 b, 4 g, 8 n; an 11b/n set without g is not offered.
const std::array<const Resources::StringConstant*, 16> ModeTexts = {
    &Strings::SID_NONE,       &Strings::SID_WIFI_11A,     &Strings::SID_WIFI_11B,     &Strings::SID_WIFI_11A_B,
    &Strings::SID_WIFI_11G,   &Strings::SID_WIFI_11A_G,   &Strings::SID_WIFI_11B_G,   &Strings::SID_WIFI_11A_B_G,
    &Strings::SID_WIFI_11N,   &Strings::SID_WIFI_11A_N,   &Strings::SID_UNSUPPORTED,  &Strings::SID_UNSUPPORTED,
    &Strings::SID_WIFI_11G_N, &Strings::SID_WIFI_11A_G_N, &Strings::SID_WIFI_11B_G_N, &Strings::SID_WIFI_11A_B_G_N};

const std::array<const Resources::StringConstant*, 5> SignalTexts = {
    &Strings::SID_WEAK, &Strings::SID_WEAK, &Strings::SID_MEDIUM_U, &Strings::SID_MEDIUM_U, &Strings::SID_STRONG};

}  // namespace

Kit::String WlanModeText(uint8_t mode)
{
    // The bits add up to the index: b and g give 2 + 4 = 6, SID_WIFI_11B_G.
    return OptionDatabase::TextOf(ModeTexts[mode < ModeTexts.size() ? mode : 0]);
}

Kit::String SignalText(uint8_t level)
{
    // Levels past the table take the last entry, so 9 becomes index 4, SID_STRONG, whereas a mode
    // out of range takes the first.
    return OptionDatabase::TextOf(SignalTexts[level < SignalTexts.size() ? level : SignalTexts.size() - 1]);
}

}  // namespace ListForm
