/*
 * Shows the guide's channel column and turns a resting focus into a channel change. The data
 * source packs one entry of the channel table into a courier, and a row unpacks it into number,
 * name and logo. Each focus change restarts a timer; when it runs out, TuneToChannel either tunes
 * the set or updates FocusedChannel and signals the owner. From then on IsBusy holds back the
 * moving keys. These methods set that flag but do not clear it, so the owner has to once the
 * change is answered.
 */
#include "channels/guidelists/EPGChannelList.h"

#include <algorithm>

#include "channels/guidelists/GuideCouriers.h"
#include "channels/guidelists/GuideOwner.h"
#include "facade/ruziriv/ChannelListData.h"
#include "facade/ruziriv/Settings.h"
#include "facade/ruziriv/Wrapper.h"
#include "kit/core/Event.h"
#include "kit/core/KeyCodes.h"
#include "lists/listform/ChannelTable.h"
#include "resources/bitmaps/GuideBitmaps.h"
#include "resources/colors/Colors.h"
#include "resources/fonts/Fonts.h"

namespace ListForm {

namespace {

using MainApp::Settings;

// Columns of the 336 px row: logo 16 to 52, number 57 to 134, name 144 to 310, arrow 316 to 326.
constexpr Kit::Rect LogoPlace {16, 3, 52, 30};
constexpr int32_t NumberRight = 134;
constexpr int32_t NameLeft = 144;
constexpr int32_t ArrowLeft = 316;
constexpr int32_t ArrowRight = 326;
constexpr int32_t GapBeforeArrow = 6;
constexpr int32_t GapAfterLogo = 5;
constexpr int32_t LogoFrame = 2;

}  // namespace

EPGChannelItem::EPGChannelItem()
{
    OnSetBounds({0, 0, 336, 34});
    Focused_Bitmap = &Bitmaps::EPGChannelListButtonFocus;
    OnSetTextAlignH(Views::AlignLeft);
    Caption->OnSetAutoSize(false);
    Caption->OnSetEllipsis(true);
    IconImage->OnSetVisible(false);
    Logo->OnSetBitmap(nullptr);
    Logo->OnSetVisible(false);
    Number->OnSetAutoSize(false);
    Number->OnSetAlignH(Views::AlignLeft);
    Number->OnSetAlignV(Views::AlignMiddle);
    Number->OnSetColor(Colors::White);
    Number->OnSetFont(Fonts::EPGListFont);
    Arrow->OnSetBitmap(&Bitmaps::InputListRightArrow);
    Arrow->OnSetAlignV(Views::AlignMiddle);
    Arrow->OnSetVisible(false);
    Add(Logo);
    Add(Number);
    Add(Arrow);
}

void EPGChannelItem::HandleFocus(bool focused)
{
    ListItem::HandleFocus(focused);
    Arrow->OnSetVisible(focused);
}

Kit::XObject* EPGChannelItem::GetData(Kit::XObject* data)
{
    // A courier of the right class is filled in place; anything else, null included, is replaced
    // by a new one, so callers must use the returned object.
    auto* courier = Kit::Cast<EPGChannelCourier>(data);
    if (!courier)
        courier = Kit::New<EPGChannelCourier>();
    ListItem::GetData(courier);
    courier->IsDigital = IsDigital;
    courier->Major = Major;
    courier->Minor = Minor;
    courier->LogoIndex = LogoIndex;
    return courier;
}

Kit::XObject* EPGChannelItem::SetData(Kit::XObject* data)
{
    Kit::XObject* taken = ListItem::SetData(data);
    auto* courier = Kit::Cast<EPGChannelCourier>(taken);
    // Data of another kind has been through the base only; number, logo and channel stay as they
    // were.
    if (!courier)
        return taken;
    Major = courier->Major;
    Minor = courier->Minor;
    // Uses the courier's IsDigital, since the row's own still belongs to the previous channel
    // here.
    Number->OnSetString(Settings().GetChannelNumberStr(courier->IsDigital, Major, Minor));
    IsDigital = courier->IsDigital;
    OnSetLogoIndex(courier->LogoIndex);
    return courier;
}

void EPGChannelItem::Refresh()
{
    ListItem::Refresh();
    const int32_t height = OnGetSize().Y;
    Logo->OnSetBounds(LogoPlace);
    Number->OnSetBounds({LogoPlace.Right + GapAfterLogo, 0, NumberRight, height});
    // Copied after the base's refresh, so that the number takes the same font and colour as the
    // name beside it.
    Number->OnSetFont(Caption->OnGetFont());
    Number->OnSetColor(Caption->OnGetColor());
    Arrow->OnSetBounds({ArrowLeft, 0, ArrowRight, height});
    Caption->OnSetBounds({NameLeft, 0, ArrowLeft - GapBeforeArrow, height});
}

void EPGChannelItem::OnSetLogoIndex(int32_t index)
{
    // Kept even when no picture is found, so that GetData passes the index on unchanged. It counts
    // from 1: index 3 shows picture 2, and anything below 1 hides the logo.
    LogoIndex = index;
    Resources::Bitmap* logo = index >= 1 ? Settings().GetBigChannelLogo(index - 1) : nullptr;
    Logo->OnSetBitmap(logo);
    Logo->OnSetFrameNumber(logo ? LogoFrame : 0);
    Logo->OnSetVisible(logo != nullptr);
}

EPGChannelList::EPGChannelList()
{
    OnSetBounds({0, 0, 336, 224});
    // Six rows of 34 px take 204 of the list's 224 px.
    MaxItemNum = 6;
    OnSetItemClass(&EPGChannelItem::ClassOf());
    OnSetPageUpKey(Core::KEY_PREVIOUS);
    OnSetPageDownKey(Core::KEY_NEXT);
    OnFocusOption = Kit::SlotOf(this, &EPGChannelList::DoFocus);
    TuneTimer->OnSetBegin(TuneDelay);
    // No period: the timer is meant to run out once per restart, not to repeat.
    TuneTimer->OnSetPeriod(0);
    TuneTimer->OnTrigger = Kit::SlotOf(this, &EPGChannelList::TuneToChannel);
    SetUpGuideArrows(this, UpArrow, DownArrow);
}

Kit::XObject* EPGChannelList::HandleKeyDown(Core::KeyEvent& key)
{
    if (IsBusy) {
        const int code = key.Code;
        if (code == OnGetDecreaseKey() || code == OnGetIncreaseKey() || code == OnGetPageUpKey() ||
            code == OnGetPageDownKey()) {
            // The change under way is not answered yet: the viewer waits, and
            // the owner only restarts its time-out.
            Kit::Signal(FocusMove, this);
            return this;
        }
    }
    return ListClass::HandleKeyDown(key);
}

void EPGChannelList::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    // Takes the handler OnExit holds at this moment, so the owner must set OnExit before it
    // initialises the list.
    OnActivateOption = OnExit.Value();
    // The row count, the first focus and the rows come from the channel list, so the table is
    // loaded before the base starts the list.
    ChannelTable::Ensure()->LoadGuideChannelTable(true);
    ListClass::Initialize(parameter);
}

void EPGChannelList::Refresh()
{
    ListClass::Refresh();
    PlaceGuideArrows(this, UpArrow, DownArrow);
}

int32_t EPGChannelList::GetFocusItemIndex()
{
    RuziRiv::ChannelListData* table = Settings().OnGetChannelList();
    Structures::VirtualChannel* current = Settings().GetCurrentChannel();
    if (!table || !current)
        return 0;
    // A current channel that is not in the table gives a negative index, which becomes the first
    // row.
    return std::max(table->GetChannelIndexInTable(current->Major, current->Minor), 0);
}

int32_t EPGChannelList::GetItemsNum(Primitives::KeyRoutingParameter*)
{
    RuziRiv::ChannelListData* table = Settings().OnGetChannelList();
    // Clamped so that rows never outnumber the slots in Entries, and a negative count gives an
    // empty list.
    return table ? std::clamp(table->GetNumChannels(), 0, RuziRiv::ChannelListData::Capacity) : 0;
}

void EPGChannelList::DoFocus(Kit::XObject*)
{
    // Each step starts the wait again, so running through ten rows leads to one change, for the
    // row where the focus comes to rest.
    TuneTimer->Restart();
}

void EPGChannelList::TuneToChannel(Kit::XObject*)
{
    // The guide closed while the countdown ran: what the viewer left must
    // not change the channel (nor show a waiting circle) afterwards.
    if (!GetRoot())
        return;
    RuziRiv::Wrapper& settings = Settings();
    auto* row = Kit::Cast<EPGChannelItem>(GetFocusedCtrl());
    // Real tuning needs both a list that is not browse-only and a tuning mode other than 0;
    // otherwise only the guide's focused channel changes, further down.
    if (!IsBrowseOnly && settings.OnGetEPGTuningMode() != 0) {
        RuziRiv::ChannelListData* table = settings.OnGetChannelList();
        // A row left from a longer table names no channel of this one.
        if (!row || !table || row->Index < 0 || row->Index >= table->GetNumChannels() ||
            row->Index >= RuziRiv::ChannelListData::Capacity)
            return;
        RuziRiv::ChannelData* entry = table->Entries[row->Index];
        if (!entry)
            return;
        Kit::Pin<Structures::VirtualChannel> channel = Kit::New<Structures::VirtualChannel>(entry->Major, entry->Minor);
        // Leaves before IsBusy is set: with no change to answer, the keys would stay held back.
        if (settings.IsSameChannelWithCurrent(channel))
            return;
        settings.SetChannel(entry->Major, entry->Minor, true, false);
        IsBusy = true;
        ShowGuideWaitingCircle(this);
        return;
    }
    if (!row || !FocusedChannel)
        return;
    if (row->Major == FocusedChannel->Major && row->Minor == FocusedChannel->Minor)
        return;
    // Both numbers are written before the signal, so that a listener reads the new channel from
    // FocusedChannel.
    FocusedChannel->Major = row->Major;
    FocusedChannel->Minor = row->Minor;
    ShowGuideWaitingCircle(this);
    // Set ahead of the signal: a listener that answers at once and clears the flag would otherwise
    // have it set again behind its back.
    IsBusy = true;
    Kit::Signal(OnFocusChanged, this);
}

Kit::XObject* ListDataSource::GetEPGChannelItemData(int32_t index)
{
    auto* courier = Kit::New<EPGChannelCourier>();
    // Filled in first, so that even a courier without a channel knows its row.
    courier->Index = index;
    RuziRiv::Wrapper& settings = Settings();
    RuziRiv::ChannelListData* table = settings.OnGetChannelList();
    if (!table || table->GetNumChannels() <= 0) {
        // With no table or an empty one, the row gets channel 2-0, digital, without a name or logo
        // set here.
        courier->Major = 2;
        courier->Minor = 0;
        courier->IsDigital = true;
        return courier;
    }
    // Only the channels the table holds now: entries past its count are
    // left from an earlier, longer load.
    const int32_t count = std::min(table->GetNumChannels(), RuziRiv::ChannelListData::Capacity);
    // With 40 channels, index 39 is the last to give an entry; index 40, a negative index or an
    // empty slot returns a courier with just its index set.
    RuziRiv::ChannelData* entry = index >= 0 && index < count ? table->Entries[index] : nullptr;
    if (!entry)
        return courier;
    courier->Major = entry->Major;
    courier->Minor = entry->Minor;
    courier->IsDigital = entry->IsDigital;
    courier->Text = entry->Name;
    courier->LogoIndex = settings.GetChannelLogoIndex(entry->Major, entry->Minor);
    return courier;
}

}  // namespace ListForm
