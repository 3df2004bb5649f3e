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

}  // namespace Guide

}  // namespace Sim
