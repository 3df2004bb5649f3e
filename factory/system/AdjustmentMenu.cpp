/*
 * Turns key presses into changes of stored options. A key either moves ItemIndex through the item
 * table or changes the current item, and both paths go through a record looked up in the option
 * database. SetOptionType loads the shown value with its range or model count, which ChangeValue
 * then relies on, so an item has to be loaded before it is changed.
 */
#include "factory/system/AdjustmentMenu.h"

#include "core/events/Events.h"
#include "core/subsystem/State.h"
#include "facade/optiondb/OptionCourier.h"
#include "facade/optiondb/OptionDataClass.h"
#include "facade/optiondb/RuziRivOptionDatabase.h"
#include "facade/optionids/RuziRivOptionTypes.h"
#include "facade/ruziriv/Concerns.h"
#include "facade/ruziriv/WrapperServiceOperations.h"
#include "factory/system/FactorySystem.h"
#include "factory/system/StatusCheck.h"
#include "kit/core/KeyCodes.h"
#include "kit/core/Root.h"
#include "resources/winids/WinIDs.h"

namespace FactorySystem {

namespace {

struct Item {
    const char* Name;
    int32_t Option;
};

// ModelItem is 10, so the model's row has to stay the eleventh. Keep as many rows as ItemCount: a
// missing one would be filled with a null name and option 0.
constexpr Item Items[AdjustmentMenu::ItemCount] = {
    {"RCUT", RuziRiv::OPTION_TYPE_SRV_RED_OFFSET},
    {"GCUT", RuziRiv::OPTION_TYPE_SRV_GREEN_OFFSET},
    {"BCUT", RuziRiv::OPTION_TYPE_SRV_BLUE_OFFSET},
    {"RDRV", RuziRiv::OPTION_TYPE_SRV_RED_GAIN},
    {"GDRV", RuziRiv::OPTION_TYPE_SRV_GREEN_GAIN},
    {"BDRV", RuziRiv::OPTION_TYPE_SRV_BLUE_GAIN},
    {"BRTC", RuziRiv::OPTION_TYPE_ADJUSTMENT_BRIGHTNESS_CENTER},
    {"COLC", RuziRiv::OPTION_TYPE_ADJUSTMENT_COLOR_CENTER},
    {"UVTT", RuziRiv::OPTION_TYPE_ADJUSTMENT_BASEBAND_TINT},
    {"CNTX", RuziRiv::OPTION_TYPE_ADJUSTMENT_CONTRAST_MAX},
    {"MOID", RuziRiv::OPTION_TYPE_TV_MODEL_ID},
};

OptionDatabase::OptionDataClass* Option(int32_t option)
{
    return MainApp::OptionDB.Get()->GetOptionData(option);
}

bool FromFrontPanel(Core::Event* event)
{
    auto* press = Kit::Cast<Events::VELK_EVENT_KEY>(event);
    return press && press->FromFrontPanel == 1;
}

}  // namespace

AdjustmentMenu::AdjustmentMenu()
{
    OnSetWinID(WinIDs::WIN_ID_AdjustmentMenu);
}

const char* AdjustmentMenu::ItemName(int32_t index)
{
    return index >= 0 && index < ItemCount ? Items[index].Name : "";
}

int32_t AdjustmentMenu::ItemOption(int32_t index)
{
    return index >= 0 && index < ItemCount ? Items[index].Option : 0;
}

void AdjustmentMenu::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    ValueDisplay::Initialize(parameter);
    OnSetFacName(Kit::String(ItemName(ItemIndex)));
    SetOptionType(ItemOption(ItemIndex));
}

void AdjustmentMenu::SetOptionType(int32_t option)
{
    OptionDatabase::OptionDataClass* record = Option(option);
    if (!record)
        return;
    record->Initialize();
    // The model is a choice among Num entries, not a slider: the page shows its Value, while
    // Val2Id supplies the index that ChangeValue steps.
    if (option == ItemOption(ModelItem)) {
        ModelCount = record->Num;
        record->ReadSetting();
        OnSetFacValue(record->Value);
        record->Val2Id();
        ModelIndex = record->Id;
        return;
    }
    record->GetData();
    auto* courier = Kit::Cast<OptionDatabase::SliderCourier>(record->Courier.Get());
    if (!courier)
        return;
    Max = courier->Max;
    Min = courier->Min;
    Step = courier->Step;
    // Val2Id turns the courier's Value into the Id that the page shows; ChangeValue goes the
    // opposite way with Id2Value.
    record->Value = courier->Value;
    record->Val2Id();
    OnSetFacValue(record->Id);
}

void AdjustmentMenu::ToggleType(bool up)
{
    // Adding ItemCount - 1 keeps the sum from going negative: down from item 0 gives 10 % 11 = 10,
    // and up from item 10 gives 11 % 11 = 0.
    ItemIndex = up ? (ItemIndex + 1) % ItemCount : (ItemIndex + ItemCount - 1) % ItemCount;
    OnSetFacName(Kit::String(ItemName(ItemIndex)));
    SetOptionType(ItemOption(ItemIndex));
}

void AdjustmentMenu::ChangeValue(bool up)
{
    const bool model = ItemIndex == ModelItem;
    if (model) {
        // An empty model list has no valid index for the wrap below to land on.
        if (ModelCount <= 0)
            return;
        ModelIndex = up ? (ModelIndex + 1 >= ModelCount ? 0 : ModelIndex + 1)
                        : (ModelIndex - 1 < 0 ? ModelCount - 1 : ModelIndex - 1);
    } else {
        // Sliders stop at their ends instead of wrapping: at 254 with Step 5 and Max 255, up gives
        // 255.
        OnSetFacValue(up ? std::min(FacValue + Step, Max) : std::max(FacValue - Step, Min));
    }
    OptionDatabase::OptionDataClass* record = Option(ItemOption(ItemIndex));
    if (!record)
        return;
    // Id2Value works from Id, so Id is set first and the setting is written last.
    record->Id = model ? ModelIndex : FacValue;
    record->Id2Value();
    if (model)
        OnSetFacValue(record->Value);
    record->WriteSetting();
}

Kit::XObject* AdjustmentMenu::HandleKeyDown(Core::KeyEvent& key)
{
    switch (key.Code) {
    case Core::KEY_CHANNEL_UP:
        // All the conditions must hold for the reset; otherwise the key steps on, which from the
        // model item wraps to the first.
        if (FromFrontPanel(&key) && ItemIndex == ModelItem && MainApp::ServiceOperations().GetKeyHeld(Core::KEY_INFO)) {
            if (Core::Root* root = GetRoot())
                root->DispatchEvent(Kit::New<Events::VELK_EVENT_FACTORY_RESET>());
        } else {
            ToggleType(true);
        }
        return this;
    case Core::KEY_CHANNEL_DOWN:
        ToggleType(false);
        return this;
    case Core::KEY_VOLUME_UP:
        ChangeValue(true);
        return this;
    case Core::KEY_VOLUME_DOWN:
        ChangeValue(false);
        return this;
    case Core::KEY_9:
        if (::FactorySystem::FactorySystem* owner = OnGetFactorySystem()) {
            auto* state = Kit::New<SubSystem::State>(&StatusCheck::ClassOf());
            state->PrevState = &AdjustmentMenu::ClassOf();
            owner->ChangeState(state);
        }
        return this;
    case Core::KEY_MENU:
        // A Menu press from elsewhere is answered here without closing the page.
        if (FromFrontPanel(&key))
            Close();
        return this;
    default:
        return this;
    }
}

}  // namespace FactorySystem
