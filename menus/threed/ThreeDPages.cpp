#include "menus/threed/ThreeDPages.h"

#include "kit/runtime/ClassRegistry.h"
#include "menus/threed/ThreeDMenu.h"

namespace ThreeD {

void RegisterThreeDPages()
{
    Kit::RegisterClass(ThreeDMenu::ClassOf());
    Kit::RegisterClass(ThreeDPinMenu::ClassOf());
    Kit::RegisterClass(ThreeDSafetyMenu::ClassOf());
}

}  // namespace ThreeD
