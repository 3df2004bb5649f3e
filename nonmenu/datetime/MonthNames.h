#pragma once

#include "kit/runtime/String.h"

#include <cstdint>

namespace NonMenuSystem {

// "Jan" to "Dec" for months 0 to 11; empty for any other value.
Kit::String MonthName(int32_t month);

}  // namespace NonMenuSystem
