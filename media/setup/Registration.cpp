#include "media/setup/Registration.h"

#include "kit/runtime/ClassRegistry.h"
#include "media/setup/RendererMenus.h"

namespace MediaPlayer {

void RegisterSetupPages()
{
    Kit::RegisterClass(MediaRenderSetupMenu::ClassOf());
    Kit::RegisterClass(MediaControllerSetupMenu::ClassOf());
    Kit::RegisterClass(MediaPlayerSetupMenu::ClassOf());
}

}  // namespace MediaPlayer
