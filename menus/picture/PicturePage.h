#pragma once

#include "kit/graphics/Color.h"
#include "kit/resources/StringTable.h"
#include "kit/runtime/Kit.h"
#include "menus/rows/SubMenuItem.h"
#include "menus/third/RowsInPlace.h"
#include "menus/third/ThirdMenu.h"

#include <cstdint>
#include <span>

namespace MenuSystem {

// The kinds of rows of the picture and colour pages, each with the form it
// opens.
enum class PictureRowKind : uint8_t {
    Plain,           // opens its Target, handing it Option
    Reset,           // opens the confirmation of type Option
    Value,           // its option through the option overlay
    Select,          // its option changed in place
    Slider,          // its option through the adjustment bar, centre mark
    SliderNoMiddle,  // the same without the centre mark
    SliderTint,      // its option through the tint bar, centre mark
    Arrow,           // its option through the bar without a slider
    Filter,          // an RGB filter switch changed in place, with a swatch
    FilterSlider,    // the RGB filter page's slider through the adjustment bar
    FilterTint,      // the RGB filter page's slider through the tint bar
    BaseColor,       // a base colour's three numbers, its bar on right
};

// What greys a row: one bit per state of the set. A row is greyed while any
// of its bits holds.
namespace Grey {
inline constexpr uint32_t Pandrel = 1u << 0;            // Pandrel is on
inline constexpr uint32_t NoPictureChange = 1u << 1;    // no reset group has a change
inline constexpr uint32_t NoAdvancedChange = 1u << 2;   // "AdvancedPicture" has none
inline constexpr uint32_t NoExpertChange = 1u << 3;     // "ExpertPicture" has none
inline constexpr uint32_t Mode0 = 1u << 4;              // picture mode Quelpix
inline constexpr uint32_t ModeNotExpert = 1u << 5;      // picture mode other than 2, 3, 4
inline constexpr uint32_t Mode6 = 1u << 6;              // picture mode Game
inline constexpr uint32_t Mode6Or7 = 1u << 7;           // picture mode Game or PC
inline constexpr uint32_t PlayerOpen = 1u << 8;         // a media or record player form is open
inline constexpr uint32_t PhotoOpen = 1u << 9;          // a photo viewer is open
inline constexpr uint32_t FromQuickMenu = 1u << 10;     // the page came from the quick menu
inline constexpr uint32_t SourceVgaOrMedia = 1u << 11;  // source VGA or multimedia
inline constexpr uint32_t SourceMedia = 1u << 12;       // source multimedia
inline constexpr uint32_t SourceExternal = 1u << 13;    // source external
inline constexpr uint32_t ExternalPlayer = 1u << 14;    // source external with a player form open
inline constexpr uint32_t ExternalPhoto = 1u << 15;     // source external with a photo viewer open
inline constexpr uint32_t ColorManagerOff = 1u << 16;   // colour management off
inline constexpr uint32_t PcSignal = 1u << 17;          // a PC-format signal (not HDMI/DVI 640 x 480)
inline constexpr uint32_t Progressive = 1u << 18;       // a progressive signal
inline constexpr uint32_t Series3In3D = 1u << 19;       // series 3 showing 3D
inline constexpr uint32_t NetApp = 1u << 20;            // a network application (not the demo) in front
inline constexpr uint32_t SuperResolutionOff = 1u << 21;
inline constexpr uint32_t SensorNotOn = 1u << 22;  // the automatic brightness sensor is not 1
}  // namespace Grey

// One row of a picture or colour page as data.
struct PictureRow {
    // The row's name in its page's `enum Row`.
    int32_t Index;
    PictureRowKind Kind;
    const Resources::StringConstant* Caption;
    // The option the row is bound to, or the argument its target receives.
    int32_t Option;
    // The form a Plain row opens; null for none.
    const Kit::Class& (*Target)() = nullptr;
    // The Grey bits that grey the row.
    uint32_t GreyedWhen = 0;
    // The swatch of a Filter or BaseColor row.
    Graphics::Color Swatch = 0;
};

// The Grey bits among `wanted` that hold now; FromQuickMenu holds when
// `fromQuickMenu` is set.
uint32_t GreyConditions(uint32_t wanted, bool fromQuickMenu);

// A picture or colour page built from a table of rows: the page keeps each
// row by its place in the table (RowAt), also when it takes a row off the
// page (RemoveRow).
class PicturePage : public ThirdMenu {
    KIT_CLASS(MenuSystem, PicturePage, ThirdMenu)
public:
    // Greys every row of the table whose conditions hold now and un-greys
    // the others.
    void ApplyGreying();

protected:
    // Builds the rows of `table` in order, focuses the first and sets the
    // page's window id, level, title and row count.
    void Build(std::span<const PictureRow> table, int32_t winId, int32_t level,
               const Resources::StringConstant& caption);

private:
    std::span<const PictureRow> Table_;
};

}  // namespace MenuSystem
