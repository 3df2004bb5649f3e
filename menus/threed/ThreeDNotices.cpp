/*
 * Implements three notices around entering 3D: a banner picturing the current display mode, a
 * timed start message and a scrolling information dialog. Constructors lay out the views, and
 * Initialize sets what depends on the current state or settings each time. The start message
 * always moves on to Start3DWizard, whether by key or by timeout. The information dialog takes its
 * route from its previous state: none means it stands on the way into 3D, while ThreeDMenu means
 * it was opened from the setup page.
 */
#include "menus/threed/ThreeDNotices.h"

#include "menus/threed/ThreeDStart.h"
#include "menus/threed/ThreeDState.h"

#include "core/agent/MessageAgent.h"
#include "core/persistent/PersistentData.h"
#include "core/structures/Message.h"
#include "core/structures/MessageIds.h"
#include "core/subsystem/State.h"
#include "facade/optiondb/OptionDataClass.h"
#include "facade/optionids/RuziRivOptionTypes.h"
#include "facade/ruziriv/HelpTexts.h"
#include "facade/ruziriv/Settings.h"
#include "facade/ruziriv/UserRefInt.h"
#include "facade/ruziriv/Wrapper.h"
#include "kit/core/Event.h"
#include "kit/core/KeyCodes.h"
#include "kit/graphics/Font.h"
#include "kit/graphics/FontEngine.h"
#include "menus/threed/ThreeDMenu.h"
#include "nonmenu/system/ConfirmMultiOptionDialog.h"
#include "nonmenu/system/DirectMessageBar.h"
#include "nonmenu/system/EnterPinDialog.h"
#include "nonmenu/system/NonMenuConstants.h"
#include "nonmenu/system/NonMenuSystem.h"
#include "resources/bitmaps/ThreeDBitmaps.h"
#include "resources/colors/Colors.h"
#include "resources/fonts/Fonts.h"
#include "resources/strings/Strings.h"
#include "resources/winids/WinIDs.h"

namespace ThreeD {

namespace {

using MainApp::Settings;
using RuziRiv::Setup3D;

}  // namespace

// ---------------------------------------------------------------------------
// DisplayMode

DisplayMode::DisplayMode()
{
    OnSetWinID(WinIDs::WIN_ID_3D_Dialog);
    ModeImage->OnSetAutoSize(true);
    ModeImage->OnSetBitmap(&Bitmaps::Mode3D_3D);
    ModeImage->OnSetBounds({0, 0, 110, 70});
    Add(ModeImage);
    OnSetBounds({0, 0, 110, 70});
    // With frame and background hidden, only the picture shows, and it fills the whole 110 by 70
    // widget.
    FrameImage->OnSetVisible(false);
    Background->OnSetVisible(false);
    WidgetOrigin = {30, 430};
    OnSetTimeOutValue(WidgetTimeOut);
}

void DisplayMode::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    NonMenuSystem::WidgetClass::Initialize(parameter);
    OnSetTimeOutValue(WidgetTimeOut);
    // State2D and State3DAs2D share one picture because the viewer sees 2D in both. A state
    // outside the four keeps the picture set before.
    switch (State3D().State) {
    case Setup3D::State3D:
        ModeImage->OnSetBitmap(&Bitmaps::Mode3D_3D);
        break;
    case Setup3D::State2DAs3D:
        ModeImage->OnSetBitmap(&Bitmaps::Mode3D_2Dto3D);
        break;
    case Setup3D::State2D:
    case Setup3D::State3DAs2D:
        ModeImage->OnSetBitmap(&Bitmaps::Mode3D_2D);
        break;
    default:
        break;
    }
}

Kit::XObject* DisplayMode::HandleKeyDown(Core::KeyEvent& key)
{
    if (key.Code == Core::KEY_OK) {
        ClearAll();
        return this;
    }
    // Returning here without any action keeps EXIT from reaching the base class's handling.
    if (key.Code == Core::KEY_EXIT)
        return this;
    return NonMenuSystem::WidgetClass::HandleKeyDown(key);
}

// ---------------------------------------------------------------------------
// StartMessage

StartMessage::StartMessage()
{
    OnSetWinID(WinIDs::WIN_ID_3D_Dialog);
    OnSetBounds({0, 0, 900, 202});
    ModeImage->OnSetBounds({12, 12, 122, 82});
    ModeImage->OnSetBitmap(&Bitmaps::Mode3D_3D);
    Add(ModeImage);
    Warning->OnSetBounds({136, 4, 890, 200});
    // A size smaller than the medium font, so that the four paragraphs fit
    // above the help bar in every language.
    Warning->OnSetFont(Fonts::BannerBasicInfo);
    Warning->OnSetColor(Colors::DefaultTextColor);
    Warning->OnSetAlignH(Views::AlignLeft);
    Warning->OnSetAlignV(Views::AlignTop);
    Warning->OnSetString(OptionDatabase::TextOf(&Strings::SID_3D_WARNING));
    Add(Warning);
    WidgetOrigin = {30, 300};
    OnSetTimeOutValue(20000);
    // The timeout takes the same step as the keys, so the message ends in the next state set below
    // even if nobody presses anything.
    OnTimeOut = Kit::SlotOf(this, &StartMessage::EnterNextStateSlot);
    OnSetNextState(&Start3DWizard::ClassOf());
}

void StartMessage::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    NonMenuSystem::WidgetClass::Initialize(parameter);
    OnSetTimeOutValue(20000);
    ShowHelp(this, NonMenuSystem::HelpOk, OptionDatabase::TextOf(&Strings::SID_EXIT));
}

Kit::XObject* StartMessage::HandleKeyDown(Core::KeyEvent& key)
{
    // Any key restarts the 20 s, even one that does nothing else: a key pressed after 15 s moves
    // the automatic step to 35 s after the start.
    ResetTimeout();
    if (key.Code == Core::KEY_OK || key.Code == Core::KEY_ESCAPE || key.Code == Core::KEY_EXIT)
        EnterNextState();
    return this;
}

void StartMessage::EnterNextStateSlot(Kit::XObject*)
{
    EnterNextState();
}

// ---------------------------------------------------------------------------
// ImportantInfoDialog

ImportantInfoDialog::ImportantInfoDialog()
{
    OnSetWinID(WinIDs::WIN_ID_3D_Dialog);
    OnSetBounds({0, 0, 760, 440});
    OnSetCaption(OptionDatabase::TextOf(&Strings::SID_3D_INFORMATION));
    Body->OnSetBounds({19, 40, 741, 370});
    Body->OnSetColor(Colors::DefaultBgColor);
    Add(Body);
    // The page starts with its full room, 48 to 362, level with the scroll bar beside it;
    // FitPageToLines may later pull the bottom edge up.
    Page->OnSetBounds({30, 48, 706, 48 + PageHeight});
    Page->OnSetFont(Fonts::MediumFont);
    Page->OnSetColor(Colors::DefaultTextColor);
    Page->OnSetString(OptionDatabase::TextOf(&Strings::SID_3D_INFORMATION_MSG));
    Page->OnResetTimeout = Kit::SlotOf(this, &ImportantInfoDialog::ResetTimeout);
    Add(Page);
    PageScrollBar->OnSetBounds({712, 48, 732, 362});
    Add(PageScrollBar);
    Page->OnSetVertScrollBar(PageScrollBar);
    Page->Add(PageEnd);
    // The question on the left, its answer (stepped with LEFT and RIGHT) on
    // the right.
    ShowEveryTimeLabel->OnSetBounds({40, 384, 500, 416});
    ShowEveryTimeLabel->OnSetFont(Fonts::MediumFont);
    ShowEveryTimeLabel->OnSetColor(Colors::DefaultTextColor);
    ShowEveryTimeLabel->OnSetAlignH(Views::AlignLeft);
    ShowEveryTimeLabel->OnSetAlignV(Views::AlignMiddle);
    ShowEveryTimeLabel->OnSetString(OptionDatabase::TextOf(&Strings::SID_DO_NOT_DISPLAY_AGAIN));
    Add(ShowEveryTimeLabel);
    ShowEveryTime->OnSetBounds({510, 384, 720, 416});
    ShowEveryTime->OnSetText(OptionDatabase::TextOf(&Strings::SID_DO_NOT_DISPLAY_AGAIN));
    RuziRiv::SetRowLook(ShowEveryTime);
    Add(ShowEveryTime);
    // Focus starts on the text, so OK does nothing until DOWN has moved to the option.
    OnSetFocus(Page);
}

bool ImportantInfoDialog::FromSetupPage()
{
    return Is(OnGetPrevState(), ThreeDMenu::ClassOf());
}

void ImportantInfoDialog::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    NonMenuSystem::BorderWidgetClass::Initialize(parameter);
    // The text must be chosen before FitPageToLines runs, as that measures its height.
    if (Settings().OnGetSeriesType() == 2)
        Page->OnSetString(OptionDatabase::TextOf(&Strings::SID_3D_INFORMATION_MSG_SERIES2));
    ShowEveryTime->OnSetOptionType(RuziRiv::OPTION_TYPE_3D_IMPORTANT_INFO);
    FitPageToLines();
    // An empty slot means that no handler runs on timeout, so a slow reader is not sent on to
    // another state.
    OnTimeOut = Kit::SlotValue {};
    UpdateHelp();
}

void ImportantInfoDialog::FitPageToLines()
{
    // UP and DOWN scroll by one line and the page shows a whole number of
    // lines, so no line is ever cut at its top or bottom edge; the text is
    // stretched to whole lines for its last one to end at the page's bottom.
    const Graphics::Font* font = Graphics::FontEngine::Instance().Get(Fonts::MediumFont);
    // Without a usable line height the page keeps its full height, and the divisions below never
    // see a zero.
    if (!font || font->LineHeight() <= 0)
        return;
    const int32_t line = font->LineHeight();
    Page->OnSetPixelPerLine({10, line});
    const Kit::Rect page = Page->OnGetBounds();
    // Rounds down from the constant PageHeight, not from the current height, so repeated calls
    // give the same result. With 30-pixel lines, 314 / 30 gives 10 lines and a page 300 high.
    Page->OnSetBounds({page.Left, page.Top, page.Right, page.Top + (PageHeight / line) * line});
    const Kit::Rect text = Page->Text->OnGetBounds();
    // Rounds up, so a partly filled last line counts as whole: at 30 pixels a line, a text 615
    // high gives 21 lines and PageEnd becomes 630 high, while one of exactly 600 stays at 20
    // lines.
    const int32_t lines = (text.Height() + line - 1) / line;
    PageEnd->OnSetBounds({text.Left, text.Top, text.Left + 1, text.Top + lines * line});
}

void ImportantInfoDialog::UpdateHelp()
{
    using namespace NonMenuSystem;
    // On the option LEFT and RIGHT step the answer and UP leads back to the text; on the text UP
    // and DOWN page and OK has no label.
    if (OnGetFocus() == ShowEveryTime.Get())
        ShowHelp(this, HelpReturn | HelpOk | HelpUp | HelpLR,
                 RuziRiv::HelpLabels(Strings::SID_SELECT, Strings::SID_PAGE, Strings::SID_ENTER, Strings::SID_BACK));
    else
        ShowHelp(this, HelpReturn | HelpUD, RuziRiv::HelpLabels(Strings::SID_PAGE, Strings::SID_BACK));
}

Kit::XObject* ImportantInfoDialog::HandleKeyDown(Core::KeyEvent& key)
{
    Kit::NoCollection holding;
    const bool onOption = OnGetFocus() == ShowEveryTime.Get();
    switch (key.Code) {
    case Core::KEY_OK:
        if (!onOption)
            return this;
        // On the way into 3D there is no previous state, so OK continues with the wizard; from the
        // setup page it goes back there.
        if (!OnGetPrevState()) {
            OnSetNextState(&Start3DWizard::ClassOf());
            EnterNextState();
        } else if (FromSetupPage()) {
            EnterPrevState();
        }
        return this;
    case Core::KEY_ESCAPE:
    case Core::KEY_EXIT:
        // Leaving on the way into 3D also gives up 3D, and this must come before ClearAll. Opened
        // from a menu, the dialog closes without touching the 3D state.
        if (!OnGetPrevState())
            State3D().SwitchTo2DState(true);
        ClearAll();
        return this;
    case Core::KEY_UP:
        if (onOption)
            OnSetFocus(Page);
        // The focus may just have moved, and UpdateHelp reads it, so the help bar is rebuilt after
        // the move.
        UpdateHelp();
        ResetTimeout();
        return this;
    case Core::KEY_DOWN:
        if (!onOption)
            OnSetFocus(ShowEveryTime);
        UpdateHelp();
        ResetTimeout();
        return this;
    case Core::KEY_BACK:
        // BACK returns to the setup page if that opened the dialog; otherwise it records the 2D
        // state and closes everything.
        if (FromSetupPage()) {
            EnterPrevState();
        } else {
            State3D().State = Setup3D::State2D;
            ClearAll();
        }
        return this;
    default:
        // Other keys reach the base class only when the dialog came from the setup page. On the
        // way into 3D they are swallowed, so the user has to answer or leave.
        if (FromSetupPage())
            return NonMenuSystem::BorderWidgetClass::HandleKeyDown(key);
        return this;
    }
}

}  // namespace ThreeD
