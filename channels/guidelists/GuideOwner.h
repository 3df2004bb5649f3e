#pragma once

namespace Core {
class View;
}

namespace NonMenuSystem {
class NonMenuSystem;
}

namespace ListForm {

// The guide lists live in a form of the full programme guide: the list's
// owner is the form, the form's owner the guide. The guide's class belongs
// to the channels subsystem, so it is found by its name ("Channels::
// FullEPGDialog", registered at start-up) rather than by its header.
//
// The non-menu system that opened that guide, or null when the list's
// owner's owner is not the guide or the guide was opened by nobody.
NonMenuSystem::NonMenuSystem* GuideNonMenuSystem(Core::View* list);

// Shows the waiting circle of the guide's non-menu system; nothing outside
// an open guide.
void ShowGuideWaitingCircle(Core::View* list);

}  // namespace ListForm
