#pragma once

#include "core/primitives/KeyRoutingParameter.h"
#include "facade/ruziriv/UserRefInt.h"
#include "nonmenu/system/ZornWidgetClass.h"
#include "resources/winids/WinIDs.h"

#include <cstdint>

namespace NonMenuSystem {

// The yes/no confirmation of a numbered type (ConfirmType*), taken from the
// value of its RuziRiv::UserRefInt parameter. Its questions and answers come
// with the confirmation dialogs.
class ConfirmMultiOptionDialog : public ZornWidgetClass {
    KIT_CLASS(NonMenuSystem, ConfirmMultiOptionDialog, ZornWidgetClass)
public:
    ConfirmMultiOptionDialog() { OnSetWinID(WinIDs::WIN_ID_ConfirmMultiOptionsDialog); }

    void Initialize(Primitives::KeyRoutingParameter* parameter) override
    {
        ZornWidgetClass::Initialize(parameter);
        if (auto* box = Kit::Cast<RuziRiv::UserRefInt>(parameter ? parameter->Data.Get() : nullptr))
            ConfirmType = box->Value;
    }

    int32_t ConfirmType = 0;
};

}  // namespace NonMenuSystem
