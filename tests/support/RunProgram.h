#pragma once

#include <string>
#include <vector>

namespace TestSupport {

struct ProgramResult {
    int ExitCode = -1;   // -1 when it had to be killed
    std::string Output;  // standard output and standard error together
};

// Runs `program` with `arguments` and extra environment entries ("NAME=value"),
// killing it after `timeoutMs`; in `workingDirectory` when one is given. The
// limit only catches a run that hangs: a sanitizer build on a loaded machine
// takes many times its idle wall time, so it is set far above that. A run
// that does not end by itself is ended as the system manager ends it: SIGTERM
// once its output holds `terminateOn` (when given).
ProgramResult RunProgram(const std::string& program, const std::vector<std::string>& arguments,
                         const std::vector<std::string>& environment = {}, int timeoutMs = 600000,
                         const std::string& workingDirectory = {}, const std::string& terminateOn = {});

// The path of a file built by the project (e.g. "app/tvui").
std::string BuiltFile(const std::string& relative);

// Width and height of a PNG file, or {0, 0} when it is not one.
std::pair<int, int> PngSize(const std::string& path);

// The lines of the `which`-th (from 0) `forms` report in a headless run's
// output, from its "forms:" line to the next one; empty when there is none.
std::string FormsReport(const std::string& output, int which);

}  // namespace TestSupport
