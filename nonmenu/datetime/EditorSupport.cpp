#include "nonmenu/datetime/EditorSupport.h"

#include "core/widgetmanager/Layers.h"
#include "kit/core/KeyCodes.h"

#include <vector>

namespace NonMenuSystem::EditorSupport {

namespace {

constexpr Kit::Rect EditorBounds{0, 0, 340, 160};
constexpr Kit::Rect SpinnerArea{0, 0, 70, 30};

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

bool StepFocus(ZornWidgetClass& editor, std::initializer_list<::Button::ButtonClass*> spinners, int32_t code)
{
    if (code != Core::KEY_LEFT && code != Core::KEY_RIGHT)
        return false;
    const std::vector<::Button::ButtonClass*> list(spinners);
    const auto count = static_cast<int32_t>(list.size());
    if (count == 0)
        return true;
    int32_t current = 0;
    for (int32_t n = 0; n < count; ++n)
        if (list[static_cast<size_t>(n)] == editor.OnGetFocus())
            current = n;
    const int32_t next = (current + (code == Core::KEY_RIGHT ? 1 : count - 1)) % count;
    editor.OnSetFocus(list[static_cast<size_t>(next)]);
    return true;
}

}  // namespace NonMenuSystem::EditorSupport
