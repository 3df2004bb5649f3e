#pragma once

#include "nonmenu/system/FormClasses.h"

#include <cstdint>

namespace Resources {
struct StringConstant;
}

namespace NonMenuSystem {

// What one confirmation type asks and what its answers do: the rows of the
// confirmation types 1 to 67 (with gaps). Actions are named; the dialog finds
// the method of each name when it applies the row.
struct ConfirmRow {
    // Where the caption or the question comes from.
    enum class Text : uint8_t {
        Default,  // the dialog's own ("Reset", the reset question)
        Empty,    // no caption
        String,   // the string constant, in the menu language
        Fixed,    // the fixed English text
    };
    // What follows the question: nothing, the 3D viewing minutes in place of
    // its "%", the present picture mode's name, or the channel and tuner of
    // the timer about to record.
    enum class Fill : uint8_t { None, ThreeDMinutes, PictureMode, TimerRecord };
    // Reset rows send Yes back to the screen that opened the dialog; record
    // rows answer Yes or No, return nowhere and never to the menus.
    enum class Kind : uint8_t { Plain, Reset, Record };

    int32_t Type = 0;
    Text CaptionFrom = Text::Default;
    const Resources::StringConstant* CaptionString = nullptr;
    const char* CaptionFixed = "";
    Text WarningFrom = Text::Default;
    const Resources::StringConstant* WarningString = nullptr;
    const char* WarningFixed = "";
    Fill WarningFill = Fill::None;
    // Null: no action.
    const char* YesAction = nullptr;
    const char* NoAction = "EnterPrevState";
    // Null: the time-out clears the whole UI; "": the time-out does nothing.
    const char* TimeOutAction = nullptr;
    Kind Rows = Kind::Plain;
    // Form::Count: the row leaves the state the opener gave.
    Form PrevState = Form::Count;
    Form NextState = Form::Count;
    // The next screen is another confirmation (of the type GetNextStateType
    // gives).
    bool NextIsConfirmation = false;
    // 0: the dialog's own.
    int32_t Layer = 0;
    int32_t TimeOut = 0;
    bool FocusOnYes = false;
    // The frame of the guide's notices while the full guide is open.
    bool GuideFrame = false;
    // Yes goes on to a next screen (through NextState) and No back to the
    // screen that asked (PrevState), so the dialog never returns to the
    // menus by itself: the two PIN deletions reopen the PIN page on No and
    // the page above it on Yes (the page that asked closed when it opened
    // the question); the rating resets reopen their dialog on either.
    bool Chains = false;
};

// The row of a confirmation type; null for a type without one.
const ConfirmRow* FindConfirmRow(int32_t type);

}  // namespace NonMenuSystem
