#pragma once

#include "platform/db/Db.h"
#include "platform/sim/LineUp.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Sim {

// One programme of the simulated guide: a show of the line-up on one day.
struct GuideProgram {
    int32_t Id = 0;
    int32_t Major = 0;
    int32_t Minor = 0;
    int32_t Start = 0;  // the set's local time in seconds (network seconds)
    ShowInfo Show;
};

// The guide the simulated broadcasters send: every show of the line-up,
// repeated daily, from yesterday to a week ahead of the set's clock.
namespace Guide {

bool OnAir(int32_t major, int32_t minor, int32_t at, GuideProgram& program);
bool After(int32_t major, int32_t minor, int32_t after, GuideProgram& program);
bool ById(int32_t id, GuideProgram& program);
std::vector<int32_t> ByTheme(const std::string& theme, int32_t from);
void Fill(const GuideProgram& program, DbProgramInfo& info);

// What the guide says of the show on a channel at a moment (the set's local
// seconds, any day), as a recording and a schedule entry keep it: its title
// and description, its US rating word (0 none) and whether it carries
// captions (as its channel does).
struct ShowFacts {
    bool Found = false;
    std::string Title;
    std::string Description;
    int32_t Rating = 0;
    bool Captions = false;
};
ShowFacts FactsAt(int32_t major, int32_t minor, int64_t localSeconds);

}  // namespace Guide

}  // namespace Sim
