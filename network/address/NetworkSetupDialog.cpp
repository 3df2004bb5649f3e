/*
 * Lets the user choose between automatic addressing and five hand-set addresses, with the settings
 * object as the single store. Initialize fills the controls from it, and each change is written
 * back at once, so the OK button has nothing left to save. An address button opens the entry
 * dialog, which reports back through SaveAddress; there the rule for the address type decides
 * between storing and an error box. The type travels as the button's Tag, then as the entry
 * dialog's AddressType, and selects both rule and button.
 */
#include "network/address/NetworkSetupDialog.h"

#include "core/subsystem/State.h"
#include "facade/optiondb/OptionDataClass.h"
#include "facade/ruziriv/Settings.h"
#include "kit/core/Event.h"
#include "kit/core/KeyCodes.h"
#include "network/address/Address.h"
#include "network/address/IPConfigDialog.h"
#include "resources/bitmaps/Bitmaps.h"
#include "resources/colors/Colors.h"
#include "resources/fonts/Fonts.h"
#include "resources/strings/Strings.h"

namespace Network {

namespace {

using OptionDatabase::TextOf;

constexpr int32_t ButtonLeft = 236;
constexpr int32_t ButtonRight = 416;
constexpr int32_t ButtonHeight = 27;
// Indexed by address type, so the order must match the type constants. Tops are 35 apart and
// buttons 27 high, leaving 8 pixels between them.
constexpr int32_t ButtonTops[AddressTypeCount] = {86, 121, 156, 191, 226};

// The labels keep the left edges and rows of the layout but reach to the
// buttons, so that the French and Spanish texts fit.
constexpr int32_t LabelRight = 230;

}  // namespace

IPAddressButton::IPAddressButton()
{
    OnSetBounds({0, 0, 180, 27});
    Nonfocused_Bitmap = &Bitmaps::TimeZoneListButtonNonfocus;
    Default_Bitmap = &Bitmaps::TimeZoneListButtonNonfocus;
    Disabled_Bitmap = &Bitmaps::TimeZoneListButtonNonfocus;
    Focused_Bitmap = &Bitmaps::TimeZoneListButtonFocus;
    // Matches the initial fields: an Address of -1 has all 32 bits set, which is four octets of
    // 255.
    OnSetText("255.255.255.255");
}

int32_t IPAddressButton::OnGetAddress()
{
    // Address is left as it is; only OnSetAddress changes it, together with Octets and the text.
    return static_cast<int32_t>(JoinOctets(Octets));
}

void IPAddressButton::OnSetAddress(int32_t address)
{
    Address = address;
    SplitOctets(static_cast<uint32_t>(address), Octets);
    OnSetText(DottedAddress(static_cast<uint32_t>(address)));
}

NetworkSetupDialog::NetworkSetupDialog()
{
    OnSetCaption(TextOf(&Strings::SID_NETWORK_SETUP));
    OnSetFrameWidth(0);
    OnSetBounds({0, 0, 520, 390});
    IsShortcut = true;

    DHCPCheckBox->OnSetBounds({26, 46, 436, 73});
    DHCPCheckBox->OnSetText(TextOf(&Strings::DHCP));
    DHCPCheckBox->OnActivate = Kit::SlotOf(this, &NetworkSetupDialog::SetDHCP);
    Add(DHCPCheckBox);

    for (int32_t type = 0; type < AddressTypeCount; ++type) {
        IPAddressButton* button = AddressButton(type);
        const int32_t top = ButtonTops[type];
        button->OnSetBounds({ButtonLeft, top, ButtonRight, top + ButtonHeight});
        button->OnSetTag(type);
        // DoActivate opens whatever class is set here, and does nothing for a button without one.
        button->OnSetNextState(&IPConfigDialog::ClassOf());
        button->OnActivate = Kit::SlotOf(this, &NetworkSetupDialog::DoActivate);
        Add(button);
    }

    struct Label {
        Views::Text* View;
        Kit::Rect Bounds;
        const Resources::StringConstant* Text;
    };
    // Four labels serve five buttons: the DNS label stands beside the first DNS button, and the
    // second has none of its own.
    const Label labels[] = {
        {IPLabel, {26, 88, LabelRight, 110}, &Strings::IPAddress},
        {MaskLabel, {26, 124, LabelRight, 146}, &Strings::SubnetMask},
        {GatewayLabel, {26, 160, LabelRight, 182}, &Strings::DefaultGateway},
        {DNSLabel, {26, 196, LabelRight, 218}, &Strings::DNSServer},
    };
    for (const Label& label : labels) {
        label.View->OnSetBounds(label.Bounds);
        label.View->OnSetFont(Fonts::SmallFont);
        label.View->OnSetColor(Colors::StandardTextColor);
        label.View->OnSetAlignH(Views::AlignLeft);
        label.View->OnSetAlignV(Views::AlignMiddle);
        label.View->OnSetString(TextOf(label.Text));
        Add(label.View);
    }

    OkButton->OnSetBounds({306, 270, 416, 297});
    OkButton->OnSetText(TextOf(&Strings::SID_OK));
    OkButton->Nonfocused_Bitmap = &Bitmaps::DialogButtonNonfocus;
    OkButton->Default_Bitmap = &Bitmaps::DialogButtonNonfocus;
    OkButton->Focused_Bitmap = &Bitmaps::DialogButtonFocus;
    OkButton->OnActivate = Kit::SlotOf(this, &NetworkSetupDialog::OkSlot);
    Add(OkButton);

    OnSetFocus(DHCPCheckBox);
}

// Gives null for an unknown type. DoCloseErrorInfo counts on this, as RefusedType_ starts at -1.
IPAddressButton* NetworkSetupDialog::AddressButton(int32_t type)
{
    switch (type) {
    case IPAddressType:
        return IPButton;
    case SubnetMaskType:
        return MaskButton;
    case GatewayType:
        return GatewayButton;
    case DNS1Type:
        return DNS1Button;
    case DNS2Type:
        return DNS2Button;
    default:
        return nullptr;
    }
}

void NetworkSetupDialog::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    ZornWidgetClass::Initialize(parameter);
    // Has to precede the reads below, which take their values from the settings object and would
    // otherwise show what it held before.
    LoadCurrentIfConfig();
    // Only the value 1 means automatic; RefreshGrayout makes the same test, so check box and
    // buttons agree.
    DHCPCheckBox->OnSetIsChecked(MainApp::Settings().OnGetAutoSetup() == 1);
    for (int32_t type = 0; type < AddressTypeCount; ++type)
        LoadAddress(type);
    RefreshGrayout();
}

void NetworkSetupDialog::LoadAddress(int32_t type)
{
    // The rule holds a pointer to the settings getter of this type. It is used without a null
    // check, so callers must pass a type that has a rule.
    const AddressRule* rule = RuleOf(type);
    AddressButton(type)->OnSetAddress((MainApp::Settings().*rule->Load)());
}

void NetworkSetupDialog::RefreshGrayout()
{
    // Reads the setting rather than the check box, so the setting must be stored before this is
    // called.
    const bool automatic = MainApp::Settings().OnGetAutoSetup() == 1;
    for (int32_t type = 0; type < AddressTypeCount; ++type) {
        IPAddressButton* button = AddressButton(type);
        button->OnSetIsDisabled(automatic);
        button->OnSetEnabled(!automatic);
    }
}

void NetworkSetupDialog::SetDHCP(Kit::XObject*)
{
    // Stored first, because RefreshGrayout reads the setting back.
    MainApp::Settings().OnSetAutoSetup(DHCPCheckBox->OnGetIsChecked() ? 1 : 0);
    RefreshGrayout();
}

void NetworkSetupDialog::OkSlot(Kit::XObject*)
{
    EnterPrevState();
}

void NetworkSetupDialog::DoActivate(Kit::XObject* sender)
{
    auto* button = Kit::Cast<IPAddressButton>(sender);
    NonMenuSystem::NonMenuSystem* owner = OnGetNonMenuSystem();
    if (!button || !button->OnGetNextState() || !owner)
        return;
    Kit::NoCollection holding;
    auto* state = Kit::New<SubSystem::State>(button->OnGetNextState());
    state->PrevState = &GetClass();
    // The entry dialog exists only once ChangeState has returned it, so its address, type and slot
    // are set afterwards. If another kind of object or null comes back, nothing is connected.
    if (auto* entry = Kit::Cast<IPConfigDialog>(owner->ChangeState(state))) {
        entry->OnSetAddress(button->OnGetAddress());
        entry->AddressType = button->OnGetTag();
        entry->OnValueSaved = Kit::SlotOf(this, &NetworkSetupDialog::SaveAddress);
    }
}

void NetworkSetupDialog::SaveAddress(Kit::XObject* sender)
{
    auto* entry = Kit::Cast<IPConfigDialog>(sender);
    if (!entry)
        return;
    Kit::NoCollection holding;
    const int32_t address = entry->OnGetAddress();
    // A type without a rule stores nothing and reports nothing; the entry dialog still closes.
    const AddressRule* rule = RuleOf(entry->AddressType);
    const Resources::StringConstant* error = nullptr;
    if (rule) {
        // On acceptance the button and the setting change together. On refusal neither is touched,
        // so both keep the earlier address.
        if (rule->Accepts(static_cast<uint32_t>(address))) {
            AddressButton(entry->AddressType)->OnSetAddress(address);
            (MainApp::Settings().*rule->Store)(address);
        } else {
            error = rule->Error;
        }
    }
    // Closed whether the address was accepted or not, and before an error box opens.
    entry->Close();
    if (!error)
        return;
    auto* box = Kit::New<AddressErrorInfo>();
    const Kit::Point size = box->OnGetSize();
    // The box keeps its own size and is only moved: a size of 300 by 100 would give {115, 61, 415,
    // 161}.
    box->OnSetBounds({ErrorOrigin.X, ErrorOrigin.Y, ErrorOrigin.X + size.X, ErrorOrigin.Y + size.Y});
    box->OnSetCaption(TextOf(error));
    box->OnClose = Kit::SlotOf(this, &NetworkSetupDialog::DoCloseErrorInfo);
    // Kept in the dialog because DoCloseErrorInfo receives the error box as its sender, and that
    // does not carry the address type.
    RefusedType_ = entry->AddressType;
    box->OnSetParent(this);
    box->Open();
    OnSetFocus(box);
}

void NetworkSetupDialog::DoCloseErrorInfo(Kit::XObject* sender)
{
    auto* box = Kit::Cast<AddressErrorInfo>(sender);
    // Ignores a sender that is not an error box or that belongs to another owner.
    if (!box || box->OnGetOwner() != this)
        return;
    Kit::NoCollection holding;
    box->Close();
    for (int32_t type : {IPAddressType, SubnetMaskType, GatewayType})
        LoadAddress(type);
    // The focus goes back where the box took it from: the edited address.
    if (IPAddressButton* edited = AddressButton(RefusedType_); edited && edited->OnGetEnabled())
        OnSetFocus(edited);
}

Kit::XObject* NetworkSetupDialog::HandleKeyDown(Core::KeyEvent& key)
{
    // Only up and down are handled here; they restart the time-out themselves, and other keys are
    // left to the base class.
    if (key.Code != Core::KEY_UP && key.Code != Core::KEY_DOWN)
        return ZornWidgetClass::HandleKeyDown(key);
    if (key.Code == Core::KEY_UP) {
        if (!SelectPrev())
            SelectLast();
    } else if (!SelectNext()) {
        SelectFirst();
    }
    ResetTimeout();
    return this;
}

}  // namespace Network
