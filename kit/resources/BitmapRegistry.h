#pragma once

#include <string_view>
#include <vector>

namespace Resources {

class Bitmap;

// The named bitmap resources of the program. Every named Bitmap adds itself
// when it is constructed and leaves when it is destroyed, so screens refer to
// their constants (`Bitmaps::HelpBarOk`) while tools and tests can list them
// or look one up by name.
class BitmapRegistry {
public:
    static void Add(Bitmap* bitmap);
    static void Remove(Bitmap* bitmap);
    // The resource of that name, or null.
    static Bitmap* Find(std::string_view name);
    // All named resources in the order they were created.
    static const std::vector<Bitmap*>& All();
    // Produces the pixels of every resource now (at start-up, so that the first
    // screens do not pay for it). Answers the number that failed to load.
    static int LoadAll();
};

}  // namespace Resources
