/*
 * Lays out the caption style page by hand and keeps a sample caption in step with it. The
 * constructor places the rows and connects each style row to ShowSampleCC. That method first keeps
 * the two colours apart, then remembers both colour indexes and draws the sample again. Initialize
 * calls it once to fill in the remembered indexes and show the first sample, and Close takes the
 * sample down.
 */
#include "menus/setup/DigitalCCMenu.h"

#include "facade/optionids/OptionTypes.h"
#include "facade/ruziriv/Concerns.h"
#include "facade/wrapper/Wrapper.h"
#include "menus/rows/SubMenuItemValueSelect.h"
#include "menus/third/PageRows.h"
#include "resources/strings/Strings.h"
#include "resources/winids/WinIDs.h"

namespace MenuSystem {

namespace {

constexpr int32_t ConfirmResetDigitalCC = 40;
constexpr Kit::Rect Frame {0, 0, 526, 360};
constexpr Kit::Rect PageArea {18, 40, 508, 350};
constexpr int32_t RowLeft = 18;
constexpr int32_t RowTop = 40;
constexpr int32_t RowPitch = 29;
// In the frame's coordinates, like the style rows. The last style row starts at 40 + 29 * 7 = 243,
// so the button stands clear below it.
constexpr Kit::Rect ResetButton {202, 310, 322, 340};
// Rows keep the bounds given here.
constexpr uint16_t ArrangeByPage = 2;

// The colour list's "Auto" and its last entry, "Magenta".
constexpr int32_t ColorAuto = 0;
constexpr int32_t ColorLast = 8;

constexpr const char* SampleText = "ABC123";
constexpr int32_t SampleX = 350;
constexpr int32_t SampleY = 50;

constexpr PageRow DigitalCCRows[] = {
    {DigitalCCMenu::CaptionSize, RowKind::Select, &Strings::SID_CAPTION_SIZE, OptionDatabase::OPTION_TYPE_CC_FONT_SIZE,
     nullptr},
    {DigitalCCMenu::TextType, RowKind::Select, &Strings::SID_CC_TEXT_TYPE, OptionDatabase::OPTION_TYPE_CC_FONT_STYLE,
     nullptr},
    {DigitalCCMenu::TextEdge, RowKind::Select, &Strings::SID_CC_TEXT_EDGE, OptionDatabase::OPTION_TYPE_CC_EDGE_TYPE,
     nullptr},
    {DigitalCCMenu::TextColor, RowKind::Select, &Strings::SID_CC_TEXT_COLOR, OptionDatabase::OPTION_TYPE_CC_FG_COLOR,
     nullptr},
    {DigitalCCMenu::TextOpacity, RowKind::Select, &Strings::SID_DTVCC_FG_OPACITY,
     OptionDatabase::OPTION_TYPE_CC_FG_OPACITY, nullptr},
    {DigitalCCMenu::BackgroundColor, RowKind::Select, &Strings::SID_CC_BG_COLOR,
     OptionDatabase::OPTION_TYPE_CC_BG_COLOR, nullptr},
    {DigitalCCMenu::BackgroundOpacity, RowKind::Select, &Strings::SID_DTVCC_BG_OPACITY,
     OptionDatabase::OPTION_TYPE_CC_BG_OPACITY, nullptr},
    {DigitalCCMenu::TextEdgeColor, RowKind::Select, &Strings::SID_CAPTION_TEXT_EDGE_COLOR,
     OptionDatabase::OPTION_TYPE_CC_EDGE_COLOR, nullptr},
    {DigitalCCMenu::Reset, RowKind::Button, &Strings::SID_RESET, ConfirmResetDigitalCC,
     "NonMenuSystem::ConfirmMultiOptionDialog"},
};
static_assert(RowsInPlace(DigitalCCRows, DigitalCCMenu::RowCount), "each row stands where its name says");

void ShowSample(bool show)
{
    MainApp::Facade().ShowSampleCCText(show, SampleText, SampleX, SampleY);
}

}  // namespace

DigitalCCMenu::DigitalCCMenu()
{
    BuildRows(DigitalCCRows);
    // Places each style row by its enum value, so the enum order is also the order on the screen:
    // TextColor, with value 3, starts at 40 + 29 * 3 = 127. The null test passes over a row that
    // is not a value select, and the reset button gets its own bounds after the loop.
    for (int32_t i = 0; i < RowCount; ++i) {
        if (auto* select = RowAt<SubMenuItemValueSelect>(i)) {
            const int32_t top = RowTop + RowPitch * i;
            const Kit::Point size = select->OnGetSize();
            select->OnSetBounds({RowLeft, top, RowLeft + size.X, top + size.Y});
            select->OnValueChanged = Kit::SlotOf(this, &DigitalCCMenu::ShowSampleCC);
        }
    }
    RowAt(Reset)->OnSetBounds(ResetButton);
    RowAt(Reset)->OnSetTextAlignH(Views::AlignCenter);
    OnSetBounds(Frame);
    OnSetArrangeMode(ArrangeByPage);
    OnSetWinID(WinIDs::WIN_ID_DigitalCCMenu);
    OnSetMenuLevel(6);
    OnSetPrevState(TargetClass("MenuSystem::ClosedCaptionMenu"));
    SetCaption(Strings::SID_DIGITAL_CC_SETTINGS);
}

Kit::Rect DigitalCCMenu::GetPageArea()
{
    return PageArea;
}

void DigitalCCMenu::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    ThirdMenu::Initialize(parameter);
    // The page itself is the sender, which matches neither colour row, so opening the page never
    // changes a stored colour, even if both are equal.
    ShowSampleCC(this);
}

void DigitalCCMenu::Close()
{
    ThirdMenu::Close();
    // The sample is drawn through the facade and not as a row of the page, so it has to be taken
    // down separately.
    ShowSample(false);
}

// Serves every style row. A change of size, edge or opacity passes over the colour rule and just
// renews the sample.
void DigitalCCMenu::ShowSampleCC(Kit::XObject* sender)
{
    SubMenuItemValueSelect* text = RowAt<SubMenuItemValueSelect>(TextColor);
    SubMenuItemValueSelect* background = RowAt<SubMenuItemValueSelect>(BackgroundColor);
    if (!text || !background)
        return;
    const int32_t bg = background->CurrentIndex;
    // Only the colour row that was just changed may be moved on, and equal "Auto" values are
    // allowed to stand.
    if ((sender == text || sender == background) && text->CurrentIndex == bg && bg != ColorAuto) {
        auto* changed = static_cast<SubMenuItemValueSelect*>(sender);
        const int32_t last = changed == text ? LastTextColorIndex : LastBackgroundColorIndex;
        // From "Auto" down the list wraps to its last colour.
        const bool up = last < bg && !(last == ColorAuto && bg == ColorLast);
        // Writes the next colour and runs this method again for it.
        changed->ToggleOption(up);
    }
    // Both indexes are read again from the rows, since the toggle above may have moved one of them
    // after bg was taken.
    LastTextColorIndex = text->CurrentIndex;
    LastBackgroundColorIndex = background->CurrentIndex;
    if (SampleShown)
        ShowSample(false);
    SampleShown = true;
    ShowSample(true);
}

}  // namespace MenuSystem
