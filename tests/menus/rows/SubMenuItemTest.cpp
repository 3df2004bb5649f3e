// The rows of the third-level pages on a page of their own: value rows that
// step their option in place or hand it to an overlay, and the number rows
// with arrows, slider bars and typed digits.

#include "tests/menus/ThirdMenuTestSupport.h"

#include "facade/optionids/OptionTypes.h"
#include "menus/rows/AdjustItemArrow.h"
#include "menus/rows/AdjustItemSlider.h"
#include "menus/rows/SubMenuItemValueSelect.h"
#include "menus/rows/VolumeSetItem.h"
#include "resources/bitmaps/Bitmaps.h"
#include "resources/bitmaps/ThirdMenuBitmaps.h"
#include "resources/colors/Colors.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

using namespace Core;
using namespace MenuSystem;
using MenuTest::PagesOpened;
using MenuTest::RowsPage;
using OptionDatabase::OPTION_TYPE_BALANCE;
using OptionDatabase::OPTION_TYPE_DYNAMIC_VOLUME;
using OptionDatabase::OPTION_TYPE_MTS;
constexpr int32_t OPTION_TYPE_VOLUME = 0x02000004;

// The colour of a focused value row's bar (0xAABBGGRR).
constexpr Graphics::Color FocusedBar = 0xFF8C5617;

// The contrast ratio of two colours (0xAABBGGRR), 1 to 21, from their
// relative luminance.
double Contrast(Graphics::Color a, Graphics::Color b)
{
    // Channel 0 is the low byte, which is red in 0xAABBGGRR, so the weights run red, green, blue.
    // The alpha byte is never read.
    auto luminance = [](Graphics::Color color) {
        double sum = 0;
        const double weights[3] = {0.2126, 0.7152, 0.0722};
        for (int channel = 0; channel < 3; ++channel) {
            // For FocusedBar, 0xFF8C5617, the three passes pick 0x17, 0x56 and 0x8C, that is 23,
            // 86 and 140, each scaled to 0..1.
            const double c = ((color >> (8 * channel)) & 0xFF) / 255.0;
            // Undoes the sRGB gamma before weighting: dark channels lie on the straight part of
            // the curve, the others on the power part. Weighting the raw bytes would give wrong
            // luminances.
            sum += weights[channel] * (c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4));
        }
        return sum;
    };
    const double la = luminance(a), lb = luminance(b);
    // The lighter colour goes on top, so the order of the arguments does not matter. The 0.05
    // keeps the divisor above zero and sets the limits: white on black gives 1.05 / 0.05 = 21,
    // equal colours give 1.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// One row of every kind, in this order.
class RowKindsPage : public ThirdMenu {
    KIT_CLASS(MenuTest, RowKindsPage, ThirdMenu)
public:
    // Each value is the zero-based index of its row on the page, so the list must stay in step
    // with the AddRow calls in the constructor. Tests also count key presses from it, for example
    // three downs from Volume to Fixed.
    enum Row { Mts, GreyedSelect, Overlay, GreyedOverlay, Volume, TypedVolume, GreyedSlider, Fixed, NumberOnly };

    RowKindsPage()
    {
        // The page the two overlay rows lead to. RowsPage notes its openings in PagesOpened, which
        // is how a test sees that a row opened it.
        const Kit::Class* overlay = &RowsPage<2, 4>::ClassOf();
        AddRow(Kit::New<SubMenuItemValueSelect>(), Strings::SID_MTS, OPTION_TYPE_MTS);
        AddRow(Kit::New<SubMenuItemValueSelect>(), Strings::SID_DYNAMIC_VOLUME, OPTION_TYPE_DYNAMIC_VOLUME)
            ->OnSetIsDisabled(true);
        AddRow(Kit::New<SubMenuItemValue>(), Strings::SID_MTS, OPTION_TYPE_MTS, overlay);
        AddRow(Kit::New<SubMenuItemValue>(), Strings::SID_MTS, OPTION_TYPE_MTS, overlay)->OnSetIsDisabled(true);
        AddRow(Kit::New<AdjustItemArrowSelect>(), Strings::SID_VOLUME, OPTION_TYPE_VOLUME);
        AddRow(Kit::New<VolumeSetItem>(), Strings::SID_VOLUME, OPTION_TYPE_VOLUME);
        AddRow(Kit::New<AdjustItemSliderSelect>(), Strings::SID_BALANCE, OPTION_TYPE_BALANCE)->OnSetIsDisabled(true);
        // This row and the next have no option behind them, so their range and value come only
        // from what a test sets.
        AddRow(Kit::New<AdjustItemArrow>(), Strings::SID_BASS);
        AddRow(Kit::New<AdjustItemSlider>(), Strings::SID_TREBLE)->OnSetSliderVisible(false);
        OnSetFocus(GetCtrlAt(0));
        // Must equal the number of rows added above, which is also the number of values in Row.
        OnSetItemsNum(9);
        OnSetWinID(0x1000990);
    }
    template <class T = SubMenuItem>
    T* RowAt(Row row)
    {
        return Kit::Cast<T>(GetCtrlAt(row));
    }
};

class SubMenuItemTest : public MenuTest::PageFixture {
protected:
    Kit::Pin<RowKindsPage> OpenRows(RowKindsPage::Row focus)
    {
        // The stored index counts from one while Row counts from zero, so Mts is stored as 1 and
        // NumberOnly as 9. It has to be set before the page opens, because the page takes its
        // first focus from it.
        KitTest::RunTurn([&] { Menus()->SetMenuIndex(3, focus + 1); });
        return OpenPage<RowKindsPage>();
    }
    // The open parenthesis ends the function's name, so a call whose name merely begins the same
    // way is not counted. Tests compare two readings, because opening a page or setting up an
    // option may already have written the volume.
    static size_t VolumeWrites() { return Sim::TestMode::CallCount("VELK_SetVolume("); }
    void Type(std::initializer_list<int> keys)
    {
        for (int code : keys)
            Hit(code);
    }
};

// The option starts at 2, the last of three values, so a single right must wrap to 0 and a single
// left must wrap back to 2. After each step the stored option is checked along with the row's own
// copy or its text, since the row has to keep them together.
TEST_F(SubMenuItemTest, AValueSelectRowStepsItsOptionRoundBothEndsAndWritesEachValue)
{
    KitTest::RunTurn([] { Settings().OnSetMTS(2); });
    Kit::Pin<RowKindsPage> page = OpenRows(RowKindsPage::Mts);
    auto* row = page->RowAt<SubMenuItemValueSelect>(RowKindsPage::Mts);
    EXPECT_EQ(row->ItemCount, 3);
    EXPECT_EQ(row->ValueString, Kit::String("SAP"));
    EXPECT_TRUE(row->RightArrow->OnGetVisible());
    Hit(KEY_RIGHT);
    EXPECT_EQ(Settings().OnGetMTS(), 0);
    EXPECT_EQ(row->ValueString, Kit::String("Mono"));
    EXPECT_EQ(row->Value, 0);
    Hit(KEY_LEFT);
    EXPECT_EQ(Settings().OnGetMTS(), 2);
    EXPECT_EQ(row->ValueText->OnGetString(), Kit::String("SAP"));
    Hit(KEY_OK);
    EXPECT_EQ(Settings().OnGetMTS(), 2) << "OK does nothing on a value row";
    EXPECT_TRUE(page->IsOpen());
}

// Each wait is 50000, so 100000 pass in all. The page is still open at the end only if a key
// between the waits started the count afresh, even though the greyed row refused the step itself.
TEST_F(SubMenuItemTest, AGreyedSelectRowKeepsItsValueButRestartsTheTimeOut)
{
    Kit::Pin<RowKindsPage> page = OpenRows(RowKindsPage::GreyedSelect);
    auto* row = page->RowAt<SubMenuItemValueSelect>(RowKindsPage::GreyedSelect);
    const int32_t before = Settings().OnGetDynamicVolume();
    EXPECT_FALSE(row->LeftArrow->OnGetVisible());
    EXPECT_FALSE(row->RightArrow->OnGetVisible());
    // The caption is dimmed on the focused look, yet reads on its bar.
    const Graphics::Color caption = row->Caption->OnGetColor();
    EXPECT_NE(caption, Colors::HighlightTextColor);
    // Being different from the normal highlight colour is not enough, as a caption could be dimmed
    // until it vanishes into the bar. The ratio sets a floor, and a failure prints the colour in
    // hex.
    EXPECT_GE(Contrast(caption, FocusedBar), 3.0) << std::hex << caption;
    Advance(50000);
    Hit(KEY_RIGHT);
    Hit(KEY_LEFT);
    Advance(50000);
    EXPECT_EQ(Settings().OnGetDynamicVolume(), before);
    EXPECT_TRUE(page->IsOpen()) << "the arrows restarted the time-out";
}

// The greyed row is tried first, with both an arrow and OK. One up then reaches the live row just
// above it, where an arrow alone is enough to open the overlay.
TEST_F(SubMenuItemTest, APlainValueRowHandsItsOptionToItsOverlayUnlessGreyed)
{
    Kit::Pin<RowKindsPage> page = OpenRows(RowKindsPage::GreyedOverlay);
    // The list is shared by the tests, so it is emptied after the page has opened. Only what the
    // keys below open is then counted.
    PagesOpened.clear();
    Hit(KEY_LEFT);
    Hit(KEY_OK);
    EXPECT_TRUE(PagesOpened.empty());
    Hit(KEY_UP);
    Hit(KEY_LEFT);
    ASSERT_EQ(PagesOpened.size(), 1u);
    EXPECT_EQ(PagesOpened[0].Value, OPTION_TYPE_MTS);
}

// With a step of 5, right from 100 would give 105 and is held at 100, yet the option is written
// once more. Left then gives 95. An arrow is shown only on the focused row and only where a step
// is left in its direction, apart from the case Min = Max.
TEST_F(SubMenuItemTest, AnArrowSelectRowClampsItsStepsAndWritesAgainAtTheEnd)
{
    KitTest::RunTurn([] { Settings().OnSetVolume(100); });
    Kit::Pin<RowKindsPage> page = OpenRows(RowKindsPage::Volume);
    auto* row = page->RowAt<AdjustItemArrowSelect>(RowKindsPage::Volume);
    KitTest::RunTurn([&] { row->OnSetStep(5); });
    EXPECT_EQ(row->Value, 100);
    // Taken after the page has opened and the step is set, so the difference below is due to the
    // one key press.
    const size_t writes = VolumeWrites();
    Hit(KEY_RIGHT);
    EXPECT_EQ(row->Value, 100);
    EXPECT_EQ(VolumeWrites(), writes + 1);
    EXPECT_TRUE(row->DecreaseArrow->OnGetVisible());
    EXPECT_FALSE(row->IncreaseArrow->OnGetVisible());
    Hit(KEY_LEFT);
    EXPECT_EQ(Settings().OnGetVolume(), 95);
    EXPECT_EQ(row->ValueText->OnGetString(), Kit::String("95"));
    EXPECT_TRUE(row->IncreaseArrow->OnGetVisible());

    auto* fixed = page->RowAt<AdjustItemArrow>(RowKindsPage::Fixed);
    KitTest::RunTurn([&] {
        fixed->OnSetMax(7);
        fixed->OnSetMin(7);
        fixed->OnSetValue(7);
    });
    // From Volume, index 4, to Fixed, index 7. The way passes the greyed slider row, which takes
    // the focus like any other, so it counts as a press.
    for (int i = 0; i < 3; ++i)
        Hit(KEY_DOWN);
    EXPECT_TRUE(fixed->DecreaseArrow->OnGetVisible()) << "Min = Max shows the decrease arrow only";
    EXPECT_FALSE(fixed->IncreaseArrow->OnGetVisible());
    EXPECT_FALSE(row->DecreaseArrow->OnGetVisible()) << "no arrows without the focus";
}

// The digits collect in an entry that hides the value text, and nothing is stored until OK: 1, 5,
// 0 is 150 and becomes 100. Back or a move to another row drops the entry. A typed value equal to
// the current one causes no write, unlike an arrow step held at the end.
TEST_F(SubMenuItemTest, TypedDigitsSetAVolumeClampedAndTheCurrentValueIsNotWritten)
{
    KitTest::RunTurn([] { Settings().OnSetVolume(30); });
    Kit::Pin<RowKindsPage> page = OpenRows(RowKindsPage::TypedVolume);
    auto* row = page->RowAt<VolumeSetItem>(RowKindsPage::TypedVolume);
    EXPECT_EQ(row->HelpMask, 0x40006);
    Hit(KEY_1);
    EXPECT_TRUE(row->IsNumberEdit);
    // The help line changes with the entry, so the mask has to be switched when typing starts.
    EXPECT_EQ(row->HelpMask, 0x40202);
    EXPECT_FALSE(row->ValueText->OnGetVisible());
    Type({KEY_5, KEY_0, KEY_OK});
    EXPECT_FALSE(row->IsNumberEdit);
    EXPECT_EQ(row->Value, 100);
    EXPECT_EQ(Settings().OnGetVolume(), 100);

    const size_t writes = VolumeWrites();
    Type({KEY_1, KEY_0, KEY_0, KEY_OK});
    EXPECT_EQ(VolumeWrites(), writes) << "the value it has";
    Type({KEY_4, KEY_BACK});
    EXPECT_FALSE(row->IsNumberEdit);
    EXPECT_EQ(row->Value, 100) << "back keeps the value";
    EXPECT_TRUE(page->IsOpen()) << "back in the entry does not leave the page";
    Type({KEY_4, KEY_UP});
    EXPECT_FALSE(row->IsNumberEdit) << "leaving the row leaves the entry";
    EXPECT_EQ(Settings().OnGetVolume(), 100);
}

// The slider works its value from the focus, so the greyed row must give it none; otherwise the
// right arrow would move the balance away from 10. The second half checks the layout with and
// without a visible slider.
TEST_F(SubMenuItemTest, AGreyedSliderRowKeepsTheArrowsFromItsBarAndLooksGrey)
{
    KitTest::RunTurn([] { Settings().OnSetBalance(10); });
    Kit::Pin<RowKindsPage> page = OpenRows(RowKindsPage::GreyedSlider);
    auto* row = page->RowAt<AdjustItemSliderSelect>(RowKindsPage::GreyedSlider);
    EXPECT_EQ(row->OnGetFocus(), nullptr);
    Hit(KEY_RIGHT);
    EXPECT_EQ(Settings().OnGetBalance(), 10);
    EXPECT_EQ(row->Slider->OnGetBgImageBitmap(), &Bitmaps::GraySliderBgFrame);
    EXPECT_EQ(row->Slider->OnGetIndicatorImageBitmap(), &Bitmaps::GraySliderIndicator);
    // The number's box is the row's height, which holds the face's ascent
    // and descent.
    EXPECT_EQ(row->ValueText->OnGetBounds(), (Kit::Rect {245, 0, 288, 25}));
    EXPECT_EQ(row->Slider->OnGetBounds(), (Kit::Rect {293, 3, 479, 23}));

    auto* numberOnly = page->RowAt<AdjustItemSlider>(RowKindsPage::NumberOnly);
    EXPECT_FALSE(numberOnly->Slider->OnGetVisible());
    // Without the slider the number takes over its room as well: the box starts at 245 as before
    // but ends at 490 instead of 288, with the number centred in it.
    EXPECT_EQ(numberOnly->ValueText->OnGetBounds(), (Kit::Rect {245, 0, 490, 25}));
    EXPECT_EQ(numberOnly->ValueText->OnGetAlignH(), Views::AlignCenter);
}

// Only one bound is applied, and the maximum is tried first, which matters when Min is above Max.
// With 10..0, the value 5 is above 0 and becomes 0, and is not raised to 10 afterwards; -3 is not
// above 0 but is below 10, so it becomes 10.
TEST_F(SubMenuItemTest, AnAdjustRowClampsItsValueToItsRangeMaxFirst)
{
    struct Case {
        int32_t Min, Max, Value, Shown;
    };
    const Case cases[] = {
        {0, 100, 150, 100}, {0, 100, -5, 0}, {0, 100, 42, 42}, {10, 0, 5, 0}, {10, 0, -3, 10}, {10, 0, 20, 0},
    };
    for (const Case& c : cases) {
        // A new row for each case, on no page, so no range or value is carried over from the case
        // before.
        Kit::Pin<SubMenuItemAdjust> row = Kit::New<SubMenuItemAdjust>();
        row->OnSetMin(c.Min);
        row->OnSetMax(c.Max);
        row->OnSetValue(c.Value);
        EXPECT_EQ(row->Value, c.Shown) << c.Min << ".." << c.Max << " set " << c.Value;
        EXPECT_EQ(row->ValueString, Kit::String::FromInt(c.Shown));
    }
}

}  // namespace
