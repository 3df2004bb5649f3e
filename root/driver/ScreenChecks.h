#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "kit/runtime/Geometry.h"

namespace Core {
class Root;
}

// The checks of the screen at rest that a run asks for (tvui --check): once
// the GUI has settled after a key, an event or a timer (no signal waiting,
// nothing moving), the keys must go to the top form that takes keys (or to
// live TV when none shows), and every text of the open forms must be read
// whole in the frame the screen shows (Primitives::CheckFocus, CheckTexts).
// A breach is printed as one line, once ("check failed: focus, after key OK
// (script line 12: key OK): the keys go to … ; forms: … ; focus: …"), and
// fails the run.
//
// Off, they cost the GUI loop one flag read a turn and nothing else: the
// notes below return at once, and nothing is checked.
namespace MainApp {

// Turns the checks on for the rest of the run. Before the GUI starts.
void EnableScreenChecks();
bool ScreenChecksEnabled();

// The breaches printed so far.
int ScreenCheckBreaches();

// A key script's line begins (the script's thread): a breach names the line
// it happened in.
void NoteScriptLine(int number, const std::string& text);

// The GUI thread: what it handled since the last check (a key by its
// platform code, a middleware event by its type) and the areas it drew.
void NoteKeyForChecks(int platformCode);
void NoteEventForChecks(uint32_t type);
void NoteDrawnForChecks(const std::vector<Kit::Rect>& areas);

// The GUI thread, at the end of a turn: when the screen is at rest and
// something happened since the last check, checks it and prints each new
// breach.
void CheckSettledScreen(Core::Root* root);

// What CheckSettledScreen prints for the screen under `root` with `cause`
// as what led to it: one line per breach, each new one once (those it found
// before are not repeated). Tests call it directly.
std::vector<std::string> CheckScreen(Core::Root* root, Kit::Rect area, const std::string& cause);
// Forgets the breaches found (tests).
void ForgetScreenBreaches();

}  // namespace MainApp
