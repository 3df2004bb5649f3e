/*
 * Turns the command line into an Options record, or into an exit code when the run should end at
 * once. The arguments are read once from left to right, each option writing its own field, and a
 * check on the combination follows when all are read. Fields of options not given keep what the
 * caller put there; the defaults named in the usage text are not set here.
 */
#include "app/Options.h"

#include <cstdio>
#include <cstring>

namespace App {

namespace {
// The stream is a parameter because asked-for help goes to stdout and a wrong option reports on
// stderr. The text is itself the format string, so a percent sign added to it must be doubled.
void Usage(FILE* to)
{
    std::fprintf(
        to, "usage: tvui [--headless | --window] [--root DIR] [--keys FILE] [--shots DIR] [--data DIR] [--real-time]\n"
            "            [--check]\n"
            "       tvui --list-keys | --list-forms | --help\n"
            "  --headless   run without a window (DirectFB dummy system)\n"
            "  --window     run in an X11 window (the default when DISPLAY answers)\n"
            "  --root DIR   directory under which the set's files live (default ./var/tv)\n"
            "  --keys FILE  key script to play (see README)\n"
            "  --shots DIR  directory for screenshots taken by the script (default out)\n"
            "  --data DIR   the simulated TV's channel line-up and guide data\n"
            "  --real-time  a headless run with a key script keeps wall time (default: virtual time,\n"
            "               the same script always gives the same run)\n"
            "  --check      after every key and event, once the screen is at rest, check that the keys go to\n"
            "               the top form that takes them and that every text on screen is drawn whole; a\n"
            "               breach prints a line \"check failed: ...\" and the run ends with exit code 1, as it\n"
            "               does after a script line it cannot take (an unknown command or name, wrong arguments)\n"
            "  --list-keys  print the button names a key script's `key` line takes\n"
            "  --list-forms print the form classes a key script's `open` line reaches\n");
}
}  // namespace

// False means the caller should end with exitCode: 0 after help, 2 after a wrong command line. On
// true, exitCode is left untouched. Options read before a failure stay written, and a repeated
// option keeps its last value.
bool ParseOptions(int argc, char** argv, Options& options, int& exitCode)
{
    for (int i = 1; i < argc; ++i) {
        const char* arg = argv[i];
        // Captures i by reference, so taking the value also moves the loop past it. The next word
        // is taken whatever it looks like: "--root --check" sets Root to "--check" and leaves
        // Check alone.
        auto value = [&](std::string& into) {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "tvui: %s needs a value\n", arg);
                return false;
            }
            into = argv[++i];
            return true;
        };
        if (!std::strcmp(arg, "--headless")) {
            options.Headless = true;
        } else if (!std::strcmp(arg, "--window")) {
            options.Window = true;
        } else if (!std::strcmp(arg, "--root")) {
            if (!value(options.Root))
                return exitCode = 2, false;
        } else if (!std::strcmp(arg, "--keys")) {
            if (!value(options.Keys))
                return exitCode = 2, false;
        } else if (!std::strcmp(arg, "--shots")) {
            if (!value(options.Shots))
                return exitCode = 2, false;
        } else if (!std::strcmp(arg, "--data")) {
            if (!value(options.Data))
                return exitCode = 2, false;
        } else if (!std::strcmp(arg, "--real-time")) {
            options.RealTime = true;
        } else if (!std::strcmp(arg, "--check")) {
            options.Check = true;
        } else if (!std::strcmp(arg, "--list-keys")) {
            options.ListKeys = true;
        } else if (!std::strcmp(arg, "--list-forms")) {
            options.ListForms = true;
        } else if (!std::strcmp(arg, "--help") || !std::strcmp(arg, "-h")) {
            Usage(stdout);
            // Ends the reading here, so later words are not looked at: "--help --bogus" gives 0,
            // "--bogus --help" gives 2.
            return exitCode = 0, false;
        } else {
            std::fprintf(stderr, "tvui: unknown option %s\n", arg);
            Usage(stderr);
            return exitCode = 2, false;
        }
    }
    // Checked after the loop so that the order of the two does not matter.
    if (options.Headless && options.Window) {
        std::fprintf(stderr, "tvui: --headless and --window exclude each other\n");
        return exitCode = 2, false;
    }
    return true;
}

}  // namespace App
