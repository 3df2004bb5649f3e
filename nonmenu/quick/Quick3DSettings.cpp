/*
 * Builds a form of four fixed rows for the 3D options and decides in Initialize which of them can
 * be used. The constructor creates the rows in the order of the Row enum, and later code finds a
 * row by that position through RowAt, so the two orders must stay the same. Activating one of the
 * first three replaces this form by the one the row names.
 */
#include "nonmenu/quick/Quick3DSettings.h"

#include "core/widgetmanager/Layers.h"
#include "facade/optiondb/OptionDataClass.h"
#include "facade/optionids/RuziRivOptionTypes.h"
#include "facade/ruziriv/EventAgent.h"
#include "facade/ruziriv/Settings.h"
#include "kit/core/Event.h"
#include "kit/core/KeyCodes.h"
#include "kit/runtime/ClassRegistry.h"
#include "nonmenu/options/AdjustmentBar.h"
#include "nonmenu/quick/QuickMenu.h"
#include "nonmenu/quick/QuickMenuClass.h"
#include "nonmenu/quick/QuickOptionItem.h"
#include "nonmenu/quick/QuickSliderItem.h"
#include "resources/strings/Strings.h"
#include "resources/winids/WinIDs.h"

namespace QuickMenu {

namespace {

constexpr int32_t RowLeft = 19;
constexpr int32_t RowWidth = 350;
constexpr int32_t RowHeight = 28;
// Tops are 29 apart, so rows 28 high leave a gap of 1: row 0 spans 40 to 68 and row 1 starts at
// 69.
constexpr int32_t RowTops[] = {40, 69, 98, 127};

bool IsTuner(int32_t sourceType)
{
    return sourceType == 1 || sourceType == 12;
}

}  // namespace

Quick3DSettings::Quick3DSettings()
{
    OnSetBounds({0, 0, 390, 170});
    OnTimeOut = Kit::SlotOf(this, &Quick3DSettings::Exit);
    OnSetWinID(WinIDs::WIN_ID_Quick3DSettings);
    OnSetLayer(Layers::LAYER_H);
    OnSetPrevState(&QuickMenu::ClassOf());
    OnSetCaption(OptionDatabase::TextOf(&Strings::SID_3D_SETTINGS));

    auto* format3D = Kit::New<QuickMenuItem>();
    format3D->SetCaption(Strings::SID_3D_FORMAT_SELECT);
    format3D->OnSetNextState(Kit::FindClass("ThreeD::SelectFormat"));
    auto* format2D = Kit::New<QuickMenuItem>();
    format2D->SetCaption(Strings::SID_2D_FORMAT_SELECT);
    format2D->OnSetNextState(Kit::FindClass("ThreeD::Select2DFormat"));
    auto* depth = Kit::New<QuickSliderItem>();
    depth->SetCaption(Strings::SID_2D_3D_Depth);
    depth->OnSetSliderMiddlePoint(false);
    depth->OnSetNextState(&NonMenuSystem::AdjustmentBar::ClassOf());
    depth->OptionType = RuziRiv::OPTION_TYPE_2D_3D_DEPTH;
    auto* leftRight = Kit::New<QuickOptionItemSelect>();
    leftRight->SetCaption(Strings::SID_LEFT_RIGHT_IMAGE);
    leftRight->OptionType = RuziRiv::OPTION_TYPE_3D_LEFT_RIGHT_IMAGE;

    QuickMenuItem* rows[] = {format3D, format2D, depth, leftRight};
    for (int32_t i = 0; i < RowCount; ++i) {
        QuickMenuItem* row = rows[i];
        row->OnSetBounds({RowLeft, RowTops[i], RowLeft + RowWidth, RowTops[i] + RowHeight});
        // The left and right row is given no next state, so DoActivate would have nothing to open
        // for it.
        if (i != LeftRightRow)
            row->OnActivate = Kit::SlotOf(this, &Quick3DSettings::DoActivate);
        Add(row);
    }
    OnSetFocus(format3D);
}

// Takes one step along the controls per row, so it counts on them standing in the order they were
// added.
Forms::Ctrl* Quick3DSettings::RowAt(int32_t row)
{
    Forms::Ctrl* ctrl = GetFirstCtrl();
    for (int32_t i = 0; ctrl && i < row; ++i)
        ctrl = GetNextCtrl(ctrl);
    return ctrl;
}

void Quick3DSettings::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    BorderWidgetClass::Initialize(parameter);
    const Kit::SlotValue resetTimeout = Kit::SlotOf(this, &Quick3DSettings::ResetTimeout);
    QuickMenuClass::LoadRow(RowAt(LeftRightRow), resetTimeout);
    QuickMenuClass::LoadRow(RowAt(DepthRow), resetTimeout);

    RuziRiv::Wrapper& settings = MainApp::Settings();
    RuziRiv::Setup3D& setup = *settings.Setup3D.Get();
    setup.RefreshState();
    // Greying goes one way: no test below enables a row again, so their order does not matter.
    auto grey = [this](int32_t row) {
        if (auto* item = Kit::Cast<QuickMenuItem>(RowAt(row)))
            item->OnSetIsDisabled(true);
    };
    // Under State2DAs3D, Mode2D leaves only the depth row usable, and another mode leaves the 3D
    // format and left/right rows. In other states only the 2D format row can remain, and not while
    // Is3DDisplay holds.
    if (setup.State == RuziRiv::Setup3D::State2DAs3D) {
        if (setup.Mode == RuziRiv::Setup3D::Mode2D) {
            grey(Format3DRow);
            grey(LeftRightRow);
        } else {
            grey(DepthRow);
        }
        grey(Format2DRow);
    } else {
        grey(Format3DRow);
        grey(LeftRightRow);
        grey(DepthRow);
        if (RuziRiv::Setup3D::Is3DDisplay(setup.State))
            grey(Format2DRow);
    }
    if (settings.GetActiveNetAppStatus() && !settings.IsDemoFlash()) {
        grey(Format3DRow);
        grey(Format2DRow);
        grey(LeftRightRow);
    }
    const int32_t sourceType = settings.GetSourceType(settings.GetCurrentSource(0));
    const bool signal = MainApp::EventAgent.Get()->IsMainWindowSignalAcquired();
    bool digital = false;
    // The channel is looked up only for a tuner with a signal; having no current channel counts as
    // not digital.
    if (IsTuner(sourceType) && signal) {
        Structures::VirtualChannel* channel = settings.GetCurrentChannel();
        digital = channel && settings.IsDigitalChannel(channel->Major, channel->Minor);
    }
    // Either a source that supports 3D or a digital channel keeps the 2D format row usable, and
    // both need a signal.
    if (!(RuziRiv::Setup3D::IsSourceSupported3D(sourceType) && signal) && !digital)
        grey(Format2DRow);

    // The lower edge stays at 520: a height of 170 puts the origin at (20, 350).
    OnSetWidgetOrigin({20, 520 - OnGetSize().Y});
}

Kit::XObject* Quick3DSettings::HandleKeyDown(Core::KeyEvent& key)
{
    if (key.Code == Core::KEY_UP || key.Code == Core::KEY_DOWN) {
        if (key.Code == Core::KEY_DOWN) {
            if (!SelectNext())
                SelectFirst();
        } else if (!SelectPrev()) {
            SelectLast();
        }
        ResetTimeout();
        return this;
    }
    return BorderWidgetClass::HandleKeyDown(key);
}

void Quick3DSettings::DoActivate(Kit::XObject* sender)
{
    auto* row = Kit::Cast<QuickMenuItem>(sender);
    // FindClass may have found no class for a format row, which leaves it without a next state;
    // such a row does nothing, and neither does a greyed one.
    if (!row || !row->OnGetNextState() || row->OnGetIsDisabled() || !OnGetNonMenuSystem())
        return;
    if (row == RowAt(Format2DRow))
        MainApp::Settings().TerminateYahooApp();
    QuickMenuClass::ReplaceWith(this, row->OnGetNextState(), row->OptionType);
}

}  // namespace QuickMenu
