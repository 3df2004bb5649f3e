#pragma once

#include <mutex>

// What the middleware keeps about its own life, apart from the simulated TV.
namespace Velk {

struct State {
    std::mutex Lock;
    bool Initialized = false;
};

State& TheState();
void ResetState();
void ResetScans();

}  // namespace Velk
