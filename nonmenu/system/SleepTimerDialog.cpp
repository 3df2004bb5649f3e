/*
 * Builds one button per row of a table and lets the button carry its minutes in its Tag, so a
 * single slot serves all choices. The constructor creates the column, Initialize adapts width and
 * caption to a running timer, and Refresh computes the positions from the resulting size.
 */
#include "nonmenu/system/SleepTimerDialog.h"

#include "facade/optiondb/OptionDataClass.h"
#include "facade/ruziriv/Concerns.h"
#include "facade/wrapper/Wrapper.h"
#include "kit/core/KeyCodes.h"
#include "resources/bitmaps/Bitmaps.h"
#include "resources/fonts/Fonts.h"
#include "resources/strings/Strings.h"
#include "resources/winids/WinIDs.h"

#include <algorithm>
#include <array>

namespace NonMenuSystem {

namespace {

struct Choice {
    const Resources::StringConstant* Text;
    int32_t Minutes;
};

// The row order is the order on the screen and of the focus. A row too few would still compile and
// leave a null Text for the constructor to use.
constexpr std::array<Choice, SleepTimerDialog::ChoiceCount> ChoiceTable {{
    {&Strings::LeaveSTBOn, 0},
    {&Strings::SID_15_MINUTES, 15},
    {&Strings::SID_30_MINUTES, 30},
    {&Strings::SID_45_MINUTES, 45},
    {&Strings::SID_60_MINUTES, 60},
    {&Strings::SID_90_MINUTES, 90},
    {&Strings::SID_120_MINUTES, 120},
}};

// The gap between the divider and the first choice.
constexpr int32_t FirstChoiceGap = 14;

}  // namespace

SleepTimerDialog::SleepTimerDialog()
{
    // 60 px wider than the bare choices need in English, and the choices in
    // the banner's font, so that the longest French and Spanish choices fit.
    OnSetBounds({0, 0, 360, 360});
    OnSetFrameWidth(0);
    OnSetWidgetOrigin({60, 60});
    OnSetWinID(WinIDs::WIN_ID_PictureSizeDialog);
    OnSetCaption(OptionDatabase::TextOf(&Strings::Sleep));
    for (const Choice& choice : ChoiceTable) {
        auto* button = Kit::New<RuziRiv::Button>();
        button->OnSetBounds({0, 0, ButtonWidth, ButtonHeight});
        button->Focused_Bitmap = &Bitmaps::TimeZoneListButtonFocus;
        button->Nonfocused_TextFont = Fonts::BannerBasicInfo;
        button->Focused_TextFont = Fonts::BannerBasicInfo;
        button->Disabled_TextFont = Fonts::BannerBasicInfo;
        button->OnSetText(OptionDatabase::TextOf(choice.Text));
        button->OnSetTag(choice.Minutes);
        button->OnActivate = Kit::SlotOf(this, &SleepTimerDialog::DoActivate);
        Choices.Append(button);
        Add(button);
    }
    OnSetFocus(Choices.First());
}

void SleepTimerDialog::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    ZornWidgetClass::Initialize(parameter);
    const int32_t remaining = MainApp::Facade().OnGetRemainSleepTime();
    // Zero or less counts as no running timer and keeps the plain caption and width.
    if (remaining <= 0)
        return;
    const Kit::Rect bounds = OnGetBounds();
    // Only the right edge moves; Refresh centres the buttons by the new width.
    OnSetBounds({bounds.Left, bounds.Top, bounds.Left + RunningWidth, bounds.Bottom});
    OnSetCaption(OptionDatabase::TextOf(&Strings::Sleep) + ": " + OptionDatabase::TextOf(&Strings::TVTurnOffIn) +
                 Kit::String::FromInt(remaining) + OptionDatabase::TextOf(&Strings::Minutes));
}

Kit::XObject* SleepTimerDialog::HandleKeyDown(Core::KeyEvent& key)
{
    if (key.Code == Core::KEY_UP || key.Code == Core::KEY_DOWN) {
        const int32_t count = Choices.Count();
        // Up adds count - 1 instead of subtracting 1, so the remainder never turns negative: with
        // seven choices, up from 0 gives 6 % 7 = 6 and up from 3 gives 9 % 7 = 2.
        const int32_t step = key.Code == Core::KEY_UP ? count - 1 : 1;
        // Without a focused choice the step starts from 0, so down lands on the second choice and
        // up on the last.
        OnSetFocus(Choices.At((std::max(FocusedChoice(), 0) + step) % count));
        ResetTimeout();
        return this;
    }
    return ZornWidgetClass::HandleKeyDown(key);
}

void SleepTimerDialog::Refresh()
{
    ZornWidgetClass::Refresh();
    // The left edge is 55 in the 360 wide dialog and 100 in the 450 wide one.
    const int32_t left = (OnGetSize().X - ButtonWidth) / 2;
    int32_t top = Divider->OnGetBounds().Bottom + FirstChoiceGap;
    for (int32_t n = 0; n < Choices.Count(); ++n) {
        Choices.At(n)->OnSetBounds({left, top, left + ButtonWidth, top + ButtonHeight});
        // Rows are 31 pixels apart, so the seven choices take 7 * 27 + 6 * 4 = 213 pixels.
        top += ButtonHeight + ButtonSpacing;
    }
}

void SleepTimerDialog::DoActivate(Kit::XObject* sender)
{
    if (auto* button = Kit::Cast<RuziRiv::Button>(sender))
        MainApp::Facade().SetSleepTimer(button->OnGetTag());
    Exit();
}

int32_t SleepTimerDialog::FocusedChoice()
{
    for (int32_t n = 0; n < Choices.Count(); ++n)
        if (Choices.At(n) == OnGetFocus())
            return n;
    return -1;
}

}  // namespace NonMenuSystem
