#include "nonmenu/system/HelpBar.h"

#include "core/widgetmanager/Layers.h"
#include "facade/optiondb/OptionDataClass.h"
#include "facade/ruziriv/WidgetManager.h"
#include "facade/utility/WrapperUtility.h"
#include "kit/graphics/Color.h"
#include "nonmenu/system/HelpButton.h"
#include "nonmenu/system/NonMenuConstants.h"
#include "resources/bitmaps/Bitmaps.h"
#include "resources/strings/Strings.h"
#include "resources/winids/WinIDs.h"

namespace NonMenuSystem {

namespace {

constexpr int32_t FullWidth = 960;
constexpr int32_t CompactWidth = 295;
constexpr int32_t BarHeight = 37;
constexpr Kit::Point FullOrigin {0, 503};
constexpr Kit::Point CompactOrigin {660, 498};
// Over the recording playback list the strip sits higher, on black.
constexpr Kit::Point OverPlaybackListOrigin {0, 493};
constexpr Graphics::Color Translucent = Graphics::MakeColor(0, 0, 0, 176);
constexpr Graphics::Color Opaque = Graphics::MakeColor(0, 0, 0);

// The icon of each mask bit; bits 20 to 27 have none.
Resources::Bitmap* const IconOfBit[] = {
    &Bitmaps::HelpBarCursor,   &Bitmaps::HelpBarNum,           &Bitmaps::HelpBarLeftRight,
    &Bitmaps::HelpBarLeft,     &Bitmaps::HelpBarRight,         &Bitmaps::HelpBarUpDown,
    &Bitmaps::HelpBarUp,       &Bitmaps::HelpBarDown,          &Bitmaps::HelpBarUpDownLeftRight,
    &Bitmaps::HelpBarOk,       &Bitmaps::HelpBarQuick,         &Bitmaps::HelpBarPageUpDown,
    &Bitmaps::HelpBarRedBall,  &Bitmaps::HelpBarGreenBall,     &Bitmaps::HelpBarYellowBall,
    &Bitmaps::HelpBarBlueBall, &Bitmaps::HelpBarPageLeftRight, &Bitmaps::HelpBarRecord,
    &Bitmaps::HelpBarReturn,   &Bitmaps::HelpBarExit,
};

Kit::String EnterLabel()
{
    return OptionDatabase::TextOf(&Strings::SID_ENTER);
}

}  // namespace

HelpBar::HelpBar()
{
    for (std::size_t bit = 0; bit < std::size(IconOfBit); ++bit)
        Icons[bit] = IconOfBit[bit];
    HelpStringList = EnterLabel();
    OnSetBounds({0, 0, FullWidth, BarHeight});
    OnSetWidgetOrigin(FullOrigin);
    OnSetWinID(WinIDs::WIN_ID_HelpBar);
    OnSetLayer(Layers::LAYER_F);
    // Over the bottom of a screen, what would show half from under the strip
    // hides while it shows.
    OnSetHidesCutViews(true);
    OnSetSubSystemClass(&NonMenuSystem::ClassOf());
    OnSetFocusOnOpen(false);
    // It takes no keys: disabled, it is passed over when the form that had the
    // focus closes, so the focus goes back to the screen under it.
    OnSetEnabled(false);
    // Its time-out changes nothing.
    OnTimeOut = Kit::SlotValue {};
    OnSetTimeOutValue(0);
    Background->OnSetColor(Translucent);
    const int32_t frame = IndexOfChild(FrameImage);
    Restack(FrameImage, frame > 0 ? frame - 1 : 0);
}

void HelpBar::ParseHelpMask()
{
    ShownCount = 0;
    for (int32_t bit = 0; bit < IconBits && ShownCount < MaxButtons; ++bit)
        if (HelpButtonMask & (1u << bit))
            ShownBits[ShownCount++] = bit;
}

void HelpBar::RemoveAllButtons()
{
    for (int32_t i = ChildCount() - 1; i >= 0; --i)
        if (auto* button = Kit::Cast<HelpButton>(ChildAt(i)))
            Remove(button);
}

void HelpBar::UpdateHelp()
{
    Kit::NoCollection holding;
    RemoveAllButtons();
    ParseHelpMask();
    for (int32_t k = 0; k < ShownCount; ++k) {
        auto* button = Kit::New<HelpButton>();
        button->OnSetIcon(Icons[ShownBits[k]]);
        button->OnSetText(::Wrapper::ParseStringItem(HelpStringList, k, u','));
        button->OnSetVisible(true);
        Add(button);
    }
    const Kit::Point origin = OnGetOrigin();
    const bool compact = (HelpButtonMask & HelpSmallMode) != 0;
    OnSetBounds({origin.X, origin.Y, origin.X + (compact ? CompactWidth : FullWidth), origin.Y + BarHeight});
    OnSetWidgetOrigin(compact ? CompactOrigin : FullOrigin);
    if (MainApp::WidgetManager.Get()->FindForm(WinIDs::WIN_ID_RecordPlaybackDialog)) {
        Background->OnSetColor(Opaque);
        OnSetWidgetOrigin(OverPlaybackListOrigin);
    }
    // The row stands at once (a bar drawn before the posted refresh shows no
    // button over another); the refresh lays out the rest.
    PlaceButtons();
    Kit::PostSignal(Kit::SlotOf(this, &HelpBar::RefreshSlot), this);
}

void HelpBar::Refresh()
{
    WidgetClass::Refresh();
    PlaceButtons();
}

void HelpBar::PlaceButtons()
{
    int32_t row = 0;
    int32_t count = 0;
    for (int32_t i = 0; i < ChildCount(); ++i)
        if (auto* button = Kit::Cast<HelpButton>(ChildAt(i))) {
            row += button->OnGetSize().X;
            ++count;
        }
    if (count > 1)
        row += ButtonSpacing * (count - 1);
    int32_t x = (OnGetSize().X - row) / 2;
    for (int32_t i = 0; i < ChildCount(); ++i)
        if (auto* button = Kit::Cast<HelpButton>(ChildAt(i))) {
            const Kit::Point size = button->OnGetSize();
            button->OnSetBounds({x, 0, x + size.X, size.Y});
            x += size.X + ButtonSpacing;
        }
}

void HelpBar::RefreshSlot(Kit::XObject*)
{
    Refresh();
}

void HelpBar::ReInit()
{
    WidgetClass::ReInit();
    HelpStringList = EnterLabel();
    UpdateHelp();
}

}  // namespace NonMenuSystem
