/*
 * Shows the guide's themes and reports the one on which the focus comes to rest. The data source
 * supplies name and index in a courier, and the row copies name and icon from it. A focus move
 * only restarts the timer; when the timer fires, the focused row's text is stored in FocusedTheme
 * and the owner is signalled. The owner therefore reads the theme from the list after the signal.
 */
#include "channels/guidelists/EPGThemeNameList.h"

#include "channels/guidelists/EPGChannelList.h"
#include "channels/guidelists/GuideCouriers.h"
#include "kit/core/KeyCodes.h"
#include "resources/bitmaps/GuideBitmaps.h"
#include "resources/fonts/Fonts.h"

namespace ListForm {

namespace {

constexpr Kit::Point IconSize {31, 23};
constexpr int32_t GapAfterIcon = 5;
constexpr int32_t ArrowLeft = 230;
constexpr int32_t ArrowRight = 240;
constexpr int32_t GapBeforeArrow = 6;

}  // namespace

EPGThemeNameItem::EPGThemeNameItem()
{
    OnSetBounds({0, 0, 250, 26});
    Focused_Bitmap = &Bitmaps::EPG_ThemeNameFocus;
    Disabled_TextFont = Fonts::EPGListFont;
    Default_TextFont = Fonts::EPGListFont;
    Nonfocused_TextFont = Fonts::EPGListFont;
    Focused_TextFont = Fonts::EPGListFont;
    OnSetTextAlignH(Views::AlignLeft);
    OnSetTextGap(15);
    // The caption gets fixed bounds in Refresh, so a long name ends in an ellipsis instead of
    // running under the arrow.
    Caption->OnSetAutoSize(false);
    Caption->OnSetEllipsis(true);
    IconImage->OnSetVisible(false);
    Icon->OnSetBitmap(nullptr);
    Arrow->OnSetBitmap(&Bitmaps::InputListRightArrow);
    Arrow->OnSetAlignV(Views::AlignMiddle);
    Arrow->OnSetVisible(false);
    Add(Icon);
    Add(Arrow);
}

void EPGThemeNameItem::HandleFocus(bool focused)
{
    ListItem::HandleFocus(focused);
    Arrow->OnSetVisible(focused);
}

Kit::XObject* EPGThemeNameItem::GetData(Kit::XObject* data)
{
    auto* courier = Kit::Cast<EPGThemeNameCourier>(data);
    // Without a theme courier to fill, a new one is made, so the caller must use the returned
    // object and not the one passed in.
    if (!courier)
        courier = Kit::New<EPGThemeNameCourier>();
    ListItem::GetData(courier);
    courier->ThemeIcon = ThemeIcon;
    return courier;
}

Kit::XObject* EPGThemeNameItem::SetData(Kit::XObject* data)
{
    Kit::XObject* taken = ListItem::SetData(data);
    // The icon changes only when the item taken is a theme courier; otherwise the row keeps the
    // one it has.
    if (auto* courier = Kit::Cast<EPGThemeNameCourier>(taken)) {
        ThemeIcon = courier->ThemeIcon;
        Icon->OnSetBitmap(ThemeIcon);
    }
    return taken;
}

void EPGThemeNameItem::Refresh()
{
    ListItem::Refresh();
    const int32_t height = OnGetSize().Y;
    const int32_t left = OnGetTextGap();
    // In a row 26 high the top is (26 - 23) / 2 = 1, so with a text gap of 15 the icon covers 15
    // to 46 across and 1 to 24 down, and the name runs from 51 to 224.
    const int32_t top = (height - IconSize.Y) / 2;
    Icon->OnSetBounds({left, top, left + IconSize.X, top + IconSize.Y});
    Arrow->OnSetBounds({ArrowLeft, 0, ArrowRight, height});
    Caption->OnSetBounds({left + IconSize.X + GapAfterIcon, 0, ArrowLeft - GapBeforeArrow, height});
}

EPGThemeNameList::EPGThemeNameList()
{
    OnSetBounds({0, 0, 250, 228});
    MaxItemNum = 8;
    OnSetItemClass(&EPGThemeNameItem::ClassOf());
    OnSetPageUpKey(Core::KEY_PREVIOUS);
    OnSetPageDownKey(Core::KEY_NEXT);
    OnFocusOption = Kit::SlotOf(this, &EPGThemeNameList::DoFocus);
    RestTimer->OnSetBegin(RestDelay);
    RestTimer->OnSetPeriod(0);
    RestTimer->OnTrigger = Kit::SlotOf(this, &EPGThemeNameList::TuneToChannel);
    SetUpGuideArrows(this, UpArrow, DownArrow);
}

void EPGThemeNameList::Refresh()
{
    ListClass::Refresh();
    PlaceGuideArrows(this, UpArrow, DownArrow);
}

int32_t EPGThemeNameList::GetItemsNum(Primitives::KeyRoutingParameter*)
{
    return ThemeCount;
}

void EPGThemeNameList::DoFocus(Kit::XObject*)
{
    // Restarting drops the countdown of the row just left, so scrolling quickly through the themes
    // does not publish each one passed.
    RestTimer->Restart();
}

void EPGThemeNameList::TuneToChannel(Kit::XObject*)
{
    // The name is stored before the signal, so that a receiver finds the new theme in
    // FocusedTheme.
    if (auto* row = Kit::Cast<EPGThemeNameItem>(GetFocusedCtrl()))
        FocusedTheme = row->OnGetText();
    Kit::Signal(OnFocusChanged, this);
}

Kit::XObject* ListDataSource::GetEPGThemeNameItemData(int32_t index)
{
    auto* courier = Kit::New<EPGThemeNameCourier>();
    courier->Index = index;
    // The row count is fixed, whereas the names come from a container with its own size; an index
    // beyond it yields a courier without text.
    if (index >= 0 && index < static_cast<int32_t>(ThemeNames.size()))
        courier->Text = ThemeNames[static_cast<size_t>(index)];
    return courier;
}

}  // namespace ListForm
