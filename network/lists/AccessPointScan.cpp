/*
 * Holds the steps that both access-point lists share, with results, count, keep request and chosen
 * index living in the network setup. StartAccessPointList prepares rows and data source and tells
 * its caller whether to scan; BeginScan requests the scan and disables the list, and
 * LoadScanResults enables it again when something was found. The disabled state thus stands for a
 * running scan, which HideFocusWhileScanning checks when a row refreshes.
 */
#include "network/lists/AccessPointScan.h"

#include <vector>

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

// The rows look again at whether their list takes keys.
void RefreshRows(ListClass* list)
{
    for (Forms::Ctrl* row : list->GetWindow())
        if (auto* item = Kit::Cast<ListItem>(row))
            item->Refresh();
}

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
        // Clearing the flag makes the next start scan again unless the request is renewed.
        setup->KeepScanResult = false;
        list->OnGetDataSource()->Num = setup->NumAccessPoints;
        list->OnSetEnabled(true);
        RefreshRows(list);
        return true;
    }
    list->OnGetDataSource()->Num = list->MaxItemNum;
    return false;
}

void BeginScan(ListClass* list)
{
    NetworkSetupOf()->WLAN_ScanAccessPoint({});
    // The first row is 1 here, while AccessPointAt counts from 0.
    list->OnSetCurrentItemIndex(1);
    list->OnSetEnabled(false);
    // Has to follow OnSetEnabled, because the rows' Refresh reads the list's enabled state.
    RefreshRows(list);
    list->Reload();
}

int32_t LoadScanResults(ListClass* list)
{
    const int32_t count = NetworkSetupOf()->WLAN_LoadAccessPoints();
    if (count > 0 && list->OnGetDataSource()) {
        // Enabling comes before Reload, since ZornApItem::SetData shows its signal bar only in an
        // enabled list.
        list->OnSetEnabled(true);
        RefreshRows(list);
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
        // Over the rows, which are made after the line and drawn in order:
        // inside the middle row, clear of the lines between the rows.
        const std::vector<Forms::Ctrl*> rows = list->GetWindow();
        const int32_t rowHeight = rows.empty() ? list->OnGetSize().Y : rows.front()->OnGetSize().Y;
        const int32_t middle = rows.empty() ? 0 : (static_cast<int32_t>(rows.size()) - 1) / 2;
        // For eight rows of 26 pixels, interval 1 and offset 30, middle is (8 - 1) / 2 = 3 and top
        // is 30 + 3 * 27 = 111, so the line covers 111 to 137. Without rows it starts at the
        // offset and takes the list's height.
        const int32_t top = list->OnGetItemYOffset() + middle * (rowHeight + list->OnGetItemInterval());
        notice->OnSetBounds({0, top, list->OnGetSize().X - SearchingArrowRoom, top + rowHeight});
        list->RestackTop(notice);
    }
    notice->OnSetVisible(on);
}

void HideFocusWhileScanning(ListItem* row)
{
    Core::Group* list = row->OnGetOwner();
    if (list && !list->OnGetEnabled() && row->HasFocus())
        row->RefreshCtrlState(Forms::CtrlStateNonfocused);
}

Structures::WLAN_Info* AccessPointAt(int32_t index)
{
    RuziRiv::NetworkSetup* setup = NetworkSetupOf();
    // The array size is checked besides the count, so a larger count cannot lead past the array.
    if (index < 0 || index >= setup->NumAccessPoints || index >= RuziRiv::NetworkSetup::MaxAccessPoints)
        return nullptr;
    return setup->AccessPoints[index];
}

void SelectAccessPoint(int32_t index)
{
    RuziRiv::NetworkSetup* setup = NetworkSetupOf();
    // An index outside the results leaves the earlier choice as it was.
    if (index >= 0 && index < setup->NumAccessPoints)
        setup->SelectedIndex = index;
}

}  // namespace ListForm
