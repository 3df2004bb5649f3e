#pragma once

#include <string>
#include <vector>

#include "kit/runtime/Geometry.h"

namespace Core {
class Root;
}

// The two checks of the screen at rest that a run may ask the program to
// make after every key and event (MainApp::ScreenChecks): the keys go where
// the viewer looks, and every text of the open forms is read whole in the
// frame the screen shows, the forms of every subsystem together.
namespace Primitives {

class KeyRoutingForm;

// The form the keys belong to: of the outermost key-routing forms shown (the
// lists and panels inside a dialog are part of it) that take keys, the one of
// the highest layer, of those the last drawn; null when none is shown (the
// keys are then live TV's).
KeyRoutingForm* KeyForm(Core::Root* root);

// Empty when the keys go to the key form (to a view of it, or to no form at
// all while there is none) and every view on their way to it shows (inside
// the form, what shows is the form's own affair); otherwise what
// is wrong, in one line without a line feed: "the keys go to
// NonMenuSystem::HelpBar, not to Channels::ChannelLogoSettingDialog, the top
// form that takes keys". A modal view takes the keys before the focus path
// from the root, as the root dispatches them. A focus path that ends above
// every form (a key goes out through the owners, and the active application
// hands it to the subsystems its route names) reaches the key form when,
// from one of those owners, every group's focus below is on the way to it.
// The help bar (WinIDs::WIN_ID_HelpBar) names the keys of the form under it:
// shown while no form takes keys, it is a fault too ("NonMenuSystem::HelpBar
// shows, though no form that takes keys does").
std::string CheckFocus(Core::Root* root);

// The faults of the texts shown whose part on the screen meets `area`
// (screen coordinates), one line each: a text cut, unfonted, partly covered
// or read through a pane (as Views::CheckText finds), and one drawn under a
// form of a lower layer than its own, wholly or only where a pane of that
// form hides it ("NonMenuSystem::DirectMessageBar "…" under
// MenuSystem::ClassicMainMenu (Views::Rectangle), layer 0x2 over 0x100").
std::vector<std::string> CheckTexts(Core::Root* root, Kit::Rect area);

// The outermost forms under the root in drawing order, each with its layer
// and "hidden" when it does not show ("Channels::ChannelLogoSettingDialog
// 0x20, NonMenuSystem::HelpBar 0x40"); "none" when there is none.
std::string DescribeForms(Core::Root* root);

// The focus path from the root down, the innermost last ("MainApp::Standby >
// MainApp::ActiveApp > NonMenuSystem::NonMenuSystem").
std::string DescribeFocus(Core::Root* root);

}  // namespace Primitives
