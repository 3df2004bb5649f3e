/*
 * Fills a read-only page from one reading of the wireless link and one of the wireless interface.
 * The constructor builds the rows from a table in the order of the Row enum and links the two
 * security rows to member values through RefValue. Initialize blanks the rows and fills them: link
 * data first, then the security method, which has to be split into its two values before
 * LoadOptionItem can turn them into texts, and the addresses last. From then on HandleEvent
 * scrolls, opens the access-point list or writes a new speed.
 */
#include "network/menus/WirelessInformationMenu.h"

#include "core/events/MiddlewareEvents.h"
#include "core/structures/MessageIds.h"
#include "core/structures/WLAN_Info.h"
#include "core/subsystem/State.h"
#include "facade/optiondb/OptionCourier.h"
#include "facade/optiondb/OptionDataClass.h"
#include "facade/optiondb/RuziRivOptionDatabase.h"
#include "facade/optionids/OptionTypes.h"
#include "facade/ruziriv/Concerns.h"
#include "facade/ruziriv/HelpTexts.h"
#include "facade/ruziriv/NetworkSetup.h"
#include "facade/ruziriv/UserRefInt.h"
#include "kit/core/Event.h"
#include "kit/core/KeyCodes.h"
#include "menus/system/MenuSystem.h"
#include "network/address/Address.h"
#include "network/setup/AssistedSetup_ApList.h"
#include "nonmenu/system/NonMenuConstants.h"
#include "resources/strings/Strings.h"
#include "resources/winids/WinIDs.h"

namespace Network {

namespace {

using OptionDatabase::TextOf;

constexpr int32_t WirelessDevice = 1;
// Link states are compared with both constants: a state that is neither up nor down shows as
// disconnected and also leaves the name and security rows empty.
constexpr uint8_t LinkUp = 1;
constexpr uint8_t LinkDown = 0;

using MenuSystem::PageRow;
using MenuSystem::RowKind;

// The rows in order; the TV MAC row's caption gets "TV " in front.
constexpr PageRow InformationRows[] = {
    {WirelessInformationMenu::Status, RowKind::Own, &Strings::SID_STATUS, 0, nullptr},
    {WirelessInformationMenu::Signal, RowKind::Own, &Strings::SID_SIGNAL, 0, nullptr},
    {WirelessInformationMenu::Speed, RowKind::Own, &Strings::SID_SPEED, 0, nullptr},
    {WirelessInformationMenu::Mode, RowKind::Own, &Strings::SID_MODE, 0, nullptr},
    {WirelessInformationMenu::Channel, RowKind::Own, &Strings::SID_CHANNEL, 0, nullptr},
    {WirelessInformationMenu::NetworkName, RowKind::Own, &Strings::SID_NETWORK_NAME, 0, nullptr},
    {WirelessInformationMenu::Authentication, RowKind::Own, &Strings::SID_AUTHENTICATION,
     OptionDatabase::OPTION_TYPE_AUTHENTICATION, nullptr},
    {WirelessInformationMenu::Encryption, RowKind::Own, &Strings::SID_ENCRYPTION,
     OptionDatabase::OPTION_TYPE_ENCRYPTION, nullptr},
    {WirelessInformationMenu::SecurityKey, RowKind::Own, &Strings::SID_SECURITY_KEY, 0, nullptr},
    {WirelessInformationMenu::APMacAddress, RowKind::Own, &Strings::SID_AP_MAC_ADDRESS, 0, nullptr},
    {WirelessInformationMenu::TVMacAddress, RowKind::Own, &Strings::SID_MAC_ADDRESS, 0, nullptr},
    {WirelessInformationMenu::DHCP, RowKind::Own, &Strings::SID_DHCP, 0, nullptr},
    {WirelessInformationMenu::IPAddress, RowKind::Own, &Strings::SID_IP_ADDRESS, 0, nullptr},
    {WirelessInformationMenu::SubnetMask, RowKind::Own, &Strings::SID_SUBNET_MASK, 0, nullptr},
    {WirelessInformationMenu::DefaultGateway, RowKind::Own, &Strings::SID_DEFAULT_GATEWAY, 0, nullptr},
    {WirelessInformationMenu::DNS, RowKind::Own, &Strings::SID_DNS, 0, nullptr},
};
// RowAt uses the enum value as the row's index, so the table and the enum must keep the same
// order; a row moved in just one of them stops the build here.
static_assert(MenuSystem::RowsInPlace(InformationRows, WirelessInformationMenu::RowCount),
              "each row stands where its name says");

// By signal level 0 to 4.
constexpr const Resources::StringConstant* SignalTexts[] = {
    &Strings::SID_WEAK, &Strings::SID_WEAK, &Strings::SID_MEDIUM_U, &Strings::SID_MEDIUM_U, &Strings::SID_STRONG,
};

// By the mode bits: 1 a, 2 b, 4 g, 8 n.
constexpr const Resources::StringConstant* ModeTexts[] = {
    &Strings::SID_NONE,       &Strings::SID_WIFI_11A,     &Strings::SID_WIFI_11B,     &Strings::SID_WIFI_11A_B,
    &Strings::SID_WIFI_11G,   &Strings::SID_WIFI_11A_G,   &Strings::SID_WIFI_11B_G,   &Strings::SID_WIFI_11A_B_G,
    &Strings::SID_WIFI_11N,   &Strings::SID_WIFI_11A_N,   &Strings::SID_UNSUPPORTED,  &Strings::SID_UNSUPPORTED,
    &Strings::SID_WIFI_11G_N, &Strings::SID_WIFI_11A_G_N, &Strings::SID_WIFI_11B_G_N, &Strings::SID_WIFI_11A_B_G_N,
};

// The security methods 0 to 6 as the authentication and encryption options'
// values; the last row is "Unsupported" in both.
constexpr int32_t SecurityAuthentication[] = {0, 0, 1, 1, 2, 2, 3};
// Read together with the table above, one column per method: method 3 gives authentication 1 and
// encryption 2, method 4 gives 2 and 3.
constexpr int32_t SecurityEncryption[] = {0, 1, 3, 2, 3, 2, 4};
// Must equal the length of both tables, since the last index, 6, is also the fallback for methods
// outside them.
constexpr int32_t SecurityRows = 7;

// The page's rows: value rows of the network pages' own class.
MenuSystem::SubMenuItem* MakeInformationRow(const PageRow&)
{
    // The table entry is not needed because the rows share one class, the class that RowAt casts
    // to.
    return Kit::New<SubMenuItemValue>();
}

// A fixed text, so the number of stars says nothing about the length of the real key.
constexpr const char* HiddenKey = "*********";

Kit::String TvMacCaption()
{
    return Kit::String("TV ") + TextOf(&Strings::SID_MAC_ADDRESS);
}

}  // namespace

// The rows must exist before anything else here, as the later steps reach them through RowAt. The
// table can hold only a plain string constant as a caption, so the composed TV MAC caption is set
// afterwards.
WirelessInformationMenu::WirelessInformationMenu()
{
    BuildRows(InformationRows, MakeInformationRow);
    // The rows take the focus only as the page opens on its remembered row.
    OnSetFocus(nullptr);
    for (int32_t row = 0; row < RowCount; ++row)
        RowAt(static_cast<Row>(row))->OnSetValueString(Kit::String());
    RowAt(TVMacAddress)->OnSetText(TvMacCaption());
    // Through these links LoadOptionItem reads AuthenticationValue and EncryptionValue at the
    // moment it runs, so OnSetSecurityMethod has to come first.
    RowAt(Authentication)->RefValue =
        Kit::LinkTo(this, &WirelessInformationMenu::OnGetAuthentication, &WirelessInformationMenu::OnSetAuthentication);
    RowAt(Encryption)->RefValue =
        Kit::LinkTo(this, &WirelessInformationMenu::OnGetEncryption, &WirelessInformationMenu::OnSetEncryption);
    OnSetWinID(WinIDs::WIN_ID_NetworkSetupMenu);
    OnSetNextState(&WirelessInformation_ApList::ClassOf());
    OnSetPixelPerLine({0, LinePixels});
    SetCaption(Strings::SID_WIRELESS_INFORMATION);
}

SubMenuItemValue* WirelessInformationMenu::RowAt(Row row)
{
    return ThirdMenu::RowAt<SubMenuItemValue>(row);
}

void WirelessInformationMenu::ReInit()
{
    // The base goes first so that the composed caption, set after it, is the one that stays.
    ThirdMenu::ReInit();
    if (SubMenuItemValue* row = RowAt(TVMacAddress))
        row->OnSetText(TvMacCaption());
}

void WirelessInformationMenu::ShowValue(Row row, const Kit::String& text)
{
    RowAt(row)->OnSetValueString(text);
}

// Both sources of a speed end here, each already converted to whole megabits by its caller.
void WirelessInformationMenu::ShowSpeed(int32_t megabits)
{
    ShowValue(Speed, Kit::String::FromInt(megabits) + " " + TextOf(&Strings::SID_MBPS));
}

void WirelessInformationMenu::OnSetSecurityMethod(int8_t method)
{
    SecurityMethod = method;
    // Negative methods and those from 7 up use row 6: method 9, for example, gives authentication
    // 3 and encryption 4, while SecurityMethod itself keeps the 9.
    const int32_t row = method >= 0 && method < SecurityRows ? method : SecurityRows - 1;
    AuthenticationValue = SecurityAuthentication[row];
    EncryptionValue = SecurityEncryption[row];
}

// The option record does the translation from value to text. The order counts: the value goes in
// before Val2Id derives the id from it, and GetData runs before the courier's text is read. If
// there is no record for the type, or its courier is of another class, the row keeps the text it
// had.
void WirelessInformationMenu::LoadOptionItem(SubMenuItemValue* row)
{
    if (!row)
        return;
    if (row->OptionType != 0) {
        if (OptionDatabase::OptionDataClass* record = MainApp::OptionDB.Get()->GetOptionData(row->OptionType)) {
            record->Initialize();
            if (row->RefValue)
                record->Value = row->RefValue.Get();
            record->Val2Id();
            record->GetData();
            if (auto* courier = Kit::Cast<OptionDatabase::OptionCourier>(record->Courier.Get()))
                row->OnSetValueString(courier->Text);
        }
    }
    // Set for a row without an option type as well, so that its time-out restarts go to this form.
    row->OnResetTimeout = Kit::SlotOf(static_cast<KeyRoutingForm*>(this), &KeyRoutingForm::ResetTimeout);
}

void WirelessInformationMenu::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    ThirdMenu::Initialize(parameter);
    OnSetFocus(nullptr);
    if (MenuSystem::MenuSystem* menus = Menus())
        menus->UpdateHelp(NonMenuSystem::HelpRed | NonMenuSystem::HelpReturn,
                          RuziRiv::HelpLabels(Strings::SID_AP_SCAN, Strings::SID_BACK));
    // Rows that are skipped below, such as the signal on a lost link, must not keep a text from an
    // earlier opening.
    for (int32_t row = 0; row < RowCount; ++row)
        ShowValue(static_cast<Row>(row), Kit::String());

    RuziRiv::NetworkSetup* setup = MainApp::NetworkSetup();
    Kit::Pin<Structures::WLAN_Info> link = setup->WLAN_GetStatus();
    const bool connected = link->State == LinkUp;
    if (connected) {
        ShowValue(Status, TextOf(&Strings::SID_CONNECTED));
        // The level is capped at 4, the last index of SignalTexts, so a level of 7 still reads as
        // strong.
        ShowValue(Signal, TextOf(SignalTexts[link->SignalLevel > 4 ? 4 : link->SignalLevel]));
        // The field counts half megabits here: 108 is shown as 54.
        ShowSpeed(link->Signal / 2);
        // The four mode bits give indexes 0 to 15: 4 + 8 = 12 is g and n. A larger value falls
        // back to index 0, "none".
        ShowValue(Mode, TextOf(ModeTexts[link->Mode > 15 ? 0 : link->Mode]));
        ShowValue(Channel, Kit::String::FromInt(link->Channel));
        ShowValue(APMacAddress, link->BSSID);
    } else {
        ShowValue(Status, TextOf(&Strings::SID_DISCONNECTED));
    }
    // A link that is down still has its name and security shown; signal, speed, mode, channel and
    // access-point address need a link that is up.
    if (link->State == LinkUp || link->State == LinkDown) {
        ShowValue(NetworkName, link->SSID);
        OnSetSecurityMethod(link->Security);
        LoadOptionItem(RowAt(Authentication));
        LoadOptionItem(RowAt(Encryption));
        ShowValue(SecurityKey, HiddenKey);
    }

    ShowValue(TVMacAddress, setup->LAN_GetMacAddr(WirelessDevice));
    Kit::Pin<Structures::IF_Configuration> config = setup->LAN_GetIfState(WirelessDevice);
    // Any mode other than 0 counts as automatic addressing.
    const bool automatic = config->Mode != 0;
    ShowValue(DHCP, TextOf(automatic ? &Strings::SID_ENABLED : &Strings::SID_DISABLED));
    // Fixed addresses are shown even without a link. With automatic addressing and no link the
    // four rows stay blank, so that addresses are not shown as if in use.
    if (connected || !automatic) {
        ShowValue(IPAddress, DottedAddress(JoinOctets(config->IPAddress)));
        ShowValue(SubnetMask, DottedAddress(JoinOctets(config->SubnetMask)));
        ShowValue(DefaultGateway, DottedAddress(JoinOctets(config->Gateway)));
        ShowValue(DNS, DottedAddress(JoinOctets(config->DNS1)));
    }
}

Kit::XObject* WirelessInformationMenu::HandleEvent(Core::Event* event)
{
    // Tested before the keys because it is not a key event. The result is divided by 1024 and
    // rounded down: 55000 shows as 53.
    if (auto* result = Kit::Cast<Events::NetworkTestResultsEvent>(event)) {
        ShowSpeed(result->Result0 / 1024);
        return this;
    }
    auto* key = Kit::Cast<Core::KeyEvent>(event);
    // Key releases and events of other kinds go to the base; only presses are handled below.
    if (!key || !key->Down)
        return ThirdMenu::HandleEvent(event);
    switch (key->Code) {
    case Core::KEY_DOWN:
        ScrollLines(0, 1);
        RefreshArrow();
        break;
    case Core::KEY_UP:
        ScrollLines(0, -1);
        // The arrow depends on the scroll position, so it is refreshed after the move.
        RefreshArrow();
        break;
    case Core::KEY_FUNC1:
        EnterNextState();
        break;
    default:
        return ThirdMenu::HandleEvent(event);
    }
    ResetTimeout();
    return this;
}

// Without a next state or a menu system nothing happens and the page stays open. The menu system
// is fetched before Close, so the change of state does not depend on what the closed page can
// still look up.
void WirelessInformationMenu::EnterNextState()
{
    MenuSystem::MenuSystem* menus = Menus();
    if (!OnGetNextState() || !menus)
        return;
    // Covers the stretch in which the new state is held only by a raw local pointer, until
    // ChangeState receives it.
    Kit::NoCollection holding;
    auto* state = Kit::New<SubSystem::State>(OnGetNextState());
    // Names this page as the one to go back to from the list.
    state->PrevState = &GetClass();
    state->Data = Kit::New<RuziRiv::UserRefInt>(0, Constants::MSG_FROM_MENUSYSTEM);
    Close();
    menus->ChangeState(state);
}

}  // namespace Network
