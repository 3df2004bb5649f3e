/*
 * Reshapes the inherited recording pane into a 940 by 196 block with a row of key hints along its
 * bottom. All of it happens once, in the constructor: the base class has already created its
 * views, so they are moved, resized or hidden here, and the hint icons and texts are then added
 * from a table.
 */
#include "recording/dialogs/EPGInfoForm.h"

#include "kit/core/KeyCodes.h"
#include "recording/record/TimerSave.h"
#include "resources/bitmaps/Bitmaps.h"
#include "resources/colors/Colors.h"
#include "resources/fonts/Fonts.h"
#include "resources/strings/Strings.h"

#include <iterator>

namespace Record {

namespace {

// Where the block differs from the pane: its size, frame, texts and icons.
constexpr Kit::Rect Size {0, 0, 940, 196};
// The time span is wider than the pane's: "07:00PM - 10:00PM" needs 160 px.
constexpr Kit::Rect TimeSpan {756, 5, 926, 29};
constexpr Kit::Rect TitleBox {9, 35, 920, 59};
constexpr Kit::Rect DescriptionBox {20, 60, 920, 146};
constexpr int32_t TopLineY = 32;
constexpr int32_t BottomLineY = 158;
constexpr Kit::Point CCAt {60, 0};
constexpr Kit::Point RatingAt {112, 5};
constexpr Kit::Point DolbyAt {10, 6};

// The help line at y 163 to 191.
struct HelpItem {
    int32_t IconLeft;
    Resources::Bitmap* Icon;
    const Resources::StringConstant* Text;
    // Null when the text stands alone. The two Page entries share one text and differ only by
    // their suffix.
    const Resources::StringConstant* Suffix;
};
// Keep the items in ascending order of IconLeft, because each text ends 4 pixels before the next
// icon. The first text runs from 95 to 196; the last has no neighbour and runs from 795 to 930.
const HelpItem HelpItems[] = {
    {60, &Bitmaps::HelpBarUpDown, &Strings::SID_SELECT, nullptr},
    {200, &Bitmaps::HelpBarOk, &Strings::SID_UPDATE, nullptr},
    {340, &Bitmaps::HelpBarRedBall, &Strings::SID_DELETE, nullptr},
    {480, &Bitmaps::HelpBarPageUp, &Strings::SID_PAGE, &Strings::PageUpSuffix},
    {620, &Bitmaps::HelpBarPageDown, &Strings::SID_PAGE, &Strings::PageDownSuffix},
    {760, &Bitmaps::HelpBarExit, &Strings::SID_EXIT, nullptr},
};

// Changes the position and keeps the size: a view of 30 by 20 moved to (60, 0) gets the bounds 60,
// 0, 90, 20.
void MoveTo(Core::View& view, Kit::Point at)
{
    const Kit::Rect bounds = view.OnGetBounds();
    view.OnSetBounds({at.X, at.Y, at.X + bounds.Width(), at.Y + bounds.Height()});
}

}  // namespace

EPGInfoForm::EPGInfoForm()
{
    OnSetTimeOutValue(0);
    // The empty slot replaces any handler the base constructor set.
    OnTimeOut = Kit::SlotValue {};
    BackgroundFrame->OnSetBitmap(&Bitmaps::MiniGuideBackground);
    // Rewind and fast forward page the description.
    Description->PageUpKey = Core::KEY_REWIND;
    Description->PageDownKey = Core::KEY_FAST_FORWARD;
    // The header views are hidden, not removed, so inherited code can still write to them. The
    // casts give the braced list a single element type.
    for (Core::View* header :
         {static_cast<Core::View*>(TunerText.Get()), static_cast<Core::View*>(ChannelNumberText.Get()),
          static_cast<Core::View*>(StationNameText.Get())})
        header->OnSetVisible(false);
    // Automatic sizing goes off first so that the fixed box set next is not resized to fit the
    // text.
    TimeText->OnSetAutoSize(false);
    TimeText->OnSetBounds(TimeSpan);
    TitleText->OnSetBounds(TitleBox);
    Description->OnSetBounds(DescriptionBox);
    // Both lines are one pixel high and stop 3 pixels short of each side, from x 3 to 937.
    TopLine->OnSetBounds({3, TopLineY, Size.Right - 3, TopLineY + 1});
    BottomLine->OnSetBounds({3, BottomLineY, Size.Right - 3, BottomLineY + 1});
    MoveTo(*CCIcon, CCAt);
    MoveTo(*RatingTextView, RatingAt);
    MoveTo(*DolbyIcon, DolbyAt);
    const int32_t count = static_cast<int32_t>(std::size(HelpItems));
    for (int32_t i = 0; i < count; ++i) {
        const HelpItem& item = HelpItems[i];
        auto* icon = Kit::New<Views::Image>();
        icon->OnSetBitmap(item.Icon);
        icon->OnSetAutoSize(true);
        icon->OnSetOrigin({item.IconLeft, 166});
        Add(icon);
        auto* text = Kit::New<Views::Text>();
        const int32_t right = i + 1 < count ? HelpItems[i + 1].IconLeft - 4 : Size.Right - 10;
        text->OnSetBounds({item.IconLeft + 35, 163, right, 191});
        text->OnSetFont(Fonts::BannerDescription);
        text->OnSetColor(Colors::DefaultTextColor);
        text->OnSetAlignV(Views::AlignMiddle);
        text->OnSetEllipsis(true);
        text->OnSetString(Text(*item.Text) + (item.Suffix ? Text(*item.Suffix) : Kit::String()));
        Add(text);
    }
    OnSetBounds(Size);
}

}  // namespace Record
