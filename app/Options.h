#pragma once

#include <string>

namespace App {

struct Options {
    bool Headless = false;          // --headless: DirectFB's dummy system, no window
    bool Window = false;            // --window: insist on a window
    std::string Root = "./var/tv";  // --root DIR: where the set's absolute paths live
    std::string Keys;               // --keys FILE: key script
    std::string Shots = "out";      // --shots DIR: where "shot" writes
    std::string Data;               // --data DIR: the simulated TV's line-up and guide
    bool RealTime = false;          // --real-time: a scripted headless run keeps wall time
    bool Check = false;             // --check: check the screen at rest after every key and event
    bool ListKeys = false;          // --list-keys: print the names a script's `key` line takes, and stop
    bool ListForms = false;         // --list-forms: print the classes a script's `open` line reaches, and stop
};

// Parses the command line. Returns false (after printing the usage or the
// fault) when the program should stop; `exitCode` tells with what.
bool ParseOptions(int argc, char** argv, Options& options, int& exitCode);

}  // namespace App
