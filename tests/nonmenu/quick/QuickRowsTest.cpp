// The quick rows: option rows stepped round their values and written at
// once, slider rows whose bar writes every step and marks the change, and
// greyed rows that swallow their keys without changing anything.

#include "tests/nonmenu/quick/QuickTestSupport.h"

#include "facade/optionids/RuziRivOptionTypes.h"
#include "nonmenu/quick/QuickMenuClass.h"
#include "nonmenu/quick/QuickOptionItem.h"
#include "nonmenu/quick/QuickSliderItem.h"
#include "nonmenu/quick/QuickSubMenus.h"

namespace {

using namespace QuickTest;
using namespace ::Core;
using ::QuickMenu::QuickOptionItemSelect;
using ::QuickMenu::QuickSliderItemSelect;

constexpr int32_t PictureMode = RuziRiv::OPTION_TYPE_PICTURE_MODE;

// Counts the signals of a row's slots.
class Listener : public Kit::XObject {
    KIT_CLASS(QuickTest, Listener, Kit::XObject)
public:
    void Changed(Kit::XObject*) { ++ValueChanged; }
    void Reset(Kit::XObject*) { ++Resets; }
    int ValueChanged = 0;
    int Resets = 0;
};

class QuickRowsFixture : public Fixture {
protected:
    void SetUp() override
    {
        Fixture::SetUp();
        Heard = Kit::New<Listener>();
    }
    void TearDown() override
    {
        Heard = Kit::Pin<Listener>();
        Fixture::TearDown();
    }

    // An option row bound to `optionId` as a form binds it.
    Kit::Pin<QuickOptionItemSelect> OptionRow(int32_t optionId)
    {
        Kit::Pin<QuickOptionItemSelect> row = Kit::New<QuickOptionItemSelect>();
        row->OptionType = optionId;
        KitTest::RunTurn([&] {
            ::QuickMenu::QuickMenuClass::LoadRow(row.Get(), Kit::SlotOf(Heard.Get(), &Listener::Reset));
            row->OnValueChanged = Kit::SlotOf(Heard.Get(), &Listener::Changed);
        });
        return row;
    }
    static Kit::XObject* Handle(Core::View& view, int code)
    {
        Kit::Pin<Core::KeyEvent> key = Kit::New<Core::KeyEvent>()->Initialize(code, true);
        Kit::XObject* handled = nullptr;
        KitTest::RunTurn([&] { handled = view.HandleEvent(key); });
        return handled;
    }

    Kit::Pin<Listener> Heard;
};

using QuickOptionItemTest = QuickRowsFixture;
using QuickSliderItemTest = QuickRowsFixture;

TEST_F(QuickOptionItemTest, TheToggleKeysStepRoundTheValuesAndWriteEach)
{
    Kit::Pin<QuickOptionItemSelect> row = OptionRow(PictureMode);
    const int32_t count = row->ValueCount;
    ASSERT_GE(count, 3);
    KitTest::RunTurn([&] { row->ValueIndex = 0; });
    EXPECT_EQ(Handle(*row, KEY_LEFT), row.Get());
    EXPECT_EQ(row->ValueIndex, count - 1);
    EXPECT_EQ(Setting(PictureMode), row->Value);
    EXPECT_EQ(Handle(*row, KEY_RIGHT), row.Get());
    EXPECT_EQ(row->ValueIndex, 0);
    EXPECT_EQ(Setting(PictureMode), row->Value);
    EXPECT_FALSE(row->ValueString.IsEmpty());
    EXPECT_EQ(Heard->ValueChanged, 2);
    EXPECT_EQ(Heard->Resets, 2);
    // OK is taken and does nothing; up and down go on to the form.
    EXPECT_EQ(Handle(*row, KEY_OK), row.Get());
    EXPECT_EQ(Handle(*row, KEY_DOWN), nullptr);
    EXPECT_EQ(row->ValueIndex, 0);
}

TEST_F(QuickOptionItemTest, OneValueRewritesItAndNoValuesWriteNothing)
{
    Kit::Pin<QuickOptionItemSelect> row = OptionRow(PictureMode);
    row->ValueCount = 1;
    row->ValueIndex = 0;
    Forget();
    Handle(*row, KEY_RIGHT);
    EXPECT_EQ(row->ValueIndex, 0);
    EXPECT_FALSE(Sim::TestMode::CallLog("VELK_SetVideoPreset").empty());

    // An option without values keeps its index and writes nothing, though the
    // change is still signalled.
    row->ValueCount = 0;
    Forget();
    Handle(*row, KEY_LEFT);
    EXPECT_EQ(row->ValueIndex, 0);
    EXPECT_TRUE(Sim::TestMode::CallLog("VELK_SetVideoPreset").empty());
    EXPECT_EQ(Heard->ValueChanged, 2);

    // A missing option leaves the defaults and changes nothing.
    Kit::Pin<QuickOptionItemSelect> missing = OptionRow(static_cast<int32_t>(0x810000F0u));
    EXPECT_EQ(missing->ValueString.ToUtf8(), "Value");
    EXPECT_EQ(Handle(*missing, KEY_RIGHT), missing.Get());
    EXPECT_EQ(missing->ValueString.ToUtf8(), "Value");
}

TEST_F(QuickOptionItemTest, AGreyedRowSwallowsItsKeys)
{
    Kit::Pin<QuickOptionItemSelect> row = OptionRow(PictureMode);
    const int32_t before = Setting(PictureMode);
    const int32_t index = row->ValueIndex;
    KitTest::RunTurn([&] { row->OnSetIsDisabled(true); });
    Forget();
    EXPECT_EQ(Handle(*row, KEY_RIGHT), row.Get());
    EXPECT_EQ(Handle(*row, KEY_LEFT), row.Get());
    EXPECT_EQ(row->ValueIndex, index);
    EXPECT_EQ(Setting(PictureMode), before);
    EXPECT_TRUE(Sim::TestMode::CallLog("VELK_SetVideoPreset").empty());
    EXPECT_EQ(Heard->ValueChanged, 0);
    EXPECT_EQ(Heard->Resets, 2);

    // A greyed plain row ignores OK.
    Kit::Pin<::QuickMenu::QuickMenuItem> plain = Kit::New<::QuickMenu::QuickMenuItem>();
    plain->OnActivate = Kit::SlotOf(Heard.Get(), &Listener::Changed);
    plain->OnSetIsDisabled(true);
    EXPECT_EQ(Handle(*plain, KEY_OK), nullptr);
    EXPECT_EQ(Heard->ValueChanged, 0);
}

TEST_F(QuickSliderItemTest, TheBarWritesEveryStepAndMarksTheChange)
{
    // PICTURE, the first row of the quick menu over live TV.
    ASSERT_NE(Quick(), nullptr);
    Press(KEY_OK);
    Kit::Pin<::QuickMenu::PictureMenu> menu(Kit::Cast<::QuickMenu::PictureMenu>(NonMenu()->OnGetFocus()));
    ASSERT_NE(menu.Get(), nullptr);
    auto* brightness = Kit::Cast<QuickSliderItemSelect>(menu->GetFocusedCtrl());
    ASSERT_NE(brightness, nullptr);
    EXPECT_EQ(brightness->OnGetFocus(), brightness->Slider.Get());

    KitTest::RunTurn([&] { Settings().SetOptionChange("CommonPicture", false); });
    Press(KEY_LEFT);
    const int32_t stepped = brightness->Slider->OnGetValue();
    EXPECT_EQ(brightness->ValueText->OnGetString().ToUtf8(), std::to_string(stepped));
    EXPECT_TRUE(Settings().IsOptionChanged("CommonPicture"));

    // At the top the value stays, is written again and marked again.
    KitTest::RunTurn([&] {
        brightness->Slider->OnSetValue(brightness->Max);
        Settings().SetOptionChange("CommonPicture", false);
    });
    Forget();
    Press(KEY_RIGHT);
    EXPECT_EQ(brightness->Slider->OnGetValue(), brightness->Max);
    EXPECT_TRUE(Settings().IsOptionChanged("CommonPicture"));
    EXPECT_FALSE(Sim::TestMode::CallLog("VELK_SetBrightness").empty());

    // The value setter clamps.
    KitTest::RunTurn([&] { brightness->OnSetValue(brightness->Max + 50); });
    EXPECT_EQ(brightness->Value, brightness->Max);
    KitTest::RunTurn([&] { brightness->OnSetValue(brightness->Min - 50); });
    EXPECT_EQ(brightness->Value, brightness->Min);
}

TEST_F(QuickSliderItemTest, AGreyedSliderNeverTakesTheArrows)
{
    // SOUND, the second row of the quick menu over live TV.
    ASSERT_NE(Quick(), nullptr);
    Press(KEY_DOWN);
    Press(KEY_OK);
    Kit::Pin<::QuickMenu::AudioMenu> menu(Kit::Cast<::QuickMenu::AudioMenu>(NonMenu()->OnGetFocus()));
    ASSERT_NE(menu.Get(), nullptr);
    auto* treble = Kit::Cast<QuickSliderItemSelect>(menu->GetFocusedCtrl());
    ASSERT_NE(treble, nullptr);
    const int32_t before = Setting(treble->OptionType);
    // Greyed, the row keeps the focus for itself: the arrows change nothing.
    KitTest::RunTurn([&] {
        treble->OnSetIsDisabled(true);
        menu->SelectNext();
        menu->SelectPrev();
    });
    EXPECT_EQ(treble->OnGetFocus(), nullptr);
    Press(KEY_RIGHT);
    EXPECT_EQ(Setting(treble->OptionType), before);
    EXPECT_TRUE(menu->IsOpen());
}

}  // namespace
