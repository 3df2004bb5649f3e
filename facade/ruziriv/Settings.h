#pragma once

#include "facade/ruziriv/Wrapper.h"

namespace MainApp {

// The program's settings object, as the screens reach it.
inline RuziRiv::Wrapper& Settings()
{
    return *Wrapper.Get();
}

// The media bridge as the screens outside the media player reach it; null
// until the program hands it over at start-up.
inline RuziRiv::MediaSettings* MediaBridge()
{
    return Settings().MediaBridge;
}

}  // namespace MainApp
