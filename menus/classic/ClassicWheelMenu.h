#pragma once

#include "core/subsystem/MenuClass.h"
#include "facade/widgets/MenuEffect.h"
#include "kit/runtime/Kit.h"

#include <cstdint>

namespace MenuSystem {

// The turning wheel shared by the main menu and the sub-menus: the current
// item rests at a fixed place and the others follow it in order, wrapping
// round. Up and down turn the wheel by one item in six linear frames of
// 50 ms; the item leaving at one end fades out (255 - 40 per frame) while the
// item entering at the other fades in (15 + 40 per frame). When every item
// is on screen, a ghost copy of the leaving item plays the one re-entering.
// Keys that would start a second turn are swallowed while one runs, and the
// settings object's animation counter counts a running turn once.
//
// CurrentItemIndex is a plain stored value (1-based): setting it neither
// moves the focus nor touches LastItemIndex; ApplyCurrentItemIndex focuses
// the item.
class ClassicWheelMenu : public SubSystem::MenuClass {
    KIT_CLASS(MenuSystem, ClassicWheelMenu, SubSystem::MenuClass)
public:
    static constexpr int32_t TurnFrames = 6;
    static constexpr int32_t FramePeriod = 50;
    static constexpr int32_t DefaultPlaceCount = 6;

    ClassicWheelMenu();

    bool OnGetAnimating() { return Animating_; }
    // A real change counts the turn in (true) or out (false) of the settings
    // object's animation counter.
    void OnSetAnimating(bool animating);
    void OnSetCurrentItemIndex(int32_t index) override { CurrentItemIndex_ = index; }
    int32_t OnGetCurrentItemIndex() override { return CurrentItemIndex_; }

    // The 0-based item shown at a place: place 0 shows the current item (the
    // item LeadingPlaces before it when the wheel leads with earlier items),
    // the others follow in order and wrap.
    int32_t PositionIndexToItemIndex(int32_t place);
    // The item rests at the point of place + 1, opaque and visible.
    void DefineItemBounds(int32_t itemIndex, int32_t place);
    void DefineItemMoveEffect(int32_t itemIndex, int32_t place);
    void DefineItemMoveEnd(int32_t itemIndex, int32_t place);
    // Starts a turn in the direction chosen (Direction).
    void StartMove();
    // Every tick of the turn: the entering item fades in, the leaving one out.
    void MoveTriggerSlot(Kit::XObject* sender);
    // The end of the turn: items at rest, the next (or previous) item current.
    void MoveEndSlot(Kit::XObject* sender);
    // Focuses the item at CurrentItemIndex - 1, when there is one.
    void ApplyCurrentItemIndex(Kit::XObject* sender = nullptr);

    // The item at a 0-based index among the wheel's controls, or null.
    Forms::Ctrl* ItemAt(int32_t index);

    int32_t OnGetPlaceCount() { return PlaceCount_; }
    // 0 while the wheel turns up (KEY_DOWN), 1 while it turns down (KEY_UP).
    bool OnGetDirection() { return Direction_; }

protected:
    // The resting and passing points of the wheel, 0 to 7: place p rests at
    // point p + 1; points 0 and 7 are where items leave and enter.
    virtual Kit::Point PlacePoint(int32_t point) = 0;
    virtual Kit::Point ItemSize() = 0;
    // Gives the ghost the look of the item that leaves.
    virtual void CopyGhostLook(Forms::Ctrl* ghost, Forms::Ctrl* leaving) = 0;
    // Runs at the start of a turn (closes what hangs off the current item).
    virtual void BeforeTurn() = 0;

    // Up (KEY_UP) or down (KEY_DOWN): a running turn swallows the key;
    // otherwise the focus leaves the items, the turn starts and the time-out
    // counts again.
    void Turn(bool up);
    // After the key-routing form's Initialize: the ghost goes (more items
    // than places) or becomes the last child (place count = ItemsNum); every
    // item hidden; the move effects made; the items of the places placed.
    void PrepareWheel();
    // The rows counted changed while the menu is open: the places follow
    // ItemsNum (at most six), the ghost becomes the last child again and
    // every place gets its row anew.
    void ReplaceItems();
    // A remembered row outside 1..ItemsNum starts on row 1 (one diagnostic
    // line): the rows may have been shortened since, or the memory damaged.
    void KeepCurrentItemInRange();
    // Stops a running turn: effects off, items at rest, Animating false.
    void StopTurn();
    // The rectangle of an item at a point.
    Kit::Rect ItemRect(int32_t point);

    // Places before the current item's place (the main menu shows the item
    // before the current one first).
    int32_t LeadingPlaces = 0;
    Kit::Ref<Forms::Ctrl> Ghost {this};

private:
    void Fade(Forms::Ctrl* item, int32_t opacity);
    bool AllItemsVisible();
    int32_t WrapIndex(int32_t index);

    bool Animating_ = false;
    bool Direction_ = false;
    Kit::RefList<RuziRiv::MenuEffect> MoveEffects_ {this};
    int32_t PlaceCount_ = DefaultPlaceCount;
    int32_t FirstPlace_ = 0;
    int32_t FrameCounter_ = 0;
    Kit::Ref<Forms::Ctrl> Entering_ {this};
    Kit::Ref<Forms::Ctrl> Leaving_ {this};
};

}  // namespace MenuSystem
