#pragma once

#include "channels/guidelists/EPGChannelList.h"
#include "channels/guidelists/EPGProgramList.h"
#include "core/primitives/KeyRoutingForm.h"
#include "kit/views/Frame.h"
#include "kit/views/Line.h"
#include "kit/views/Text.h"

#include <cstdint>

namespace Channels {

// The guide's channel view, 940 x 270: the guide channel list on the left
// beside the programmes of the listed channel on the right, under their
// headers. The arrows move the focus between the two lists; every move and
// OK tell the guide (OnFocusMove) so that it counts its time-out again. The
// lists' channel and programme changes are relayed as OnFocusChanged and
// OnProgramChanged.
class EPGChannelForm : public Primitives::KeyRoutingForm {
    KIT_CLASS(Channels, EPGChannelForm, Primitives::KeyRoutingForm)
public:
    EPGChannelForm();

    // The arrows: the directional focus search between the lists, then
    // OnFocusMove; OK only OnFocusMove. Other keys go on to the guide.
    Kit::XObject* HandleKeyDown(Core::KeyEvent& key) override;

    // The lists' slots: each signals the form's slot of the same role.
    void FocusMoved(Kit::XObject* sender = nullptr);
    void FocusChangeSlot(Kit::XObject* sender = nullptr);
    void ProgramChangeSlot(Kit::XObject* sender = nullptr);

    Kit::SlotValue OnGetOnFocusChanged() { return OnFocusChanged; }
    void OnSetOnFocusChanged(Kit::SlotValue slot) { OnFocusChanged = slot; }
    Kit::SlotValue OnGetOnFocusMove() { return OnFocusMove; }
    void OnSetOnFocusMove(Kit::SlotValue slot) { OnFocusMove = slot; }
    Kit::SlotValue OnGetOnProgramChanged() { return OnProgramChanged; }
    void OnSetOnProgramChanged(Kit::SlotValue slot) { OnProgramChanged = slot; }

    Kit::Ref<Views::Frame> LeftPanel {this, Kit::New<Views::Frame>()};
    Kit::Ref<Views::Frame> RightPanel {this, Kit::New<Views::Frame>()};
    Kit::Ref<ListForm::EPGChannelList> ChannelList {this, Kit::New<ListForm::EPGChannelList>()};
    Kit::Ref<ListForm::EPGProgramList> ProgramList {this, Kit::New<ListForm::EPGProgramList>()};
    Kit::Ref<Views::Line> LeftHeaderLine {this, Kit::New<Views::Line>()};
    Kit::Ref<Views::Line> RightHeaderLine {this, Kit::New<Views::Line>()};
    Kit::Ref<Views::Text> ChannelHeader {this, Kit::New<Views::Text>()};
    Kit::Ref<Views::Text> TitleHeader {this, Kit::New<Views::Text>()};
    Kit::Ref<Views::Text> DateHeader {this, Kit::New<Views::Text>()};
    Kit::Ref<Views::Text> TimeHeader {this, Kit::New<Views::Text>()};
    Kit::Slot OnFocusChanged {this};
    Kit::Slot OnFocusMove {this};
    Kit::Slot OnProgramChanged {this};
};

// What the guide's two views share: a panel, a header line and a header
// text set up in their place, and the key rule of the view.
namespace GuideForm {

void SetUpPanel(Primitives::KeyRoutingForm* form, Views::Frame* panel, Kit::Rect bounds);
void SetUpHeaderLine(Primitives::KeyRoutingForm* form, Views::Line* line, int32_t left, int32_t right);
// A header text from x `left` (auto-sized: a longer translation grows to
// the right).
void SetUpHeader(Primitives::KeyRoutingForm* form, Views::Text* text, const Kit::String& label, int32_t left);
// The arrows move the focus between the view's lists (the kit's
// directional search) and OK does nothing more; both signal `focusMove` and
// are handled. Null for every other key.
Kit::XObject* HandleKey(Primitives::KeyRoutingForm* form, Core::KeyEvent& key, const Kit::SlotValue& focusMove);

}  // namespace GuideForm

}  // namespace Channels
