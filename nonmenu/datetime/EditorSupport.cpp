/*
 * Gives the date and time editors the same frame, arrows and key handling. An editor's constructor
 * calls SetUpEditor, then SetUpNavigator, then AddSpinner for its spinners, which all point to the
 * one navigator. HandleKey keeps no position of its own: it finds the current spinner from the
 * editor's focus.
 */
#include "nonmenu/datetime/EditorSupport.h"

#include "core/widgetmanager/Layers.h"
#include "kit/core/Event.h"
#include "kit/core/KeyCodes.h"

#include <vector>

namespace NonMenuSystem::EditorSupport {

namespace {

constexpr Kit::Rect EditorBounds {0, 0, 340, 160};
constexpr Kit::Rect SpinnerArea {0, 0, 70, 30};

}  // namespace

void SetUpEditor(ZornWidgetClass& editor)
{
    editor.OnSetBounds(EditorBounds);
    editor.OnSetFrameWidth(0);
    editor.OnSetLayer(Layers::LAYER_H);
    editor.OnSetHasCaption(false);
    editor.OnTimeOut = Kit::SlotOf(&editor, &WidgetClass::Exit);
}

void SetUpNavigator(ZornWidgetClass& editor, RuziRiv::Navigator& navigator, Kit::Rect bounds)
{
    navigator.OnSetBounds(bounds);
    navigator.OnSetClientBounds(SpinnerArea);
    navigator.UpOffset = {0, -3};
    navigator.DownOffset = {0, 6};
    editor.Add(&navigator);
}

void AddSpinner(ZornWidgetClass& editor, ::Button::ButtonClass& spinner, Kit::Rect bounds,
                RuziRiv::Navigator& navigator)
{
    spinner.OnSetBounds(bounds);
    spinner.Navigator = &navigator;
    spinner.Up = true;
    spinner.Down = true;
    editor.Add(&spinner);
}

bool HandleKey(ZornWidgetClass& editor, std::initializer_list<::Button::ButtonClass*> spinners,
               const Core::KeyEvent& key)
{
    if (key.Code == Core::KEY_BACK) {
        editor.Close();
    } else if (key.Code == Core::KEY_LEFT || key.Code == Core::KEY_RIGHT) {
        const std::vector<::Button::ButtonClass*> list(spinners);
        const auto count = static_cast<int32_t>(list.size());
        // If none of the spinners has the focus, the first counts as the current one.
        int32_t current = 0;
        for (int32_t n = 0; n < count; ++n)
            if (list[static_cast<size_t>(n)] == editor.OnGetFocus())
                current = n;
        // Adding count - 1 steps left without going negative: of three spinners, left from 0 gives
        // (0 + 2) % 3 = 2, and right from 2 gives 0. An empty list is skipped, as the remainder by
        // 0 is undefined.
        if (count > 0)
            editor.OnSetFocus(
                list[static_cast<size_t>((current + (key.Code == Core::KEY_RIGHT ? 1 : count - 1)) % count)]);
    } else {
        return false;
    }
    editor.ResetTimeout();
    return true;
}

}  // namespace NonMenuSystem::EditorSupport
