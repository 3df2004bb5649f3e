#pragma once

#include "facade/ruziriv/Wrapper.h"

namespace MainApp {

// The program's settings object, as the screens reach it.
inline RuziRiv::Wrapper& Settings()
{
    return *Wrapper.Get();
}

}  // namespace MainApp
