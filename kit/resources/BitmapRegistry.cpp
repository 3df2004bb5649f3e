#include "kit/resources/BitmapRegistry.h"

#include "kit/resources/Bitmap.h"

#include <algorithm>

namespace Resources {

namespace {

// Bitmaps are usually globals of several translation units: the list is made
// on first use and never destroyed, so that no global outlives it.
std::vector<Bitmap*>& List()
{
    static auto* list = new std::vector<Bitmap*>();
    return *list;
}

}  // namespace

void BitmapRegistry::Add(Bitmap* bitmap)
{
    List().push_back(bitmap);
}

void BitmapRegistry::Remove(Bitmap* bitmap)
{
    auto& list = List();
    list.erase(std::remove(list.begin(), list.end(), bitmap), list.end());
}

Bitmap* BitmapRegistry::Find(std::string_view name)
{
    for (Bitmap* bitmap : List())
        if (bitmap->Name() == name)
            return bitmap;
    return nullptr;
}

const std::vector<Bitmap*>& BitmapRegistry::All()
{
    return List();
}

int BitmapRegistry::LoadAll()
{
    int failed = 0;
    for (Bitmap* bitmap : List())
        if (!bitmap->Load())
            ++failed;
    return failed;
}

}  // namespace Resources
