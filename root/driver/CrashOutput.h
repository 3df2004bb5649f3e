#pragma once

// How the crash handler writes its report: straight to the standard output
// with write(2), without stdio or allocation, so that it is safe in a signal
// handler.

namespace MainApp::Crash {

void Put(const char* text);
// `value` in hexadecimal, at least `width` digits.
void PutHex(unsigned long value, int width);
void PutDec(long value);
// The file name of a path.
const char* BaseName(const char* path);

}  // namespace MainApp::Crash
