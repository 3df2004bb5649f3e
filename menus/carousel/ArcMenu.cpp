/*
 * Runs the turning of an arc of icons for the carousel menus. A derived menu hands over its place
 * tables, and PrepareArc turns them into item origins and makes one effect per position plus an
 * extra one for the entering item. Turn then starts StartMove, which aims and starts the effects;
 * the extra effect's ticks drive the fading and its end calls MoveEndSlot, which puts the items at
 * rest and moves the current index. Positions count places on the arc and item indexes count
 * controls from 0, while CurrentItemIndex_ counts from 1.
 */
#include "menus/carousel/ArcMenu.h"

#include "core/agent/MessageAgent.h"
#include "core/structures/Message.h"
#include "core/structures/MessageIds.h"
#include "facade/ruziriv/Concerns.h"
#include "facade/ruziriv/UserRefInt.h"
#include "facade/wrapper/Wrapper.h"
#include "menus/carousel/CarouselItems.h"
#include "menus/system/MenuSystem.h"

#include <algorithm>
#include <utility>

namespace MenuSystem {

ArcMenu::ArcMenu()
{
    // The same value as ArrangeNone on the on-timer page: items get their bounds from the place
    // tables and effects, not from stacking.
    OnSetArrangeMode(2);
}

void ArcMenu::OnSetAnimating(bool animating)
{
    // Setting the same value again must not reach the facade, or its starts and stops would no
    // longer pair up. This lets StopAnimations pass false even when nothing is running.
    if (animating == Animating_)
        return;
    Animating_ = animating;
    if (animating)
        MainApp::Facade().StartAnimation();
    else
        MainApp::Facade().StopAnimation();
}

MenuSystem* ArcMenu::Menus()
{
    return Kit::Cast<MenuSystem>(OnGetMenuSystem());
}

ArcItem* ArcMenu::ArcItemAt(int32_t index)
{
    return Kit::Cast<ArcItem>(ItemAt(index));
}

// Stores the raw tables only. The origins used for drawing change when ConvertPositionArrays next
// runs, and PositionsNum_ is the full arc until PrepareArc fits it to the number of items.
void ArcMenu::SetPlaceTables(std::vector<Place> start, std::vector<Place> move, std::vector<Place> shift)
{
    StartTable_ = std::move(start);
    MoveTable_ = std::move(move);
    ShiftTable_ = std::move(shift);
    PositionsNum_ = static_cast<int32_t>(StartTable_.size());
}

// Half of the space the item has beyond its icon is taken off on each axis. An icon of 40 at (100,
// 50) in an item of 100 by 80 gives (100 - 30, 50 - 20) = (70, 30).
Kit::Point ArcMenu::ConvertPosition(Kit::Point point, int32_t iconSize, Kit::Point itemSize)
{
    return {point.X - (itemSize.X - iconSize) / 2, point.Y - (itemSize.Y - iconSize) / 2};
}

void ArcMenu::ConvertPositionArrays()
{
    const Kit::Point size = ItemSize();
    auto convert = [size](const std::vector<Place>& table) {
        std::vector<Kit::Point> origins;
        for (const Place& place : table)
            origins.push_back(ConvertPosition({place.X, place.Y}, place.Size, size));
        return origins;
    };
    StartPositions_ = convert(StartTable_);
    MovePositions_ = convert(MoveTable_);
    ShiftPositions_ = convert(ShiftTable_);
}

namespace {

// Indexes outside the table answer its nearest end: in a table of 7, -1 gives entry 0 and 9 gives
// entry 6. An empty table gives (0, 0), as there is no entry to clamp to.
Kit::Point Entry(const std::vector<Kit::Point>& table, int32_t index)
{
    if (table.empty())
        return {0, 0};
    return table[static_cast<size_t>(std::clamp<int32_t>(index, 0, static_cast<int32_t>(table.size()) - 1))];
}

}  // namespace

Kit::Point ArcMenu::StartOrigin(int32_t position)
{
    return Entry(StartPositions_, position);
}

Kit::Point ArcMenu::MoveOrigin(int32_t entry)
{
    return Entry(MovePositions_, entry);
}

Kit::Point ArcMenu::ShiftOrigin(int32_t position)
{
    return Entry(ShiftPositions_, position);
}

Kit::Rect ArcMenu::ItemRect(Kit::Point origin)
{
    const Kit::Point size = ItemSize();
    return {origin.X, origin.Y, origin.X + size.X, origin.Y + size.Y};
}

int32_t ArcMenu::WrapIndex(int32_t index)
{
    const int32_t count = OnGetItemsNum();
    if (count <= 0)
        return 0;
    // The remainder keeps the sign of the index in C++, hence the correction below: with 5 items 7
    // gives 2, and -1 stays -1 and becomes 4. The test above avoids a division by zero.
    index %= count;
    return index < 0 ? index + count : index;
}

int32_t ArcMenu::PositionIndexToItemIndex(int32_t position)
{
    const int32_t current = CurrentItemIndex_;
    // With 5 positions from 0, 7 items and item 3 current, the middle position 2 gives 2 - 0 - 2 +
    // 3 - 1 = 2, the control of item 3. With item 1 current, position 0 gives -2, which wraps to
    // 5. A current index of 0 gives the same items as 1.
    return WrapIndex(position - FirstPositionIndex_ - PositionsNum_ / 2 + current - (current > 0 ? 1 : 0));
}

void ArcMenu::PrepareArc()
{
    // Starts again from the full arc, as an earlier opening may have cut the number down.
    PositionsNum_ = static_cast<int32_t>(StartTable_.size());
    if (Forms::Ctrl* spare = Spare.Get()) {
        // With more items than positions a hidden neighbour enters on a turn, so the spare is
        // taken out. Otherwise the arc shrinks to the items and the spare is needed as the ghost
        // of the leaving one.
        if (PositionsNum_ < OnGetItemsNum()) {
            if (IndexOfChild(spare) >= 0)
                Remove(spare);
        } else {
            PositionsNum_ = OnGetItemsNum();
            if (IndexOfChild(spare) < 0)
                Add(spare);
            RestackTop(spare);
        }
        spare->OnSetVisible(false);
    }
    // Centres the used positions on the middle one: with the middle at 3, three items use
    // positions 2 to 4 and seven use 0 to 6.
    FirstPositionIndex_ = std::max(0, MiddlePosition() - PositionsNum_ / 2);
    for (int32_t i = 0; i < OnGetItemsNum(); ++i)
        if (Forms::Ctrl* item = ItemAt(i))
            item->OnSetVisible(false);
    ItemEffects.Clear();
    // Effects are indexed by position, so the unused positions before the first get one too. With
    // first position 2 and 3 positions, effects 0 to 5 are made and number 5 is the extra one.
    for (int32_t position = 0; position <= FirstPositionIndex_ + PositionsNum_; ++position) {
        ItemEffects.Append(RuziRiv::MenuEffect::Make(EffectPeriod));
    }
    ConvertPositionArrays();
}

void ArcMenu::KeepCurrentItemInRange()
{
    // 0 is let through: the position formula treats it like item 1, although ApplyCurrentItemIndex
    // focuses nothing for it.
    if (CurrentItemIndex_ >= 0 && CurrentItemIndex_ <= OnGetItemsNum())
        return;
    Kit::Trace(GetClass().Name, "remembered item", CurrentItemIndex_, "is outside 1 ..", OnGetItemsNum(),
               "- starting on item 1");
    CurrentItemIndex_ = 1;
}

RuziRiv::MenuEffect* ArcMenu::AimShow(int32_t itemIndex, int32_t position, Kit::Rect to)
{
    Forms::Ctrl* item = ItemAt(itemIndex);
    RuziRiv::MenuEffect* effect = EffectAt(position);
    if (!item || !effect)
        return nullptr;
    SetItemSizeByPos(item, position);
    item->OnSetBounds(ItemRect(StartOrigin(position)));
    item->OnSetOpacity(255);
    item->OnSetVisible(true);
    // The effect is aimed but not started; that is left to the caller, who receives it.
    effect->Aim(item, 1, ShowFrames, ItemRect(StartOrigin(position)), to);
    return effect;
}

void ArcMenu::SizeByPlace(Forms::Ctrl* ctrl, int32_t position, std::initializer_list<int32_t> sizes)
{
    auto* item = Kit::Cast<ArcItem>(ctrl);
    if (!item || position < 0 || position >= static_cast<int32_t>(sizes.size()))
        return;
    item->OnSetImageSize(sizes.begin()[position]);
}

void ArcMenu::Turn(bool left)
{
    if (OnGetAnimating())
        return;
    // The focus comes back when MoveEndSlot focuses the new current item.
    OnSetFocus(nullptr);
    MoveLeft_ = left;
    StartMove();
    ResetTimeout();
}

void ArcMenu::SendLevelChange(bool down, int32_t level)
{
    // Covers the new data and message objects until Dispatch has returned.
    Kit::NoCollection sending;
    auto* data = Kit::New<RuziRiv::UserRefInt>(level);
    data->Flag = down;
    MainApp::MessageAgent.Get()->Dispatch(
        Kit::New<Structures::Message>(Constants::MSG_CHANGE_APPEARANCE, data, AppearanceCustom1), nullptr);
}

void ArcMenu::DoTimeout(Kit::XObject*)
{
    if (MenuSystem* menus = Menus())
        menus->TearDownMenus();
}

void ArcMenu::ResizeItem(int32_t itemIndex, int32_t position)
{
    if (Forms::Ctrl* item = ItemAt(itemIndex))
        SetItemSizeByPos(item, position);
}

void ArcMenu::Fade(Forms::Ctrl* item, int32_t opacity)
{
    if (item)
        item->OnSetOpacity(std::clamp(opacity, 0, 255));
}

void ArcMenu::CopySpareLook(ArcItem* item)
{
    auto* spare = Kit::Cast<ArcItem>(Spare.Get());
    if (!spare || !item)
        return;
    // The spare is never focused: every state shows the item's dim look.
    spare->Nonfocused_Icon = item->Nonfocused_Icon;
    spare->Default_Icon = item->Nonfocused_Icon;
    spare->Focused_Icon = item->Nonfocused_Icon;
    spare->Disabled_Icon = item->Nonfocused_Icon;
    spare->OnSetIcon(item->Nonfocused_Icon);
    spare->Disabled_TextColor = item->Nonfocused_TextColor;
    spare->Disabled_TextFont = item->OnGetTextFont();
    spare->OnSetText(item->OnGetText());
    spare->OnSetTextFont(item->OnGetTextFont());
    spare->OnSetTextColor(item->Nonfocused_TextColor);
    spare->OnSetTextAlpha(item->OnGetTextAlpha());
}

void ArcMenu::StartMove()
{
    // The extra effect at index FirstPositionIndex_ + PositionsNum_ must exist, since it alone
    // reports the end of the turn. Before PrepareArc has run the list is empty and no turn starts.
    if (ItemEffects.Count() <= FirstPositionIndex_ + PositionsNum_ || PositionsNum_ <= 0)
        return;
    Entering_ = nullptr;
    Leaving_ = nullptr;
    for (int32_t position = FirstPositionIndex_; position < FirstPositionIndex_ + PositionsNum_; ++position)
        DefineItemMoveEffect(PositionIndexToItemIndex(position), position);
    MoveFrameCount_ = 0;
    BeforeMove();
    OnSetAnimating(true);
}

void ArcMenu::DefineItemMoveEffect(int32_t itemIndex, int32_t position)
{
    Forms::Ctrl* item = ItemAt(itemIndex);
    RuziRiv::MenuEffect* effect = EffectAt(position);
    if (!item || !effect)
        return;
    const int32_t first = FirstPositionIndex_;
    const int32_t last = first + PositionsNum_ - 1;
    if (position == MiddlePosition())
        SetItemSizeByPos(item, MiddlePosition());
    // The move table has one place beyond each end, so position p rests at entry p + 1. Position 2
    // runs from entry 3 to entry 4 on a left turn and to entry 2 on a right turn.
    effect->Aim(item, 0, MoveFrames, ItemRect(MoveOrigin(position + 1)),
                ItemRect(MoveOrigin(MoveLeft_ ? position + 2 : position)));

    // The item entering over the far end: a ghost copy of the one leaving
    // (every item on the arc) or the hidden neighbour next in turn.
    Forms::Ctrl* entering = nullptr;
    if (MoveLeft_ && position == last && AllItemsOnArc()) {
        CopySpareLook(Kit::Cast<ArcItem>(item));
        entering = Spare.Get();
    } else if (MoveLeft_ && position == first && !AllItemsOnArc()) {
        // Takes the item before the one at the first position. With 7 items, 5 positions and item
        // 3 current, the first position shows index 0, so index 6 enters.
        entering = ItemAt(WrapIndex(itemIndex - 1));
    } else if (!MoveLeft_ && position == first && AllItemsOnArc()) {
        CopySpareLook(Kit::Cast<ArcItem>(item));
        entering = Spare.Get();
    } else if (!MoveLeft_ && position == last && !AllItemsOnArc()) {
        entering = ItemAt(WrapIndex(itemIndex + 1));
    }
    if (entering) {
        RuziRiv::MenuEffect* extra = EffectAt(first + PositionsNum_);
        // Runs from the place beyond the end onto the end position: with 5 positions from 0, entry
        // 0 to 1 on a left turn and 6 to 5 on a right turn.
        const Kit::Rect from = ItemRect(MoveLeft_ ? MoveOrigin(first) : MoveOrigin(first + PositionsNum_ + 1));
        const Kit::Rect to = ItemRect(MoveLeft_ ? MoveOrigin(first + 1) : MoveOrigin(first + PositionsNum_));
        SetItemSizeByPos(entering, MoveLeft_ ? first : last);
        entering->OnSetBounds(from);
        entering->OnSetOpacity(0);
        entering->OnSetVisible(true);
        if (extra) {
            extra->Aim(entering, 0, MoveFrames, from, to);
            // Only the extra effect carries the callbacks, so the frame count rises once per tick
            // and the turn ends once, however many items move.
            extra->OnTrigger = Kit::SlotOf(this, &ArcMenu::MoveTriggerSlot);
            extra->OnFinished = Kit::SlotOf(this, &ArcMenu::MoveEndSlot);
            extra->Restart();
        }
        Entering_ = entering;
    }
    if (position == (MoveLeft_ ? last : first))
        Leaving_ = item;
    effect->Restart();
}

void ArcMenu::MoveTriggerSlot(Kit::XObject*)
{
    // Frame 1 gives the entering item 55 and the leaving one 215; frame 6 gives 255 and 15. Fade
    // clamps the results should a further tick come.
    const int32_t frame = ++MoveFrameCount_;
    Fade(Entering_.Get(), 40 * frame + 15);
    Fade(Leaving_.Get(), 255 - 40 * frame);
}

void ArcMenu::MoveEndSlot(Kit::XObject*)
{
    OnSetAnimating(false);
    if (RuziRiv::MenuEffect* extra = EffectAt(FirstPositionIndex_ + PositionsNum_))
        extra->OnSetEnabled(false);
    // Has to run before CurrentItemIndex_ changes, because the position formula depends on it and
    // must name the same items as when the turn started.
    for (int32_t position = FirstPositionIndex_; position < FirstPositionIndex_ + PositionsNum_; ++position)
        DefineItemMoveEnd(PositionIndexToItemIndex(position), position);
    if (Forms::Ctrl* entering = Entering_.Get(); entering && entering != Spare.Get())
        entering->OnSetOpacity(255);
    Entering_ = nullptr;
    Leaving_ = nullptr;

    // A left turn brings the previous item to the middle. The ends wrap: with 5 items, left from 1
    // gives 5 and right from 5 gives 1.
    int32_t next = CurrentItemIndex_ + (MoveLeft_ ? -1 : 1);
    if (next < 1)
        next = OnGetItemsNum();
    if (next > OnGetItemsNum())
        next = 1;
    CurrentItemIndex_ = next;
    ApplyCurrentItemIndex();
    OnSetLastItemIndex(next);
}

void ArcMenu::DefineItemMoveEnd(int32_t itemIndex, int32_t position)
{
    if (RuziRiv::MenuEffect* effect = EffectAt(position))
        effect->OnSetEnabled(false);
    Forms::Ctrl* item = ItemAt(itemIndex);
    if (!item)
        return;
    const int32_t first = FirstPositionIndex_;
    const int32_t last = first + PositionsNum_ - 1;
    item->OnSetBounds(ItemRect(MoveOrigin(MoveLeft_ ? position + 2 : position)));
    // The item has moved on by one position and takes the size of its new place. For the one that
    // left, this lies past the end and the block below settles its state.
    SetItemSizeByPos(item, MoveLeft_ ? position + 1 : position - 1);
    if (position == (MoveLeft_ ? last : first)) {
        // The item that left over the end.
        if (AllItemsOnArc()) {
            // The real item takes the place and size the ghost has just reached while the ghost is
            // hidden, so the exchange does not show.
            item->OnSetBounds(ItemRect(MoveOrigin(MoveLeft_ ? first + 1 : first + PositionsNum_)));
            SetItemSizeByPos(item, MoveLeft_ ? first : last);
            if (Spare)
                Spare->OnSetVisible(false);
        } else {
            item->OnSetVisible(false);
        }
    }
    // Undoes the fading of the leaving item, which would otherwise stay almost transparent on the
    // arc.
    item->OnSetOpacity(255);
}

void ArcMenu::ApplyCurrentItemIndex(Kit::XObject*)
{
    if (CurrentItemIndex_ < 1 || CurrentItemIndex_ > OnGetItemsNum())
        return;
    if (Forms::Ctrl* item = ItemAt(CurrentItemIndex_ - 1))
        OnSetFocus(item);
}

// Breaks a turn off without completing it: the current index is not moved on and the items are not
// put on their places, unlike in MoveEndSlot.
void ArcMenu::StopAnimations()
{
    for (int32_t i = 0; i < ItemEffects.Count(); ++i)
        ItemEffects.At(i)->OnSetEnabled(false);
    if (Spare)
        Spare->OnSetVisible(false);
    Entering_ = nullptr;
    Leaving_ = nullptr;
    OnSetAnimating(false);
}

}  // namespace MenuSystem
