#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "kit/views/Text.h"

namespace Core {
class Group;
}

// The overflow check of the text views: a text that does not fit its view is
// reported once, when it is first drawn, to a reporter the program sets
// (headless runs print the line), and the views on screen can be counted.
namespace Views {

// Sets where clipped texts are reported (an empty function: nowhere, the
// default). GUI thread only.
void SetClippedTextReporter(std::function<void(const std::string& line)> reporter);
bool ClippedTextReporterSet();

// Hands the reporter the line for `view`:
//   text clipped: <owner class> "<text>" needs W px, has B px
// The owner class is that of the nearest owner that is not one of the kit's
// own building blocks, so that the line names the screen or control.
void ReportClippedText(Text* view, TextFit fit);
std::string DescribeClippedText(Text* view, TextFit fit);

// The text views that would be drawn under `root` (visible themselves and
// in every owner, meeting their owners' bounds) whose text is clipped; with
// `report`, each is handed to `report`.
int32_t CountClippedTexts(Core::Group* root, const std::function<void(Text*, TextFit)>& report = {});

}  // namespace Views
