#pragma once

#include "kit/runtime/Geometry.h"

#include <cstdint>

namespace Resources {
class Bitmap;
struct StringConstant;
}  // namespace Resources

namespace NonMenuSystem {

// What one message-bar type shows and how it behaves: the rows of the
// message-bar types 1 to 51 (type 30 has none).
struct DirectMessageRow {
    // Where the text comes from.
    enum class Text : uint8_t {
        String,      // the string constant (English, French or Spanish by the menu language)
        Fixed,       // the fixed English text
        FailReason,  // why the main window's signal was not acquired; empty closes the bar
        GameTimer,   // by the game timer's remaining minutes; other minutes close the bar
        SleepTimer,  // the timer warning followed by the sleep timer's name
    };
    // The icon: left as it is, the alert sign, or hidden.
    enum class Icon : uint8_t { Keep, Alert, Hidden };
    // Where the bar goes once the text is set: where the text put it, centred
    // on the screen, or the channel browser's corner (360 x 40 at (550, 370)).
    enum class Place : uint8_t { Kept, Centred, Corner };
    // The key rules K0 to K7.
    enum class Keys : uint8_t { K0, K1, K2, K3, K4, K5, K6, K7 };
    // What the time-out does: close the bar, or step to the next screen.
    enum class Expiry : uint8_t { Close, NextState };

    int32_t Type = 0;
    Text From = Text::String;
    const Resources::StringConstant* String = nullptr;
    const char* Fixed = "";
    // Six spaces go before the text.
    bool Prefix = false;
    Icon Picture = Icon::Keep;
    // Null: the bar's own frame bitmap.
    Resources::Bitmap* Frame = nullptr;
    // A size the row gives before the text is set; (0, 0): none.
    Kit::Point Size {};
    Place Position = Place::Kept;
    // Milliseconds; 0: none, the bar stays until a key, a message or a newer
    // bar closes it.
    int32_t TimeOut = 6000;
    Expiry OnTimeOut = Expiry::Close;
    Keys Rule = Keys::K0;
};

// The row of a message-bar type; null for 0, 30, negative types and types
// above 51.
const DirectMessageRow* FindDirectMessageRow(int32_t type);

}  // namespace NonMenuSystem
