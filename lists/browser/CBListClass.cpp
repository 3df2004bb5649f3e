/*
 * Supplies what the browser strips share: layout, the choice between tuning on OK and tuning after
 * a pause, the input lock and the reload. Initialize lets the strip prepare its data, binds one of
 * the two slots and only then starts the list. Derived strips override TuneAction and call the
 * base version to signal the banner.
 */
#include "lists/browser/CBListClass.h"

#include "core/structures/MessageIds.h"
#include "facade/listform/BrowserCouriers.h"
#include "facade/ruziriv/Settings.h"
#include "lists/browser/CBListItem.h"
#include "lists/input/NonMenuLink.h"
#include "resources/bitmaps/InputBitmaps.h"

#include <algorithm>

namespace ListForm {

namespace {

// The message bar "Input Lock".
constexpr int32_t InputLockMessage = 23;

}  // namespace

CBListClass::CBListClass()
{
    OnSetBounds({0, 0, 847, 48});
    OnSetArrangeMode(0);
    // Six 130-pixel tiles with five gaps of 5 take 805 pixels, so they run from 21 to 826, clear
    // of the arrows that end at 13 and start at 834.
    OnSetItemXOffset(21);
    OnSetItemYOffset(4);
    OnSetItemInterval(5);
    MaxItemNum = 6;
    OnSetItemClass(&CBListItem::ClassOf());
    OnSetDecreaseKey(Core::KEY_LEFT);
    OnSetIncreaseKey(Core::KEY_RIGHT);
    LeftArrow->OnSetBitmap(&Bitmaps::ChBrowserArrowLeft);
    LeftArrow->OnSetBounds({0, 17, 13, 27});
    RightArrow->OnSetBitmap(&Bitmaps::ChBrowserArrowRight);
    RightArrow->OnSetBounds({834, 17, 847, 27});
    Add(LeftArrow);
    Add(RightArrow);
    Add(Frame);
    OnSetPrevIndicator(LeftArrow);
    OnSetNextIndicator(RightArrow);
    TuneTimer->OnSetBegin(TuneDelay);
    TuneTimer->OnSetPeriod(0);
    TuneTimer->OnTrigger = Kit::SlotOf(this, &CBListClass::TuneAction);
}

void CBListClass::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    Prepare();
    // Only one slot is bound. TuneAction is virtual, so the slot reaches the derived strip's
    // version, as the timer's trigger does.
    if (MainApp::Settings().OnGetNavigation() == 0)
        OnActivateOption = Kit::SlotOf(this, &CBListClass::TuneAction);
    else
        OnFocusOption = Kit::SlotOf(this, &CBListClass::DoFocus);
    ListClass::Initialize(parameter);
}

void CBListClass::InitializeItems()
{
    // All tiles of the pool point to the one frame, which is then brought to the top of the stack.
    for (int32_t position = 0; position < MaxItemNum; ++position)
        if (auto* tile = Kit::Cast<Button::ButtonClass>(GetPoolItem(position)))
            tile->FocusFrame = Frame.Get();
    RestackTop(Frame);
}

void CBListClass::TuneAction(Kit::XObject*)
{
    Kit::Signal(OnUpdateBanner, this);
}

void CBListClass::DoFocus(Kit::XObject*)
{
    // Each focus step starts the wait again: steps at 0, 100 and 200 lead to a single tuning at
    // 500.
    TuneTimer->Restart();
}

bool CBListClass::IsInputLock(int32_t source)
{
    RuziRiv::Wrapper& settings = MainApp::Settings();
    if (Wrapper::Wrapper::IsTunerType(settings.GetSourceType(source)) || settings.OnGetInputLock() == 0)
        return false;
    // The message depends on the owning dialog, but the refusal does not: the answer is true
    // either way.
    if (NonMenuOwner(OnGetParent(), ChBrowserDialogClass))
        SendToClass(Constants::MSG_SHOW_MESSAGE, nullptr, InputLockMessage, NonMenuSystemClass);
    return true;
}

bool CBListClass::TuneFavHistoryTile(CBFavHistoryListItem* tile)
{
    RuziRiv::Wrapper& settings = MainApp::Settings();
    if (Wrapper::Wrapper::IsTunerType(tile->SourceType)) {
        settings.SetChannel(tile->Major, tile->Minor, true, true);
        // False means that no input was switched, not that tuning failed.
        return false;
    }
    if (IsInputLock(tile->SourceId))
        return false;
    if (tile->HasCecDevice)
        settings.HdmiCec->SetHdmiCecAddr(tile->SourceId, tile->CecLogicalAddress);
    settings.SetSource(0, tile->SourceId);
    return true;
}

void CBListClass::ReloadAt(int32_t count, int32_t index)
{
    // Ten entries give 6 tiles over 10 data items; four entries give 4 and 4.
    OnSetItemNum(std::min(MaxItemNum, count));
    OnGetDataSource()->Num = count;
    Reload();
    // The current item index counts from 1, so index 4 becomes 5.
    OnSetCurrentItemIndex(index + 1);
}

Kit::XObject* ListDataSource::GetBrowserItemData(int32_t index)
{
    auto* courier = Kit::New<CBListCourier>();
    courier->Index = index;
    courier->Text = Kit::String("Name") + Kit::String::FromInt(index);
    courier->LabelText = Kit::String("Label") + Kit::String::FromInt(index);
    courier->SourceType = 1;
    return courier;
}

}  // namespace ListForm
