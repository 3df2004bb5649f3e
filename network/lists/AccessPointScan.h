#pragma once

#include <cstdint>

#include "core/structures/WLAN_Info.h"
#include "facade/ruziriv/NetworkSetup.h"
#include "kit/views/Text.h"
#include "lists/listform/ListClass.h"
#include "lists/listform/ListItem.h"

namespace ListForm {

// What both access-point lists share: the scan, its results and the chosen
// access point live in the settings object's network setup.

RuziRiv::NetworkSetup* NetworkSetupOf();
// The start of an access-point list (the lists' framework start is not
// used): the parent from the parameter, every row view made, a new data
// source. When another screen asked to keep the results and there are some,
// the request is used up and the list shows them (true); otherwise the
// source counts every row view and the caller starts a scan (false).
bool StartAccessPointList(ListClass* list, Primitives::KeyRoutingParameter* parameter);
// A new scan for every network: the list goes to its first row, is
// disabled and shows empty rows until the results come.
void BeginScan(ListClass* list);
// Loads the results of the finished scan; when there are any, the list is
// enabled and shows them. Answers their number (0: nothing found).
int32_t LoadScanResults(ListClass* list);
// The list's "Searching..." line over its empty rows while a scan runs:
// made once (hidden), then shown or hidden.
void SetUpSearching(ListClass* list, Views::Text* notice);
void ShowSearching(ListClass* list, Views::Text* notice, bool on);
// Run by a row's refresh: while its list is disabled (a scan runs), the
// focused row looks like the others, since the list takes no keys then.
void HideFocusWhileScanning(ListItem* row);
// The access point of row `index`, or null beyond the results.
Structures::WLAN_Info* AccessPointAt(int32_t index);
// Remembers the chosen row when it is one of the results.
void SelectAccessPoint(int32_t index);

}  // namespace ListForm
