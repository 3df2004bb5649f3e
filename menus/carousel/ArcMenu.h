#pragma once

#include "core/subsystem/MenuClass.h"
#include "facade/widgets/MenuEffect.h"
#include "kit/runtime/Kit.h"

#include <cstdint>
#include <initializer_list>
#include <vector>

namespace MenuSystem {

class ArcItem;
class MenuSystem;

// The base of the carousel family's two levels: icons on an arc that turns.
// Each level has three tables of icon places (where an icon starts when the
// menu opens, the arc it turns on with one place beyond each end, and the arc
// of the other level) given as the top-left corner and size of the icon;
// they are turned into item origins once per opening. Only the middle
// positions of the arc are used when a menu has fewer items than positions.
//
// Left and right turn the arc by one position in six linear frames of 50 ms:
// the item leaving over one end fades out (255 - 40 per frame) while a ghost
// copy of it (the spare, when every item is on the arc) or the next hidden
// item fades in at the other end (15 + 40 per frame). Keys that would start a
// second animation are swallowed while one runs, and the settings object's
// animation counter counts a running animation once.
//
// CurrentItemIndex is a plain stored value (1-based): setting it neither
// moves the focus nor touches LastItemIndex; ApplyCurrentItemIndex focuses
// the item.
class ArcMenu : public SubSystem::MenuClass {
    KIT_CLASS(MenuSystem, ArcMenu, SubSystem::MenuClass)
public:
    static constexpr int32_t ShowFrames = 5;
    static constexpr int32_t ShiftFrames = 5;
    static constexpr int32_t MoveFrames = 6;
    // The period of every effect of the family.
    static constexpr int32_t EffectPeriod = 50;
    // MSG_CHANGE_APPEARANCE's Param of the level change between the carousel
    // and its fan.
    static constexpr int32_t AppearanceCustom1 = 10;

    // An icon place: the icon's top-left corner and its size.
    struct Place {
        int32_t X;
        int32_t Y;
        int32_t Size;
    };

    ArcMenu();

    bool OnGetAnimating() { return Animating_; }
    // A real change counts the animation in (true) or out (false) of the
    // settings object's animation counter.
    void OnSetAnimating(bool animating);
    void OnSetCurrentItemIndex(int32_t index) override { CurrentItemIndex_ = index; }
    int32_t OnGetCurrentItemIndex() override { return CurrentItemIndex_; }
    bool OnGetShiftDown() { return ShiftDown_; }
    int32_t OnGetShiftLevel() { return ShiftLevel_; }
    bool OnGetMoveLeft() { return MoveLeft_; }
    int32_t OnGetPositionsNum() { return PositionsNum_; }
    int32_t OnGetFirstPositionIndex() { return FirstPositionIndex_; }
    int32_t OnGetMoveFrameCount() { return MoveFrameCount_; }

    // The control index of the item shown at a position: the middle position
    // shows the current item, the others its neighbours, wrapping round.
    int32_t PositionIndexToItemIndex(int32_t position);
    // The item's ImageSize after the position; other positions change nothing.
    virtual void SetItemSizeByPos(Forms::Ctrl* item, int32_t position) = 0;
    // The origin of an item of `itemSize` that centres an icon of `iconSize`
    // whose top-left corner is `point`.
    static Kit::Point ConvertPosition(Kit::Point point, int32_t iconSize, Kit::Point itemSize);
    // The three place tables as item origins.
    void ConvertPositionArrays();

    // Starts a turn in the direction MoveLeft says.
    void StartMove();
    void DefineItemMoveEffect(int32_t itemIndex, int32_t position);
    // Every tick of a turn: the entering item fades in, the leaving one out.
    void MoveTriggerSlot(Kit::XObject* sender);
    // The end of a turn: items at rest, the neighbour current and focused.
    void MoveEndSlot(Kit::XObject* sender);
    void DefineItemMoveEnd(int32_t itemIndex, int32_t position);
    // Focuses the control CurrentItemIndex - 1, when there is one.
    void ApplyCurrentItemIndex(Kit::XObject* sender = nullptr);
    // A minute without keys closes every menu.
    void DoTimeout(Kit::XObject* sender) override;

    // The control at a 0-based index, or null.
    Forms::Ctrl* ItemAt(int32_t index) { return GetCtrlAt(index); }
    ArcItem* ArcItemAt(int32_t index);
    // The effect of a position (the one after the last position is the extra
    // effect), or null.
    RuziRiv::MenuEffect* EffectAt(int32_t position) { return ItemEffects.At(position); }
    Forms::Ctrl* OnGetSpare() { return Spare.Get(); }
    // The item origins of the converted tables (a position's start and
    // shift place, an arc entry of MovePositions).
    Kit::Point StartOrigin(int32_t position);
    Kit::Point MoveOrigin(int32_t entry);
    Kit::Point ShiftOrigin(int32_t position);
    // The rectangle of an item at an origin.
    Kit::Rect ItemRect(Kit::Point origin);

protected:
    // The item size every effect rectangle is built from.
    virtual Kit::Point ItemSize() = 0;
    // The position in the middle of the full arc.
    virtual int32_t MiddlePosition() = 0;
    // Runs when a turn starts.
    virtual void BeforeMove() {}

    // The menu's place tables (StartPositions and ShiftPositions one entry a
    // position, MovePositions two more).
    void SetPlaceTables(std::vector<Place> start, std::vector<Place> move, std::vector<Place> shift);
    // Initialize's common steps after the key-routing form's: the spare goes
    // (more items than positions) or stays on top; the first position used;
    // every item hidden; the effects made; the tables converted.
    void PrepareArc();
    // A remembered item beyond the items, or negative, starts on item 1.
    void KeepCurrentItemInRange();
    // The effects of the positions and the extra one stop; Animating false.
    void StopAnimations();
    // Left (true) or right: a running animation swallows the key; otherwise
    // the focus leaves the items, the turn starts and the time-out counts
    // again.
    void Turn(bool left);
    // Gives the item at `position` its size there and shows it opaque at its
    // start place, with the position's effect aimed at it to grow towards
    // `to`. Answers the effect, or null when the item or the effect is
    // missing.
    RuziRiv::MenuEffect* AimShow(int32_t itemIndex, int32_t position, Kit::Rect to);
    // Sets the ImageSize of `sizes[position]` on an icon of the family;
    // positions outside the table change nothing.
    void SizeByPlace(Forms::Ctrl* item, int32_t position, std::initializer_list<int32_t> sizes);
    // Sends the carousel family's level change to every form.
    static void SendLevelChange(bool down, int32_t level);
    // The menu subsystem that opened the menu, or null.
    MenuSystem* Menus();
    void ResizeItem(int32_t itemIndex, int32_t position);

    Kit::Ref<Forms::Ctrl> Spare {this};
    Kit::RefList<RuziRiv::MenuEffect> ItemEffects {this};
    bool ShiftDown_ = true;
    int32_t ShiftLevel_ = 1;
    bool MoveLeft_ = false;
    int32_t PositionsNum_ = 0;
    int32_t FirstPositionIndex_ = 0;
    int32_t MoveFrameCount_ = 0;

private:
    void Fade(Forms::Ctrl* item, int32_t opacity);
    bool AllItemsOnArc() { return OnGetItemsNum() == PositionsNum_; }
    int32_t WrapIndex(int32_t index);
    // Gives the spare the look of `item`.
    void CopySpareLook(ArcItem* item);

    bool Animating_ = false;
    std::vector<Place> StartTable_;
    std::vector<Place> MoveTable_;
    std::vector<Place> ShiftTable_;
    std::vector<Kit::Point> StartPositions_;
    std::vector<Kit::Point> MovePositions_;
    std::vector<Kit::Point> ShiftPositions_;
    Kit::Ref<Forms::Ctrl> Entering_ {this};
    Kit::Ref<Forms::Ctrl> Leaving_ {this};
};

}  // namespace MenuSystem
