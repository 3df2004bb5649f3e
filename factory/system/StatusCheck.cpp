/*
 * Builds a page of label and value texts from one table, fills the values from the settings object
 * and can print them to the serial port. The table, the Values array and the report are all
 * indexed by the Row enum, which ties them together. The page keeps no data besides the displayed
 * texts: PrintStatusResults reads them back from the views. Initialize therefore has to run before
 * the report, or the constructed texts are what gets printed.
 */
#include "factory/system/StatusCheck.h"

#include "core/structures/WLAN_Info.h"
#include "facade/optiondb/OptionDataClass.h"
#include "facade/ruziriv/QueryRecords.h"
#include "facade/ruziriv/Settings.h"
#include "factory/system/FactoryWindows.h"
#include "kit/core/KeyCodes.h"
#include "kit/views/Align.h"
#include "kit/views/MultilineText.h"
#include "resources/colors/Colors.h"
#include "resources/fonts/Fonts.h"
#include "resources/strings/Strings.h"
#include "resources/winids/WinIDs.h"

#include <string>

namespace FactorySystem {

namespace {

constexpr int32_t TimeOutMs = 120000;
constexpr int32_t RowHeight = 24;

// A row: its label and where it stands, its value as constructed and where
// that stands (right edges are ours: the page's columns end at 400 and 750).
struct RowText {
    // Null for AdcPc, which shares the "A/D Adjust" label of the row before it; its LabelBounds
    // are then unused.
    const char* Label;
    Kit::Rect LabelBounds;
    const char* Initial;
    Kit::Rect ValueBounds;
};

// Entry n belongs to the enum value n, so a new row goes to the same place in both. A row added to
// the enum alone still compiles, but the last entry is then zero-filled and its Initial is null.
// Values in the header also lists one Ref bound to the page for each row.
constexpr RowText Rows[StatusCheck::RowCount] = {
    {"TV Model", {41, 50, 225, 74}, "37KB215E", {230, 52, 400, 76}},
    {"TV Model ID", {40, 78, 225, 102}, "0x00", {230, 80, 400, 104}},
    {"MainSW Version", {40, 110, 225, 134}, "beta 0.0.0.0 Nov 19 2010 - 16:26", {230, 103, 400, 150}},
    {"Sub MicroSW Version", {40, 140, 225, 164}, "00", {230, 140, 400, 164}},
    {"Global Data Version", {40, 170, 225, 194}, "---------", {230, 170, 400, 194}},
    {"Panel Vender", {40, 200, 225, 224}, "SAM", {230, 200, 400, 224}},
    {"POT ", {40, 230, 225, 254}, "00000000", {230, 230, 400, 254}},
    {"A/D Adjust", {410, 50, 560, 74}, "OK", {564, 80, 634, 104}},
    {nullptr, {}, "OK", {644, 80, 750, 104}},
    {"Default Photo View JPEG", {410, 110, 615, 134}, "xxx.jpg", {620, 110, 750, 134}},
    {"Mac Address", {410, 140, 567, 164}, "xx:xx:xx:xx:xx:xx", {572, 140, 750, 164}},
    {"DHCP", {410, 170, 595, 194}, "Enabled", {600, 170, 750, 194}},
    {"IP Address ", {410, 201, 595, 225}, "xxx.xxx.xxx.xxx", {600, 201, 750, 225}},
    {"Subnet Mask ", {410, 230, 595, 254}, "xxx.xxx.xxx.xxx", {600, 230, 750, 254}},
    {"Factory Test Status", {39, 280, 225, 304}, "00000000000000000000", {230, 280, 750, 304}},
    {"Netflix ESN", {39, 310, 225, 334}, "VEMBA-KOBFxx-xx-xxxxxxxxxxx", {230, 310, 750, 334}},
    {"Widevine DeviceID", {39, 340, 225, 364}, "KOBFxxxxxxxxxxxxxxxxxx", {230, 340, 750, 364}},
    {"3D EEPROM", {39, 370, 225, 394}, "0 0 0", {230, 370, 750, 394}},
};

// The column heads of the calibration results.
constexpr Kit::Rect ComponentHead {570, 50, 635, 74};
constexpr Kit::Rect PcHead {640, 50, 750, 74};

Kit::String Language(const Resources::StringConstant& text)
{
    return OptionDatabase::TextOf(&text);
}

}  // namespace

StatusCheck::StatusCheck()
{
    OnSetBounds({0, 0, 760, 435});
    WidgetOrigin = {100, 40};
    OnSetWinID(WinIDs::WIN_ID_StatusCheck);
    OnSetLayer(FactoryTopLayer);
    OnSetTimeOutValue(TimeOutMs);
    // The slot is bound through the base class because DismissSlot is a member of WidgetClass;
    // when the time-out fires, the page closes.
    OnTimeOut = Kit::SlotOf(static_cast<WidgetClass*>(this), &WidgetClass::DismissSlot);
    AddText({159, 0, 605, 40}, "Status Check", Colors::StandardTextColor, Views::AlignCenter, Views::AlignMiddle);
    // AddText sets the medium font, so the small one has to be set after it. The view is returned
    // so that the value texts can be kept; labels need no pointer once they are children of the
    // page.
    auto small = [this](Kit::Rect bounds, const char* text) {
        Views::Text* view = AddText(bounds, text, Colors::StandardTextColor, Views::AlignLeft, Views::AlignTop);
        view->OnSetFont(Fonts::SmallFont);
        return view;
    };
    small(ComponentHead, "COMP");
    small(PcHead, "PC");
    for (int32_t row = 0; row < RowCount; ++row) {
        const RowText& text = Rows[row];
        if (text.Label)
            small(text.LabelBounds, text.Label);
        // The version text is too long for one line of its 170-pixel column, so it gets a
        // multi-line view in a box 47 pixels high. It is stored as a plain Text, which lets
        // Initialize and Value treat it like the other rows.
        if (row == MainSoftware) {
            auto* version = Kit::New<Views::MultilineText>();
            version->OnSetBounds(text.ValueBounds);
            version->OnSetFont(Fonts::SmallFont);
            version->OnSetColor(Colors::StandardTextColor);
            version->OnSetString(Kit::String(text.Initial));
            Add(version);
            Values[row] = version;
        } else {
            Values[row] = small(text.ValueBounds, text.Initial);
        }
    }
}

// The null label of AdcPc becomes an empty string here, so a caller needs no check of its own.
Kit::String StatusCheck::Label(Row row)
{
    return Kit::String(Rows[row].Label ? Rows[row].Label : "");
}

Kit::String StatusCheck::Value(Row row)
{
    return Values[row]->OnGetString();
}

Kit::String StatusCheck::GetAddressString(uint32_t address)
{
    std::string text;
    for (int shift = 24; shift >= 0; shift -= 8) {
        text += std::to_string((address >> shift) & 0xFF);
        if (shift)
            text += '.';
    }
    return Kit::String::FromAnsi(text);
}

// Overwrites the constructed texts row by row; a row that is not set here keeps the text from the
// table.
void StatusCheck::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    WidgetClass::Initialize(parameter);
    RuziRiv::Wrapper* settings = &MainApp::Settings();
    auto set = [this](Row row, const Kit::String& text) { Values[row]->OnSetString(text); };

    RuziRiv::ModelInfo* model = settings->GetModelInfo();
    set(Model, model->ModelName);
    // Only the low byte is shown, one hexadecimal digit for each half: 0x3A becomes "0x3AH".
    const int32_t modelId = settings->GetTVModelID();
    set(ModelId, Kit::String("0x") + Dec2Hex((modelId >> 4) & 0xF) + Dec2Hex(modelId & 0xF) + Kit::String("H"));
    set(MainSoftware, settings->GetFirmwareVersion());
    const int32_t tvm = settings->GetTvmVersion();
    set(SubMicro, Kit::String("0x") + Dec2Hex((tvm >> 4) & 0xFF) + Dec2Hex(tvm & 0xF) + Kit::String("H"));
    set(PanelVendor, model->ModelText1);
    const Kit::String ok = Language(Strings::SID_OK);
    // A calibration counts as good only when its result is exactly 1. The component column needs
    // both results 0 and 1, the PC column only result 2.
    const Kit::String ng("NG");
    set(AdcComponent, settings->GetADCCalibResult(0) == 1 && settings->GetADCCalibResult(1) == 1 ? ok : ng);
    set(AdcPc, settings->GetADCCalibResult(2) == 1 ? ok : ng);

    // When there is no state for interface 0, the DHCP, address and mask rows keep their
    // constructed texts. The MAC address is asked for separately and is set either way.
    if (Structures::IF_Configuration* state = settings->NetworkSetup->LAN_GetIfState(0)) {
        // Puts the first byte highest, the order GetAddressString expects: the bytes 10, 0, 0, 1
        // become 0x0A000001.
        auto word = [](const uint8_t* bytes) {
            return (uint32_t(bytes[0]) << 24) | (uint32_t(bytes[1]) << 16) | (uint32_t(bytes[2]) << 8) |
                   uint32_t(bytes[3]);
        };
        set(Dhcp, Language(state->Mode ? Strings::SID_ENABLED : Strings::SID_DISABLED));
        set(IpAddress, GetAddressString(word(state->IPAddress)));
        set(SubnetMask, GetAddressString(word(state->SubnetMask)));
    }
    set(MacAddress, settings->NetworkSetup->LAN_GetMacAddr(0));
    set(PowerOnTime, Kit::String::FromAnsi(std::to_string(static_cast<uint32_t>(settings->GetPowerOnTime()))));
    set(FactoryTestStatus, settings->GetFactoryTestStatus());
    set(NetflixEsn, settings->GetNetflixESN());
    set(WidevineId, settings->GetWidevineDeviceId());
    set(ThreeDEeprom, settings->Get3DE2PROMVersion());
}

// The port is opened before the first line and closed after the last, so a new return in between
// would have to close it too.
void StatusCheck::PrintStatusResults()
{
    RuziRiv::Wrapper* settings = &MainApp::Settings();
    settings->OpenUART(true);
    // A line is the label, a blank and the value as displayed.
    auto line = [this, settings](Row row) { settings->PrintEwString(Label(row) + Kit::String(" ") + Value(row)); };
    if (settings->OnGetSeriesType() != 0) {
        for (Row row : {Model, ModelId, MainSoftware, SubMicro, GlobalData, PanelVendor, PowerOnTime})
            line(row);
        // On the page the column heads tell the two results apart. The report has no columns, so
        // the names are spelled out here instead of using Label, which is empty for AdcPc.
        settings->PrintEwString(Kit::String("A/D Adjust COMP ") + Value(AdcComponent));
        settings->PrintEwString(Kit::String("A/D Adjust PC ") + Value(AdcPc));
        for (Row row : {PhotoView, MacAddress, Dhcp, IpAddress, SubnetMask, FactoryTestStatus, NetflixEsn, WidevineId,
                        ThreeDEeprom})
            line(row);
    } else {
        settings->PrintEwString(Kit::String("MAC Address ") + Value(MacAddress));
        line(NetflixEsn);
        line(WidevineId);
    }
    settings->OpenUART(false);
}

Kit::XObject* StatusCheck::HandleKeyDown(Core::KeyEvent& key)
{
    switch (key.Code) {
    case Core::KEY_ESCAPE:
    case Core::KEY_9:
    case Core::KEY_BACK:
    case Core::KEY_EXIT:
        Close();
        return this;
    default:
        // Keys without an action here are also reported as handled, so they do not reach the
        // screen under the page.
        return this;
    }
}

}  // namespace FactorySystem
