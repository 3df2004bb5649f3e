/*
 * Builds the network address pages from constant row tables and links the address rows to the
 * settings object. Loading first refreshes the current interface configuration, then fills the
 * rows through the rule of each type. When a row signals a saved value, SaveAddress either stores
 * it or opens an error box that takes the focus; closing the box returns the focus and reloads the
 * stored addresses. The IP address and DNS pages share all of this and differ in their tables,
 * their address types and the handling of the Auto Setup row.
 */
#include "network/address/AddressMenus.h"

#include "facade/optiondb/OptionDataClass.h"
#include "facade/optionids/OptionTypes.h"
#include "facade/ruziriv/HelpTexts.h"
#include "facade/ruziriv/Settings.h"
#include "facade/ruziriv/Wrapper.h"
#include "menus/third/PageRows.h"
#include "network/address/Address.h"
#include "nonmenu/system/NonMenuConstants.h"
#include "resources/bitmaps/ThirdMenuBitmaps.h"
#include "resources/strings/Strings.h"
#include "resources/winids/WinIDs.h"

namespace Network {

namespace {

constexpr int32_t BranchLevel = 5;
constexpr int32_t PageLevel = 6;
constexpr int32_t AutoSetupOff = 0;
constexpr int32_t AutoSetupOn = 1;

using MainApp::Settings;
using MenuSystem::PageRow;
using MenuSystem::RowKind;

constexpr PageRow AdvancedRows[] = {
    {AdvancedNetworkSetupMenu::IPAddressSetup, RowKind::Link, &Strings::SID_IP_ADDRESS_SETUP, 0,
     &IPAddressSetupMenu::ClassOf},
    {AdvancedNetworkSetupMenu::DNSSetup, RowKind::Link, &Strings::SID_DNS_SETUP, 0, &DNSSetupMenu::ClassOf},
    {AdvancedNetworkSetupMenu::MACAddress, RowKind::Link, &Strings::SID_MAC_ADDRESS, 0, &MACAddressMenu::ClassOf},
};
// Rows are fetched by their enum value, so a table out of step with its enum would return the
// wrong row; this stops the build instead.
static_assert(MenuSystem::RowsInPlace(AdvancedRows, AdvancedNetworkSetupMenu::RowCount),
              "each row stands where its name says");

constexpr PageRow IPAddressRows[] = {
    {IPAddressSetupMenu::AutoSetup, RowKind::Select, &Strings::SID_AUTO_NETWORK_SETUP,
     OptionDatabase::OPTION_TYPE_AUTO_SETUP, nullptr},
    {IPAddressSetupMenu::IPAddress, RowKind::Own, &Strings::SID_IP_ADDRESS, 0, nullptr},
    {IPAddressSetupMenu::SubnetMask, RowKind::Own, &Strings::SID_SUBNET_MASK, 0, nullptr},
    {IPAddressSetupMenu::Gateway, RowKind::Own, &Strings::SID_DEFAULT_GATEWAY, 0, nullptr},
};
static_assert(MenuSystem::RowsInPlace(IPAddressRows, IPAddressSetupMenu::RowCount),
              "each row stands where its name says");

constexpr PageRow DNSRows[] = {
    {DNSSetupMenu::AutoSetup, RowKind::Select, &Strings::SID_AUTO_NETWORK_SETUP, OptionDatabase::OPTION_TYPE_AUTO_SETUP,
     nullptr},
    {DNSSetupMenu::PrimaryDNS, RowKind::Own, &Strings::SID_PRIMARY_DNS_ADDRESS, 0, nullptr},
    {DNSSetupMenu::SecondaryDNS, RowKind::Own, &Strings::SID_SECONDARY_DNS_ADDRESS, 0, nullptr},
};
static_assert(MenuSystem::RowsInPlace(DNSRows, DNSSetupMenu::RowCount), "each row stands where its name says");

constexpr PageRow MACAddressRows[] = {
    {MACAddressMenu::Wired, RowKind::Own, &Strings::SID_WIRED, 0, nullptr},
    {MACAddressMenu::Wireless, RowKind::Own, &Strings::SID_WIRELESS, 0, nullptr},
};

// The MAC address page's rows: value rows of the network pages' own class.
MenuSystem::SubMenuItem* MakeMacRow(const PageRow&)
{
    // Inside this namespace the name means the network pages' own row class, which hides the
    // arrows, not the one in MenuSystem.
    return Kit::New<SubMenuItemValue>();
}
static_assert(MenuSystem::RowsInPlace(MACAddressRows, MACAddressMenu::RowCount), "each row stands where its name says");

// The address pages' rows of their own: an address edited in place.
MenuSystem::SubMenuItem* MakeAddressRow(const PageRow&)
{
    return Kit::New<SubMenuItemNetworkAddress>();
}

}  // namespace

AdvancedNetworkSetupMenu::AdvancedNetworkSetupMenu()
{
    BuildRows(AdvancedRows);
    OnSetWinID(WinIDs::WIN_ID_NetworkSetupMenu);
    OnSetMenuLevel(BranchLevel);
    OnSetPrevState(MenuSystem::TargetClass("MenuSystem::NetworkSetupMenu"));
    SetCaption(Strings::SID_ADVANCED_NETWORK_SETUP);
}

// The types must be listed in the order of the table's address rows. The index is raised before
// use, which skips Auto Setup: on the DNS page DNS1Type goes to row 1 with Tag 3 and DNS2Type to
// row 2 with Tag 4. That Tag later selects the rule for loading and saving.
void AddressSetupMenu::BuildAddressRows(std::span<const PageRow> table, std::initializer_list<AddressType> types)
{
    BuildRows(table, MakeAddressRow);
    AutoSetupRow()->OnValueChanged = Kit::SlotOf(this, &AddressSetupMenu::RefreshGrayout);
    int32_t index = AutoSetup;
    for (AddressType type : types) {
        auto* row = RowAt<SubMenuItemNetworkAddress>(++index);
        row->OnSetTag(type);
        row->OnResetTimeout = Kit::SlotOf(static_cast<KeyRoutingForm*>(this), &KeyRoutingForm::ResetTimeout);
        row->OnValueSaved = Kit::SlotOf(this, &AddressSetupMenu::SaveAddress);
    }
    OnSetWinID(WinIDs::WIN_ID_NetworkSetupMenu);
    OnSetMenuLevel(PageLevel);
    OnSetPrevState(&AdvancedNetworkSetupMenu::ClassOf());
}

MenuSystem::SubMenuItemValueSelect* AddressSetupMenu::AutoSetupRow()
{
    return RowAt<MenuSystem::SubMenuItemValueSelect>(AutoSetup);
}

// Searches by Tag because the row position of a type differs between pages. Null means that this
// page has no such row, which the loops over all address types rely on to skip it.
SubMenuItemNetworkAddress* AddressSetupMenu::AddressRow(int32_t type)
{
    for (int32_t i = 1; i < OnGetItemsNum(); ++i)
        if (auto* row = Kit::Cast<SubMenuItemNetworkAddress>(GetCtrlAt(i)); row && row->OnGetTag() == type)
            return row;
    return nullptr;
}

void AddressSetupMenu::LoadAddresses()
{
    for (int32_t type = 0; type < AddressTypeCount; ++type)
        if (SubMenuItemNetworkAddress* row = AddressRow(type))
            row->OnSetAddress((Settings().*RuleOf(type)->Load)());
}

// The interface state has to be read first: the address properties used by LoadAddresses read that
// record and would otherwise show what it held before.
void AddressSetupMenu::LoadSettings()
{
    LoadCurrentIfConfig();
    ThirdMenu::LoadSettings();
    LoadAddresses();
    RefreshGrayout();
}

void AddressSetupMenu::RefreshGrayout(Kit::XObject*)
{
    // Reads the setting, not the row, so the same method serves both page loading and the Auto
    // Setup row's change signal.
    const bool automatic = Settings().OnGetAutoSetup() == AutoSetupOn;
    for (int32_t type = 0; type < AddressTypeCount; ++type)
        if (SubMenuItemNetworkAddress* row = AddressRow(type))
            row->OnSetIsDisabled(automatic);
}

AddressErrorInfo* AddressSetupMenu::ErrorBox()
{
    for (int32_t i = ChildCount() - 1; i >= 0; --i)
        if (auto* box = Kit::Cast<AddressErrorInfo>(ChildAt(i)))
            return box;
    return nullptr;
}

// Adds the error box to what the base class already excludes, so that it is not treated as a row.
bool AddressSetupMenu::IsExcluded(Core::View* view)
{
    return Kit::IsA(view, &AddressErrorInfo::ClassOf()) || ThirdMenu::IsExcluded(view);
}

void AddressSetupMenu::Refresh()
{
    ThirdMenu::Refresh();
    // The column layout places every control; the box keeps its place.
    if (AddressErrorInfo* box = ErrorBox()) {
        const Kit::Point size = box->OnGetSize();
        // Places the box again after the base layout. With its size of 270 by 60 and the origin
        // 115, 61 the bounds are 115, 61, 385, 121.
        box->OnSetBounds({ErrorOrigin.X, ErrorOrigin.Y, ErrorOrigin.X + size.X, ErrorOrigin.Y + size.Y});
    }
}

// A sender that is not an address row, or whose Tag has no rule, is ignored. An accepted address
// goes straight to the settings; a refused one is not stored, so the settings keep the previous
// value for the reload when the box closes.
void AddressSetupMenu::SaveAddress(Kit::XObject* sender)
{
    auto* row = Kit::Cast<SubMenuItemNetworkAddress>(sender);
    const AddressRule* rule = row ? RuleOf(row->OnGetTag()) : nullptr;
    if (!rule)
        return;
    const int32_t address = row->OnGetAddress();
    if (rule->Accepts(static_cast<uint32_t>(address))) {
        (Settings().*rule->Store)(address);
        return;
    }
    Kit::NoCollection holding;
    // Remembered before the box takes the focus, because DoCloseErrorInfo needs to know which row
    // to return to.
    ErrorItem = row;
    auto* box = Kit::New<AddressErrorInfo>();
    const Kit::Point size = box->OnGetSize();
    box->OnSetBounds({ErrorOrigin.X, ErrorOrigin.Y, ErrorOrigin.X + size.X, ErrorOrigin.Y + size.Y});
    box->OnSetCaption(OptionDatabase::TextOf(rule->Error));
    box->OnClose = Kit::SlotOf(this, &AddressSetupMenu::DoCloseErrorInfo);
    box->OnSetParent(this);
    box->Open();
    OnSetFocus(box);
}

void AddressSetupMenu::DoCloseErrorInfo(Kit::XObject* sender)
{
    auto* box = Kit::Cast<AddressErrorInfo>(sender);
    // Acts only on a box this page still owns; the checks come before any change to the focus or
    // the rows.
    if (!box || box->OnGetOwner() != this)
        return;
    Kit::NoCollection holding;
    box->Close();
    // The focus goes back to the refused row, or to Auto Setup if none is remembered.
    if (SubMenuItemNetworkAddress* row = ErrorItem)
        OnSetFocus(row);
    else
        OnSetFocus(AutoSetupRow());
    // Replaces the refused input in the rows with the stored addresses.
    LoadAddresses();
}

IPAddressSetupMenu::IPAddressSetupMenu()
{
    BuildAddressRows(IPAddressRows, {IPAddressType, SubnetMaskType, GatewayType});
    SetCaption(Strings::SID_IP_ADDRESS_SETUP);
}

DNSSetupMenu::DNSSetupMenu()
{
    BuildAddressRows(DNSRows, {DNS1Type, DNS2Type});
    SetCaption(Strings::SID_DNS_SETUP);
}

// Repeats the base page's sequence with one step added. The Auto Setup row is greyed here and not
// in RefreshGrayout, which also runs on the row's own change; switching it off therefore leaves
// the row enabled until the next LoadSettings.
void DNSSetupMenu::LoadSettings()
{
    LoadCurrentIfConfig();
    ThirdMenu::LoadSettings();
    LoadAddresses();
    AutoSetupRow()->OnSetIsDisabled(Settings().OnGetAutoSetup() == AutoSetupOff);
    RefreshGrayout();
}

MACAddressMenu::MACAddressMenu()
{
    BuildRows(MACAddressRows, MakeMacRow);
    for (Device device : {Wired, Wireless}) {
        SubMenuItemValue* row = Row(device);
        // The focused look uses the non-focused bitmap and the help offers only the way back,
        // since these rows just display a value.
        row->Focused_Bitmap = &Bitmaps::OptionButtonNonFocused;
        row->HelpString = OptionDatabase::TextOf(&Strings::SID_BACK);
        row->HelpMask = NonMenuSystem::HelpReturn;
        // Stays blank until Initialize reads the addresses.
        row->OnSetValueString(Kit::String());
    }
    OnSetWinID(WinIDs::WIN_ID_NetworkSetupMenu);
    OnSetMenuLevel(PageLevel);
    OnSetPrevState(&AdvancedNetworkSetupMenu::ClassOf());
    SetCaption(Strings::SID_MAC_ADDRESS);
}

SubMenuItemValue* MACAddressMenu::Row(int32_t device)
{
    return RowAt<SubMenuItemValue>(device);
}

void MACAddressMenu::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    ThirdMenu::Initialize(parameter);
    RuziRiv::NetworkSetup* setup = Settings().NetworkSetup;
    // The enum value serves both as the row index and as the device number passed to
    // LAN_GetMacAddr, so the two must stay in step.
    for (Device device : {Wired, Wireless})
        Row(device)->OnSetValueString(setup->LAN_GetMacAddr(device));
}

}  // namespace Network
