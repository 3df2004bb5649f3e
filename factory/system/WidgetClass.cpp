/*
 * Gives the factory pages their common box, text helpers and closing slot. The constructor sets
 * the defaults, which derived pages then override in their own constructors. A later change of
 * size reaches the background and the frame through a posted signal that ends in Refresh.
 */
#include "factory/system/WidgetClass.h"

#include "factory/system/FactorySystem.h"
#include "factory/system/FactoryWindows.h"
#include "kit/views/Text.h"
#include "resources/colors/Colors.h"
#include "resources/fonts/Fonts.h"

namespace FactorySystem {

namespace {
constexpr Kit::Rect DefaultBounds {0, 0, 200, 150};
}  // namespace

WidgetClass::WidgetClass()
{
    Background->OnSetColor(Colors::MenuBgColor);
    Add(Background);
    Add(FrameImage);
    OnSetBounds(DefaultBounds);
    // Sizes the children at once, since OnSetBounds only posts a refresh.
    WidgetClass::Refresh();
    OnSetTimeOutValue(Primitives::KeyRoutingForm::DefaultTimeOut);
    OnSetLayer(FactoryPageLayer);
    OnSetSubSystemClass(&::FactorySystem::FactorySystem::ClassOf());
}

void WidgetClass::OnSetBounds(Kit::Rect bounds)
{
    // The old size has to be read before the base class replaces it. A mere move posts nothing;
    // going from 200 by 150 to 250 by 60 does.
    const Kit::Point before = OnGetSize();
    KeyRoutingForm::OnSetBounds(bounds);
    if (before.X != bounds.Width() || before.Y != bounds.Height())
        Kit::PostSignal(Kit::SlotOf(this, &WidgetClass::RefreshSlot), this);
}

void WidgetClass::Refresh()
{
    const Kit::Point size = OnGetSize();
    Background->OnSetBounds({0, 0, size.X, size.Y});
    FrameImage->OnSetBounds({0, 0, size.X, size.Y});
}

void WidgetClass::RefreshSlot(Kit::XObject*)
{
    // The call is virtual, so a page's own Refresh runs.
    Refresh();
}

::FactorySystem::FactorySystem* WidgetClass::OnGetFactorySystem()
{
    // The owner is stored as a plain XObject, so it is cast back here.
    return Kit::Cast<::FactorySystem::FactorySystem>(Owner_.Get());
}

void WidgetClass::OnSetFactorySystem(::FactorySystem::FactorySystem* owner)
{
    Owner_ = owner;
}

void WidgetClass::DismissSlot(Kit::XObject*)
{
    Close();
}

// Converts a single digit, so callers mask out four bits first; 12 gives "C".
Kit::String WidgetClass::Dec2Hex(int32_t digit)
{
    if (digit >= 0 && digit <= 9)
        return Kit::String::FromInt(digit);
    if (digit >= 10 && digit <= 15)
        return Kit::String::FromAnsi(std::string(1, static_cast<char>('A' + digit - 10)));
    return Kit::String("X");
}

Views::Text* WidgetClass::AddText(Kit::Rect bounds, const char* text, uint32_t color, int32_t alignH, int32_t alignV)
{
    auto* view = Kit::New<Views::Text>();
    view->OnSetBounds(bounds);
    view->OnSetFont(Fonts::MediumFont);
    view->OnSetColor(color);
    view->OnSetAlignH(alignH);
    view->OnSetAlignV(alignV);
    view->OnSetString(Kit::String(text));
    Add(view);
    return view;
}

}  // namespace FactorySystem
