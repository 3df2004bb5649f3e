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
constexpr int32_t WiredDevice = 0;
constexpr int32_t WirelessDevice = 1;

using MainApp::Settings;

}  // namespace

AdvancedNetworkSetupMenu::AdvancedNetworkSetupMenu()
{
    AddRow(Kit::New<MenuSystem::SubMenuItem>(), Strings::SID_IP_ADDRESS_SETUP, 0, &IPAddressSetupMenu::ClassOf());
    AddRow(Kit::New<MenuSystem::SubMenuItem>(), Strings::SID_DNS_SETUP, 0, &DNSSetupMenu::ClassOf());
    AddRow(Kit::New<MenuSystem::SubMenuItem>(), Strings::SID_MAC_ADDRESS, 0, &MACAddressMenu::ClassOf());
    OnSetFocus(GetCtrlAt(0));
    OnSetItemsNum(3);
    OnSetWinID(WinIDs::WIN_ID_NetworkSetupMenu);
    OnSetMenuLevel(BranchLevel);
    OnSetPrevState(MenuSystem::TargetClass("MenuSystem::NetworkSetupMenu"));
    SetCaption(Strings::SID_ADVANCED_NETWORK_SETUP);
}

void AddressSetupMenu::BuildRows(std::initializer_list<std::pair<const Resources::StringConstant*, int32_t>> rows)
{
    auto* autoSetup = AddRow(Kit::New<MenuSystem::SubMenuItemValueSelect>(), Strings::SID_AUTO_NETWORK_SETUP,
                             OptionDatabase::OPTION_TYPE_AUTO_SETUP);
    autoSetup->OnValueChanged = Kit::SlotOf(this, &AddressSetupMenu::RefreshGrayout);
    for (const auto& [caption, type] : rows) {
        auto* row = AddRow(Kit::New<SubMenuItemNetworkAddress>(), *caption);
        row->OnSetTag(type);
        row->OnResetTimeout = Kit::SlotOf(static_cast<KeyRoutingForm*>(this), &KeyRoutingForm::ResetTimeout);
        row->OnValueSaved = Kit::SlotOf(this, &AddressSetupMenu::SaveAddress);
    }
    OnSetFocus(autoSetup);
    OnSetItemsNum(static_cast<int32_t>(rows.size()) + 1);
    OnSetWinID(WinIDs::WIN_ID_NetworkSetupMenu);
    OnSetMenuLevel(PageLevel);
    OnSetPrevState(&AdvancedNetworkSetupMenu::ClassOf());
}

MenuSystem::SubMenuItemValueSelect* AddressSetupMenu::AutoSetupRow()
{
    return Kit::Cast<MenuSystem::SubMenuItemValueSelect>(GetCtrlAt(0));
}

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

void AddressSetupMenu::LoadSettings()
{
    LoadCurrentIfConfig();
    ThirdMenu::LoadSettings();
    LoadAddresses();
    RefreshGrayout();
}

void AddressSetupMenu::RefreshGrayout(Kit::XObject*)
{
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
        box->OnSetBounds({ErrorOrigin.X, ErrorOrigin.Y, ErrorOrigin.X + size.X, ErrorOrigin.Y + size.Y});
    }
}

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
    if (!box || box->OnGetOwner() != this)
        return;
    Kit::NoCollection holding;
    box->Close();
    if (SubMenuItemNetworkAddress* row = ErrorItem)
        OnSetFocus(row);
    else
        OnSetFocus(AutoSetupRow());
    LoadAddresses();
}

IPAddressSetupMenu::IPAddressSetupMenu()
{
    BuildRows({{&Strings::SID_IP_ADDRESS, IPAddressType},
               {&Strings::SID_SUBNET_MASK, SubnetMaskType},
               {&Strings::SID_DEFAULT_GATEWAY, GatewayType}});
    SetCaption(Strings::SID_IP_ADDRESS_SETUP);
}

DNSSetupMenu::DNSSetupMenu()
{
    BuildRows({{&Strings::SID_PRIMARY_DNS_ADDRESS, DNS1Type}, {&Strings::SID_SECONDARY_DNS_ADDRESS, DNS2Type}});
    SetCaption(Strings::SID_DNS_SETUP);
}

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
    for (const Resources::StringConstant* caption : {&Strings::SID_WIRED, &Strings::SID_WIRELESS}) {
        auto* row = AddRow(Kit::New<SubMenuItemValue>(), *caption);
        row->Focused_Bitmap = &Bitmaps::OptionButtonNonFocused;
        row->HelpString = OptionDatabase::TextOf(&Strings::SID_BACK);
        row->HelpMask = NonMenuSystem::HelpReturn;
        row->OnSetValueString(Kit::String());
    }
    OnSetFocus(GetCtrlAt(0));
    OnSetItemsNum(2);
    OnSetWinID(WinIDs::WIN_ID_NetworkSetupMenu);
    OnSetMenuLevel(PageLevel);
    OnSetPrevState(&AdvancedNetworkSetupMenu::ClassOf());
    SetCaption(Strings::SID_MAC_ADDRESS);
}

SubMenuItemValue* MACAddressMenu::Row(int32_t device)
{
    return Kit::Cast<SubMenuItemValue>(GetCtrlAt(device));
}

void MACAddressMenu::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    ThirdMenu::Initialize(parameter);
    RuziRiv::NetworkSetup* setup = Settings().NetworkSetup;
    Row(WiredDevice)->OnSetValueString(setup->LAN_GetMacAddr(WiredDevice));
    Row(WirelessDevice)->OnSetValueString(setup->LAN_GetMacAddr(WirelessDevice));
}

}  // namespace Network
