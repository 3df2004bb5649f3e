/*
 * Lays out the theme list and the programme list side by side and joins them to the guide. Changes
 * in the lists arrive at the three slots, which signal them again with this form as the sender.
 * The form does not load the programmes of a newly focused theme itself; the guide does that when
 * it hears OnFocusChanged.
 */
#include "channels/guide/EPGThemeForm.h"

#include "channels/guide/EPGChannelForm.h"

namespace Channels {

EPGThemeForm::EPGThemeForm()
{
    OnSetBounds({0, 0, 940, 270});
    GuideForm::SetUpPanel(this, LeftPanel, {0, 0, 276, 270});
    // The panels leave a gap of 4 pixels, 276 to 280; the header lines below stay 3 pixels inside
    // each panel.
    GuideForm::SetUpPanel(this, RightPanel, {280, 0, 940, 270});
    ThemeList->OnSetBounds({15, 37, 265, 265});
    ThemeList->FocusMove = Kit::SlotOf(this, &EPGThemeForm::FocusMoved);
    ThemeList->OnFocusChanged = Kit::SlotOf(this, &EPGThemeForm::FocusChangeSlot);
    Add(ThemeList);
    ProgramList->OnSetBounds({300, 37, 920, 265});
    ProgramList->FocusMove = Kit::SlotOf(this, &EPGThemeForm::FocusMoved);
    ProgramList->OnProgramChanged = Kit::SlotOf(this, &EPGThemeForm::ProgramChangeSlot);
    Add(ProgramList);
    GuideForm::SetUpHeaderLine(this, LeftHeaderLine, 3, 273);
    GuideForm::SetUpHeaderLine(this, RightHeaderLine, 283, 937);
    GuideForm::SetUpHeader(this, ThemeHeader, "Themes", 106);
    GuideForm::SetUpHeader(this, ChannelHeader, "Channel Name", 340);
    GuideForm::SetUpHeader(this, TitleHeader, "Program Title", 544);
    GuideForm::SetUpHeader(this, DateHeader, "Date", 763);
    GuideForm::SetUpHeader(this, TimeHeader, "Time", 835);
    OnSetFocus(ThemeList);
}

Kit::XObject* EPGThemeForm::HandleKeyDown(Core::KeyEvent& key)
{
    return GuideForm::HandleKey(this, key, OnFocusMove);
}

void EPGThemeForm::FocusMoved(Kit::XObject*)
{
    Kit::Signal(OnFocusMove, this);
}

void EPGThemeForm::FocusChangeSlot(Kit::XObject*)
{
    Kit::Signal(OnFocusChanged, this);
}

void EPGThemeForm::ProgramChangeSlot(Kit::XObject*)
{
    Kit::Signal(OnProgramChanged, this);
}

}  // namespace Channels
