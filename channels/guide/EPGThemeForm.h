/*
 * Declares the pair of lists that the guide shows in place of its channel view, with the three
 * slots that link them to it. When OnFocusChanged fires, the guide reads ThemeList's focused theme
 * and gives it to ProgramList; when OnProgramChanged fires, it reads ProgramList's focused index
 * to fill the information panel. OnFocusMove only restarts the guide's time-out. The guide also
 * works on both lists directly, so their names and state are part of what it relies on.
 */
#pragma once

#include "channels/guidelists/EPGThemeNameList.h"
#include "channels/guidelists/EPGThemeProgramList.h"
#include "core/primitives/KeyRoutingForm.h"
#include "kit/views/Frame.h"
#include "kit/views/Line.h"
#include "kit/views/Text.h"

namespace Channels {

// The guide's theme view, 940 x 270: the themes on the left beside the
// programmes of the focused theme on every channel. Keys and slots as the
// channel view's. IsInitialized records that the theme lists were loaded.
class EPGThemeForm : public Primitives::KeyRoutingForm {
    KIT_CLASS(Channels, EPGThemeForm, Primitives::KeyRoutingForm)
public:
    EPGThemeForm();

    Kit::XObject* HandleKeyDown(Core::KeyEvent& key) override;

    void FocusMoved(Kit::XObject* sender = nullptr);
    void FocusChangeSlot(Kit::XObject* sender = nullptr);
    void ProgramChangeSlot(Kit::XObject* sender = nullptr);

    Kit::SlotValue OnGetOnFocusChanged() { return OnFocusChanged; }
    void OnSetOnFocusChanged(Kit::SlotValue slot) { OnFocusChanged = slot; }
    Kit::SlotValue OnGetOnFocusMove() { return OnFocusMove; }
    void OnSetOnFocusMove(Kit::SlotValue slot) { OnFocusMove = slot; }
    Kit::SlotValue OnGetOnProgramChanged() { return OnProgramChanged; }
    void OnSetOnProgramChanged(Kit::SlotValue slot) { OnProgramChanged = slot; }

    // Raised by the guide's theme key on first use, so that later switches keep the focused theme
    // and its programmes instead of starting again at the first choice.
    bool IsInitialized = false;
    Kit::Ref<Views::Frame> LeftPanel {this, Kit::New<Views::Frame>()};
    Kit::Ref<Views::Frame> RightPanel {this, Kit::New<Views::Frame>()};
    Kit::Ref<ListForm::EPGThemeNameList> ThemeList {this, Kit::New<ListForm::EPGThemeNameList>()};
    Kit::Ref<ListForm::EPGThemeProgramList> ProgramList {this, Kit::New<ListForm::EPGThemeProgramList>()};
    Kit::Ref<Views::Line> LeftHeaderLine {this, Kit::New<Views::Line>()};
    Kit::Ref<Views::Line> RightHeaderLine {this, Kit::New<Views::Line>()};
    Kit::Ref<Views::Text> ThemeHeader {this, Kit::New<Views::Text>()};
    Kit::Ref<Views::Text> ChannelHeader {this, Kit::New<Views::Text>()};
    Kit::Ref<Views::Text> TitleHeader {this, Kit::New<Views::Text>()};
    Kit::Ref<Views::Text> DateHeader {this, Kit::New<Views::Text>()};
    Kit::Ref<Views::Text> TimeHeader {this, Kit::New<Views::Text>()};
    Kit::Slot OnFocusChanged {this};
    Kit::Slot OnFocusMove {this};
    Kit::Slot OnProgramChanged {this};
};

}  // namespace Channels
