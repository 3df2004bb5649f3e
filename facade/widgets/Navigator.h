#pragma once

#include "core/cursor/Navigator.h"

namespace RuziRiv {

// The up and down arrows of the colour adjustment screens.
class Navigator : public Cursor::Navigator {
    KIT_CLASS(RuziRiv, Navigator, Cursor::Navigator)
public:
    Navigator();
};

}  // namespace RuziRiv
