/*
 * Turns a menu's items as a wheel: a turn shifts them by one place, and the item leaving at one
 * end is made up for at the other. Three numberings meet here: places count from 0, the points of
 * ItemRect run one ahead of them with a spare point beyond either end, and CurrentItemIndex_
 * counts items from 1. PrepareWheel or ReplaceItems must have made the move effects before Turn
 * can move anything. Turn drops the focus and StartMove aims the effects; MoveTriggerSlot fades
 * the end items, and MoveEndSlot settles the places, advances CurrentItemIndex_ and restores the
 * focus.
 */
#include "menus/classic/ClassicWheelMenu.h"

#include "facade/ruziriv/Concerns.h"
#include "facade/wrapper/Wrapper.h"

namespace MenuSystem {

ClassicWheelMenu::ClassicWheelMenu()
{
    OnSetArrangeMode(2);
}

void ClassicWheelMenu::OnSetAnimating(bool animating)
{
    // Keeps StartAnimation and StopAnimation paired: StopTurn may come when nothing moves and must
    // not stop an animation that this menu did not start.
    if (animating == Animating_)
        return;
    Animating_ = animating;
    if (animating)
        MainApp::Facade().StartAnimation();
    else
        MainApp::Facade().StopAnimation();
}

Forms::Ctrl* ClassicWheelMenu::ItemAt(int32_t index)
{
    return GetCtrlAt(index);
}

Kit::Rect ClassicWheelMenu::ItemRect(int32_t point)
{
    const Kit::Point at = PlacePoint(point);
    const Kit::Point size = ItemSize();
    return {at.X, at.Y, at.X + size.X, at.Y + size.Y};
}

int32_t ClassicWheelMenu::WrapIndex(int32_t index)
{
    const int32_t count = OnGetItemsNum();
    if (count <= 0)
        return 0;
    // Corrects by one lap only, so an index has to lie between -count and 2 * count - 1. With 9
    // items, 10 becomes 1 and -1 becomes 8.
    if (index >= count)
        index -= count;
    if (index < 0) {
        index += count;
        if (index >= count)
            index -= count;
    }
    return index;
}

int32_t ClassicWheelMenu::PositionIndexToItemIndex(int32_t place)
{
    // The current item, index CurrentItemIndex_ - 1, falls on place FirstPlace_ + LeadingPlaces,
    // and the others follow in order. An index of 0 counts like 1.
    int32_t index = place - FirstPlace_ - LeadingPlaces;
    if (CurrentItemIndex_ > 0)
        index += CurrentItemIndex_ - 1;
    return WrapIndex(index);
}

void ClassicWheelMenu::DefineItemBounds(int32_t itemIndex, int32_t place)
{
    Forms::Ctrl* item = ItemAt(itemIndex);
    if (!item)
        return;
    // Besides placing the item this undoes what a turn may have left on it, a faded opacity or a
    // hidden state.
    item->OnSetBounds(ItemRect(place + 1));
    item->OnSetOpacity(255);
    item->OnSetVisible(true);
}

void ClassicWheelMenu::KeepCurrentItemInRange()
{
    // WrapIndex takes off a single lap, so a remembered index far beyond the items would otherwise
    // map places to items that do not exist.
    if (CurrentItemIndex_ >= 1 && CurrentItemIndex_ <= OnGetItemsNum())
        return;
    Kit::Trace(GetClass().Name, "remembered row", CurrentItemIndex_, "is outside 1 ..", OnGetItemsNum(),
               "- starting on row 1");
    CurrentItemIndex_ = 1;
}

void ClassicWheelMenu::PrepareWheel()
{
    if (Forms::Ctrl* ghost = Ghost.Get()) {
        // When all items fit, none is hidden that could enter during a turn, so the ghost joins
        // the menu for that part; with more items it is taken out.
        if (OnGetItemsNum() <= DefaultPlaceCount) {
            PlaceCount_ = OnGetItemsNum();
            if (IndexOfChild(ghost) < 0)
                Add(ghost);
            RestackTop(ghost);
        } else if (IndexOfChild(ghost) >= 0) {
            Remove(ghost);
        }
        ghost->OnSetVisible(false);
    }
    FirstPlace_ = 0;
    // Hides all items first; the last loop shows those that have a place, so the rest stay hidden.
    for (int32_t i = 0; i < OnGetItemsNum(); ++i)
        if (Forms::Ctrl* item = ItemAt(i))
            item->OnSetVisible(false);
    MoveEffects_.Clear();
    // One effect more than there are places: with 5 places, effects 0 to 4 move them and effect 5
    // is the spare for the entering item.
    for (int32_t i = 0; i <= PlaceCount_; ++i) {
        MoveEffects_.Append(RuziRiv::MenuEffect::Make(FramePeriod));
    }
    for (int32_t place = 0; place < PlaceCount_; ++place)
        DefineItemBounds(PositionIndexToItemIndex(place), place);
}

void ClassicWheelMenu::ReplaceItems()
{
    PlaceCount_ = OnGetItemsNum() < DefaultPlaceCount ? OnGetItemsNum() : DefaultPlaceCount;
    if (Forms::Ctrl* ghost = Ghost.Get(); ghost && IndexOfChild(ghost) >= 0)
        RestackTop(ghost);
    // The list only grows. When 5 places become 4, effect 4 turns into the spare, since the spare
    // is looked up at PlaceCount_.
    while (MoveEffects_.Count() <= PlaceCount_) {
        MoveEffects_.Append(RuziRiv::MenuEffect::Make(FramePeriod));
    }
    for (int32_t place = 0; place < PlaceCount_; ++place)
        DefineItemBounds(PositionIndexToItemIndex(place), place);
}

void ClassicWheelMenu::Turn(bool up)
{
    if (Animating_)
        return;
    // No item holds the focus while the wheel moves; ApplyCurrentItemIndex gives it to the new
    // current item at the end.
    OnSetFocus(nullptr);
    Direction_ = up;
    StartMove();
    ResetTimeout();
}

bool ClassicWheelMenu::AllItemsVisible()
{
    return OnGetItemsNum() == PlaceCount_;
}

void ClassicWheelMenu::Fade(Forms::Ctrl* item, int32_t opacity)
{
    // The clamp matters from the seventh frame of a turn: 15 + 40 * 7 = 295 becomes 255 and 255 -
    // 40 * 7 = -25 becomes 0.
    if (item)
        item->OnSetOpacity(opacity < 0 ? 0 : (opacity > 255 ? 255 : opacity));
}

void ClassicWheelMenu::StartMove()
{
    // Without the spare effect nothing would report the end of the turn, and Animating_ would
    // block every later Turn.
    if (MoveEffects_.Count() <= PlaceCount_ || PlaceCount_ <= 0)
        return;
    Entering_ = nullptr;
    Leaving_ = nullptr;
    for (int32_t place = 0; place < PlaceCount_; ++place)
        DefineItemMoveEffect(PositionIndexToItemIndex(place), place);
    FrameCounter_ = 0;
    BeforeTurn();
    OnSetAnimating(true);
}

void ClassicWheelMenu::DefineItemMoveEffect(int32_t itemIndex, int32_t place)
{
    Forms::Ctrl* item = ItemAt(itemIndex);
    RuziRiv::MenuEffect* effect = MoveEffects_.At(place);
    if (!item || !effect)
        return;
    // An item at place 2 rests at point 3 and moves to point 4 when Direction_ is set, otherwise
    // to point 2.
    effect->Aim(item, 0, TurnFrames, ItemRect(place + 1), ItemRect(Direction_ ? place + 2 : place));

    // The item at the end that wraps: the ghost (every item on screen) or the
    // hidden item next in turn enters at the other end.
    const bool leavesUp = !Direction_ && place == FirstPlace_;
    const bool leavesDown = Direction_ && place == PlaceCount_ - 1;
    if (leavesUp || leavesDown) {
        RuziRiv::MenuEffect* spare = MoveEffects_.At(PlaceCount_);
        Forms::Ctrl* entering = nullptr;
        // With every item on screen the same item leaves at one end and enters at the other, so
        // the ghost takes its look and plays the entering half.
        if (AllItemsVisible()) {
            entering = Ghost.Get();
            if (entering)
                CopyGhostLook(entering, item);
        } else if (leavesUp) {
            entering = ItemAt(WrapIndex(PositionIndexToItemIndex(PlaceCount_ - 1) + 1));
        } else {
            entering = ItemAt(WrapIndex(PositionIndexToItemIndex(0) - 1));
        }
        if (entering && spare) {
            // The entering item starts one point outside the places: with 5 places it goes from
            // point 6 to 5, or from point 0 to 1 in the other direction.
            const int32_t from = leavesUp ? FirstPlace_ + PlaceCount_ + 1 : FirstPlace_;
            const int32_t to = leavesUp ? FirstPlace_ + PlaceCount_ : FirstPlace_ + 1;
            entering->OnSetBounds(ItemRect(from));
            entering->OnSetOpacity(0);
            entering->OnSetVisible(true);
            spare->Aim(entering, 0, TurnFrames, ItemRect(from), ItemRect(to));
            // Only the spare gets these slots, so one effect counts the frames and ends the turn,
            // not every moving item.
            spare->OnTrigger = Kit::SlotOf(this, &ClassicWheelMenu::MoveTriggerSlot);
            spare->OnFinished = Kit::SlotOf(this, &ClassicWheelMenu::MoveEndSlot);
            spare->OnSetEnabled(false);
            spare->OnSetEnabled(true);
        }
        Entering_ = entering;
        Leaving_ = item;
    }
    effect->OnSetEnabled(false);
    effect->OnSetEnabled(true);
}

void ClassicWheelMenu::MoveTriggerSlot(Kit::XObject*)
{
    ++FrameCounter_;
    Fade(Entering_.Get(), 15 + 40 * FrameCounter_);
    Fade(Leaving_.Get(), 255 - 40 * FrameCounter_);
}

void ClassicWheelMenu::MoveEndSlot(Kit::XObject*)
{
    OnSetAnimating(false);
    if (RuziRiv::MenuEffect* spare = MoveEffects_.At(PlaceCount_))
        spare->OnSetEnabled(false);
    // Must run before CurrentItemIndex_ changes, because the places still have to map to the items
    // that were moved.
    for (int32_t place = 0; place < PlaceCount_; ++place)
        DefineItemMoveEnd(PositionIndexToItemIndex(place), place);
    // A formerly hidden item has no place under the old index, so the loop above misses it and it
    // is settled here. The ghost is hidden in DefineItemMoveEnd instead.
    if (Forms::Ctrl* entering = Entering_.Get(); entering && entering != Ghost.Get()) {
        entering->OnSetOpacity(255);
        entering->OnSetBounds(ItemRect(Direction_ ? FirstPlace_ + 1 : FirstPlace_ + PlaceCount_));
    }
    Entering_ = nullptr;
    Leaving_ = nullptr;

    int32_t next = CurrentItemIndex_ + (Direction_ ? -1 : 1);
    // Wraps at both ends: with 9 items, 9 + 1 gives 1 and 1 - 1 gives 9.
    if (next > OnGetItemsNum())
        next = 1;
    if (next < 1)
        next = OnGetItemsNum();
    CurrentItemIndex_ = next;
    OnSetLastItemIndex(next);
    ApplyCurrentItemIndex();
}

void ClassicWheelMenu::DefineItemMoveEnd(int32_t itemIndex, int32_t place)
{
    if (RuziRiv::MenuEffect* effect = MoveEffects_.At(place))
        effect->OnSetEnabled(false);
    Forms::Ctrl* item = ItemAt(itemIndex);
    if (!item)
        return;
    item->OnSetBounds(ItemRect(Direction_ ? place + 2 : place));
    const bool left = Direction_ ? place == PlaceCount_ - 1 : place == FirstPlace_;
    if (left) {
        // The real item takes over the point where the ghost arrived as the ghost is hidden, so
        // the swap does not show.
        if (AllItemsVisible()) {
            item->OnSetBounds(ItemRect(Direction_ ? FirstPlace_ + 1 : FirstPlace_ + PlaceCount_));
            if (Ghost)
                Ghost->OnSetVisible(false);
        } else {
            item->OnSetVisible(false);
        }
    }
    // Also for an item just hidden, as the turn has faded it.
    item->OnSetOpacity(255);
}

void ClassicWheelMenu::StopTurn()
{
    // CurrentItemIndex_ does not advance, and the items keep the bounds and opacity they had at
    // this moment until PrepareWheel lays them out again.
    for (int32_t i = 0; i < MoveEffects_.Count(); ++i)
        MoveEffects_.At(i)->OnSetEnabled(false);
    if (Ghost)
        Ghost->OnSetVisible(false);
    Entering_ = nullptr;
    Leaving_ = nullptr;
    OnSetAnimating(false);
}

void ClassicWheelMenu::ApplyCurrentItemIndex(Kit::XObject*)
{
    if (CurrentItemIndex_ <= 0)
        return;
    if (Forms::Ctrl* item = ItemAt(CurrentItemIndex_ - 1))
        OnSetFocus(item);
}

}  // namespace MenuSystem
