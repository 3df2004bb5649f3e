#pragma once

#include "menus/third/ThirdMenu.h"

namespace MenuSystem {

// The parental control page below PREFERENCES, reached through the parental
// PIN: rating blocking, the rating limits, the input and panel locks and the
// game timer. Opened while the Timer fan is up, BACK shows the fan again
// instead of PREFERENCES.
class ParentalLocksMenu : public ThirdMenu {
    KIT_CLASS(MenuSystem, ParentalLocksMenu, ThirdMenu)
public:
    enum Row { EnableRatingBlock, EditRatingLimits, InputLock, PanelLock, GameTimer, RowCount };

    ParentalLocksMenu();

    void Initialize(Primitives::KeyRoutingParameter* parameter) override;
};

// The PIN page below PREFERENCES, reached through the parental PIN: a new
// PIN, or its deletion after a question.
class PINSettingMenu : public ThirdMenu {
    KIT_CLASS(MenuSystem, PINSettingMenu, ThirdMenu)
public:
    enum Row { ChangePin, DeletePin, RowCount };

    PINSettingMenu();
};

}  // namespace MenuSystem
