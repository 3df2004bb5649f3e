#pragma once

#include <cstdint>
#include <span>

#include "kit/resources/FontStyle.h"
#include "kit/resources/StringTable.h"
#include "kit/runtime/Geometry.h"
#include "kit/runtime/String.h"

namespace InitialSetup {

// A text of a setup page: a screen text that follows the menu language, a
// fixed English text, or the two run together (the word "Tuner" and "1").
struct PageText {
    const Resources::StringConstant* Translated = nullptr;
    const char* Fixed = "";

    // The text in the menu language now set.
    Kit::String Get() const;
};

enum class PageControlKind { Button, Label, CheckBox };

// One view of a page's own: its kind, where it lies (in the page's
// constructor coordinates, which the frame does not move) and its text.
struct PageControl {
    PageControlKind Kind;
    Kit::Rect Bounds;
    PageText Text;
};

// What one setup page shows: its constructor bounds (the frame takes 68
// pixels off each way), title, info text and where the info ends on the
// right (0: as wide as the page's margins allow; the both-media page moves
// its top up instead), its controls in the order they are added and the
// control focused at first (-1: none of them), and the info's font where the
// page's box cannot hold the text in the medium font (size 0: the medium
// font).
struct PageLayout {
    Kit::Rect Bounds;
    PageText Title;
    PageText Info;
    int32_t InfoRight = 0;
    bool InfoUnderDivider = false;
    std::span<const PageControl> Controls;
    int32_t Focus = -1;
    Resources::FontStyle InfoFont {};
};

namespace PageLayouts {

extern const PageLayout Language;
extern const PageLayout TimeZone;
extern const PageLayout DaylightSaving;
extern const PageLayout TunerSelect;
extern const PageLayout AntennaCable;
extern const PageLayout BothMedium;
extern const PageLayout ScanConfirm;
extern const PageLayout Scan;
extern const PageLayout ScanComplete;
extern const PageLayout ScanError;

// Indices into the pages' controls that the pages act on.
enum : int32_t {
    DaylightSavingYes = 0,
    TunerSelectTuner1 = 0,
    TunerSelectTuner2 = 1,
    TunerSelectBoth = 2,
    AntennaCableCable = 1,
    BothMediumTuner1Antenna = 2,
    BothMediumTuner1Cable = 3,
    BothMediumTuner2Antenna = 4,
    BothMediumTuner2Cable = 5,
    BothMediumNext = 6,
    ScanErrorOk = 0,
    ScanErrorExit = 1,
};

}  // namespace PageLayouts

}  // namespace InitialSetup
