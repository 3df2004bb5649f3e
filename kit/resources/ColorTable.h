#pragma once

#include <cstdint>
#include <string_view>

namespace Resources {

// One named colour of a generated colour table (0xAABBGGRR), for tools and
// traces that look colours up by name; code uses the constants themselves.
struct ColorConstant {
    std::string_view Name;
    std::uint32_t Value;
};

}  // namespace Resources
