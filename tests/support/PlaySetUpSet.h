#pragma once

#include "support/RunProgram.h"

#include "core/store/PersistentDataStore.h"
#include "kit/system/Paths.h"

#include <fstream>
#include <string>

namespace TestSupport {

// What a headless run left: its root folder (the set's files), the folder of
// its screenshots, its exit code and its output.
struct PlayedRun {
    std::string Root;
    std::string Shots;
    int ExitCode = -1;
    std::string Output;
};

// Plays a key script headless on a fresh set whose first-time setup is done,
// so that it starts in normal viewing. Links with the product library.
inline PlayedRun PlayOnSetUpSet(const std::string& script, const std::string& prefix = "tvui-play-")
{
    const std::string dir = MakeTempDirectory(prefix);
    PlayedRun run;
    run.Root = dir + "/root";
    run.Shots = dir + "/out";
    const std::string previous = Kit::RootDirectory();
    Kit::SetRootDirectory(run.Root);
    Kit::MakeDirectories(Kit::ResolvePath("/mnt/nvram"));
    {
        PersistentData::Store store;
        store.Initialize("/mnt/nvram/APP_NVRAM.dat");
        store.PutInteger("SetupStep", 9);
    }
    Kit::SetRootDirectory(previous);
    const std::string path = dir + "/play.keys";
    std::ofstream(path) << script;
    const ProgramResult result = RunProgram(BuiltFile("app/tvui"),
                                            {"--headless", "--root", run.Root, "--keys", path, "--shots", run.Shots});
    run.ExitCode = result.ExitCode;
    run.Output = result.Output;
    return run;
}

}  // namespace TestSupport
