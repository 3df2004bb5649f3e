#include "network/lists/AccessPointScan.h"

#include "core/primitives/KeyRoutingParameter.h"
#include "facade/optiondb/OptionDataClass.h"
#include "facade/ruziriv/Concerns.h"
#include "facade/ruziriv/NetworkSetup.h"
#include "kit/views/Align.h"
#include "resources/colors/Colors.h"
#include "resources/fonts/Fonts.h"
#include "resources/strings/Strings.h"

namespace ListForm {

namespace {

// The arrows' column right of the rows.
constexpr int32_t SearchingArrowRoom = 20;

}  // namespace

RuziRiv::NetworkSetup* NetworkSetupOf()
{
    return MainApp::NetworkSetup();
}

bool StartAccessPointList(ListClass* list, Primitives::KeyRoutingParameter* parameter)
{
    if (parameter)
        list->OnSetParent(parameter->Parent.Get());
    list->OnSetItemNum(list->MaxItemNum);
    list->OnSetDataSource(Kit::New<ListDataSource>());
    RuziRiv::NetworkSetup* setup = NetworkSetupOf();
    if (setup->KeepScanResult && setup->NumAccessPoints > 0) {
        setup->KeepScanResult = false;
        list->OnGetDataSource()->Num = setup->NumAccessPoints;
        list->OnSetEnabled(true);
        return true;
    }
    list->OnGetDataSource()->Num = list->MaxItemNum;
    return false;
}

void BeginScan(ListClass* list)
{
    NetworkSetupOf()->WLAN_ScanAccessPoint({});
    list->OnSetCurrentItemIndex(1);
    list->OnSetEnabled(false);
    list->Reload();
}

int32_t LoadScanResults(ListClass* list)
{
    const int32_t count = NetworkSetupOf()->WLAN_LoadAccessPoints();
    if (count > 0 && list->OnGetDataSource()) {
        list->OnSetEnabled(true);
        list->OnGetDataSource()->Num = count;
        list->Reload();
    }
    return count;
}

void SetUpSearching(ListClass* list, Views::Text* notice)
{
    notice->OnSetFont(Fonts::MediumFont);
    notice->OnSetColor(Colors::StandardTextColor);
    notice->OnSetAlignH(Views::AlignCenter);
    notice->OnSetAlignV(Views::AlignMiddle);
    notice->OnSetString(OptionDatabase::TextOf(&Strings::SearchingAccessPoints));
    notice->OnSetVisible(false);
    list->Add(notice);
}

void ShowSearching(ListClass* list, Views::Text* notice, bool on)
{
    if (on) {
        // Over the rows, which are made after the line and drawn in order.
        const Kit::Point size = list->OnGetSize();
        notice->OnSetBounds({0, list->OnGetItemYOffset(), size.X - SearchingArrowRoom, size.Y});
        list->RestackTop(notice);
    }
    notice->OnSetVisible(on);
}

Structures::WLAN_Info* AccessPointAt(int32_t index)
{
    RuziRiv::NetworkSetup* setup = NetworkSetupOf();
    if (index < 0 || index >= setup->NumAccessPoints || index >= RuziRiv::NetworkSetup::MaxAccessPoints)
        return nullptr;
    return setup->AccessPoints[index];
}

void SelectAccessPoint(int32_t index)
{
    RuziRiv::NetworkSetup* setup = NetworkSetupOf();
    if (index >= 0 && index < setup->NumAccessPoints)
        setup->SelectedIndex = index;
}

}  // namespace ListForm
