/*
 * Builds the guide's two-panel channel view and passes its lists' events on to the owner. The
 * lists' slots lead to the form's relay methods, which signal the form's own slots with the form,
 * not the list, as the sender. Keys go through GuideForm::HandleKey. The GuideForm helpers keep no
 * state and work on the form they are given.
 */
#include "channels/guide/EPGChannelForm.h"

#include "facade/optiondb/OptionDataClass.h"
#include "kit/core/Event.h"
#include "kit/core/KeyCodes.h"
#include "resources/bitmaps/GuideBitmaps.h"
#include "resources/colors/Colors.h"
#include "resources/fonts/Fonts.h"
#include "resources/strings/Strings.h"

namespace Channels {

namespace {

// The line lies between the header texts, which end at 27, and the lists, which start at 37.
constexpr int32_t HeaderLineY = 28;
constexpr int32_t HeaderTop = 4;
constexpr int32_t HeaderBottom = 27;

}  // namespace

namespace GuideForm {

void SetUpPanel(Primitives::KeyRoutingForm* form, Views::Frame* panel, Kit::Rect bounds)
{
    panel->OnSetBitmap(&Bitmaps::EPG_PopupBackground);
    panel->OnSetBounds(bounds);
    form->Add(panel);
}

void SetUpHeaderLine(Primitives::KeyRoutingForm* form, Views::Line* line, int32_t left, int32_t right)
{
    line->OnSetColor(Colors::CBOptionBg);
    line->OnSetPoint1({left, HeaderLineY});
    line->OnSetPoint2({right, HeaderLineY});
    form->Add(line);
}

void SetUpHeader(Primitives::KeyRoutingForm* form, Views::Text* text, const Kit::String& label, int32_t left)
{
    text->OnSetFont(Fonts::SmallFont);
    text->OnSetColor(Colors::TitleTextColor);
    text->OnSetAlignV(Views::AlignMiddle);
    text->OnSetAutoSize(true);
    // The width of 1 px is only a start value: auto size, already on, fits it to the label.
    text->OnSetBounds({left, HeaderTop, left + 1, HeaderBottom});
    text->OnSetString(label);
    form->Add(text);
}

Kit::XObject* HandleKey(Primitives::KeyRoutingForm* form, Core::KeyEvent& key, const Kit::SlotValue& focusMove)
{
    switch (key.Code) {
    case Core::KEY_UP:
    case Core::KEY_DOWN:
    case Core::KEY_LEFT:
    case Core::KEY_RIGHT:
        // The qualified name bypasses the override. A virtual call would enter
        // EPGChannelForm::HandleKeyDown, come back here and recurse without end.
        form->Forms::Form::HandleKeyDown(key);
        // The handler's result is ignored, so an arrow that finds nowhere to go still signals and
        // counts as handled.
        Kit::Signal(focusMove, form);
        return form;
    case Core::KEY_OK:
        Kit::Signal(focusMove, form);
        return form;
    default:
        return nullptr;
    }
}

}  // namespace GuideForm

EPGChannelForm::EPGChannelForm()
{
    OnSetBounds({0, 0, 940, 270});
    // The panels stand 4 px apart (366 to 370), and each header line keeps 3 px from its panel's
    // sides: 3 to 363 and 373 to 937.
    GuideForm::SetUpPanel(this, LeftPanel, {0, 0, 366, 270});
    GuideForm::SetUpPanel(this, RightPanel, {370, 0, 940, 270});
    ChannelList->OnSetBounds({15, 37, 351, 265});
    ChannelList->FocusMove = Kit::SlotOf(this, &EPGChannelForm::FocusMoved);
    ChannelList->OnFocusChanged = Kit::SlotOf(this, &EPGChannelForm::FocusChangeSlot);
    Add(ChannelList);
    ProgramList->OnSetBounds({390, 37, 920, 265});
    ProgramList->FocusMove = Kit::SlotOf(this, &EPGChannelForm::FocusMoved);
    ProgramList->OnProgramChanged = Kit::SlotOf(this, &EPGChannelForm::ProgramChangeSlot);
    Add(ProgramList);
    GuideForm::SetUpHeaderLine(this, LeftHeaderLine, 3, 363);
    GuideForm::SetUpHeaderLine(this, RightHeaderLine, 373, 937);
    GuideForm::SetUpHeader(this, ChannelHeader, "Channel Name", 124);
    GuideForm::SetUpHeader(this, TitleHeader, "Program Title", 515);
    GuideForm::SetUpHeader(this, DateHeader, OptionDatabase::TextOf(&Strings::SID_DATE), 766);
    GuideForm::SetUpHeader(this, TimeHeader, OptionDatabase::TextOf(&Strings::Time), 836);
    // Set after Add, so the focus goes to a list the form already holds.
    OnSetFocus(ChannelList);
}

Kit::XObject* EPGChannelForm::HandleKeyDown(Core::KeyEvent& key)
{
    return GuideForm::HandleKey(this, key, OnFocusMove);
}

void EPGChannelForm::FocusMoved(Kit::XObject*)
{
    Kit::Signal(OnFocusMove, this);
}

void EPGChannelForm::FocusChangeSlot(Kit::XObject*)
{
    Kit::Signal(OnFocusChanged, this);
}

void EPGChannelForm::ProgramChangeSlot(Kit::XObject*)
{
    Kit::Signal(OnProgramChanged, this);
}

}  // namespace Channels
