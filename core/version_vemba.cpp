#include "core/version_vemba.h"

#include <cstring>

namespace {
constexpr char kVersionText[] = "TAVIK2.244.22.12";
static_assert(sizeof(kVersionText) <= 64, "the version text must fit its buffer");
}  // namespace

extern "C" {
char buildversion[64];

void app_buildversion(void)
{
    // The whole text with its terminator: a shorter copy would cut the last digit.
    std::memcpy(buildversion, kVersionText, sizeof(kVersionText));
}
}
