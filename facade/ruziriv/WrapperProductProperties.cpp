// Product properties of the settings object whose accessors do more than
// read and write their numbered property (model and series identity, the
// HDMI output, the shared PC input, the factory mode), the register table's
// GMT offset behind the time zone and daylight saving, and the service
// questions answered from the settings object's own state (stored PINs, the
// series name, the aging mode).

#include "facade/ruziriv/Wrapper.h"

#include "core/structures/MessageIds.h"
#include "facade/ruziriv/FactoryServices.h"
#include "facade/wrapper/MiddlewareWrites.h"

#include <utility>

namespace RuziRiv {

namespace {

constexpr int32_t ProductPropertyModelId = 0x12;
constexpr int32_t ProductPropertySharedPCInput = 0x23;
constexpr int32_t ProductPropertySeries = 0x26;
constexpr int32_t ProductPropertyIRControl = 0x67;
constexpr int32_t ProductPropertyHDMIOutput = 0x6B;
constexpr int32_t ProductPropertyServiceMode = 0x71;

// The series type not read yet.
constexpr int16_t SeriesUnread = 4;
// The names of the product series 0 to 3.
constexpr const char* SeriesNames[4] = {"Basic Series", "Plus Series", "Premium Series", "3D Series"};

// The product series of a raw series code; an unknown code is series 1.
int16_t SeriesOfCode(int32_t code)
{
    switch (code) {
    case 6:
    case 7:
    case 8:
        return 0;
    case 0:
    case 2:
    case 3:
    case 12:
        return 2;
    case 9:
    case 10:
    case 11:
        return 3;
    default:
        return 1;
    }
}

// The row of the factory model table for a model code; row 6 for any code
// not listed.
int32_t ModelRowOfCode(int32_t code)
{
    struct Row {
        int32_t Code;
        int32_t Row;
    };
    constexpr Row Rows[] = {{0x21, 0}, {0x22, 1}, {0x23, 2}, {0x31, 3},  {0x32, 4},  {0x33, 5},
                            {0x41, 7}, {0x42, 8}, {0x43, 9}, {0x51, 10}, {0x52, 11}, {0x53, 12}};
    for (const Row& row : Rows)
        if (row.Code == code)
            return row.Row;
    return 6;
}

// Selects the factory model row through the bound factory services.
void SelectFactoryModel(int32_t row)
{
    if (FactoryServices* factory = BoundFactoryServices())
        factory->SelectModel(row);
}

// The shared connector is source 13 while the PC input uses it, else 21.
constexpr int32_t SharedPCSource = 13;
constexpr int32_t SharedOtherSource = 21;

}  // namespace

int32_t Wrapper::OnGetIRControl()
{
    int32_t value = 0;
    VELK_GetExtOemProperty(ProductPropertyIRControl, &value);
    Kit::Trace("Get IR control", value);
    return value;
}

void Wrapper::OnSetIRControl(int32_t value)
{
    IRControl = value;
    Kit::Trace("Set IR control", value);
    VELK_SetExtOemProperty(ProductPropertyIRControl, value);
}

int32_t Wrapper::OnGetSeriesType()
{
    if (SeriesType == SeriesUnread) {
        int32_t code = 0;
        VELK_GetExtOemProperty(ProductPropertySeries, &code);
        SeriesType = SeriesOfCode(code);
    }
    return SeriesType;
}

int32_t Wrapper::OnGetTVModelId()
{
    return ReadProductProperty(TVModelId, ProductPropertyModelId);
}

void Wrapper::OnSetTVModelId(int32_t value)
{
    TVModelId = value;
    SelectFactoryModel(ModelRowOfCode(value));
}

void Wrapper::SetTVModelID(int32_t code)
{
    SelectFactoryModel(ModelRowOfCode(code));
}

int32_t Wrapper::OnGetHDMIOutput()
{
    return ReadProductProperty(HDMIOutput, ProductPropertyHDMIOutput);
}

void Wrapper::OnSetHDMIOutput(int32_t value)
{
    HDMIOutput = value;
    int32_t current = 0;
    VELK_GetExtOemProperty(ProductPropertyHDMIOutput, &current);
    if (current != value)
        VELK_SetExtOemProperty(ProductPropertyHDMIOutput, value);
    DispatchToEveryone(Constants::MSG_SET_VIDEO_PREVIEW_WINDOW);
}

int32_t Wrapper::OnGetSharedPCInput()
{
    return ReadProductProperty(SharedPCInput, ProductPropertySharedPCInput);
}

void Wrapper::OnSetSharedPCInput(int32_t value)
{
    SharedPCInput = value;
    const int32_t shown = GetCurrentSource(0);
    VELK_SetExtOemProperty(ProductPropertySharedPCInput, value);
    const int32_t from = value != 0 ? SharedOtherSource : SharedPCSource;
    const int32_t to = value != 0 ? SharedPCSource : SharedOtherSource;
    if (shown == from)
        VELK_SetSource(0, to);
    using Accessors = std::pair<int32_t (Wrapper::*)(), void (Wrapper::*)(int32_t)>;
    for (const auto& [get, set] : {Accessors {&Wrapper::OnGetAutoInputTV, &Wrapper::OnSetAutoInputTV},
                                   Accessors {&Wrapper::OnGetAutoInputCableSat, &Wrapper::OnSetAutoInputCableSat},
                                   Accessors {&Wrapper::OnGetAutoInputBDDVD, &Wrapper::OnSetAutoInputBDDVD},
                                   Accessors {&Wrapper::OnGetAutoInputAUX, &Wrapper::OnSetAutoInputAUX}}) {
        if ((this->*get)() == from)
            (this->*set)(to);
    }
}

void Wrapper::OnSetFactoryMode(FactoryModeKind value)
{
    const FactoryModeKind old = FactoryMode;
    FactoryMode = value;
    // The automatic power-off does not count in the factory's M mode.
    const bool wasFactory = old == FactoryModeKind::Factory;
    const bool isFactory = value == FactoryModeKind::Factory;
    if (!wasFactory && isFactory) {
        StopAutoPowerTimer();
    } else if (wasFactory && !isFactory) {
        StartAutoPowerTimer();
        if (FactoryServices* factory = BoundFactoryServices())
            factory->ExitMMode();
    }
    const bool wasService = old == FactoryModeKind::Service;
    const bool isService = value == FactoryModeKind::Service;
    if (!wasService && isService)
        VELK_SetExtOemProperty(ProductPropertyServiceMode, 1);
    else if (wasService && !isService)
        VELK_SetExtOemProperty(ProductPropertyServiceMode, 0);
}

// ---- Time zone and the register table's GMT offset --------------------------------

void Wrapper::OnSetTimeZone(int32_t zone)
{
    Super::OnSetTimeZone(zone);
    WriteGMTOffset(zone, OnGetDaylightSavingTime() == 1);
}

void Wrapper::OnSetDaylightSavingTime(int32_t value)
{
    Super::OnSetDaylightSavingTime(value);
    WriteGMTOffset(OnGetTimeZone(), value == 1);
}

void Wrapper::WriteGMTOffset(int32_t zone, bool dst)
{
    const double offset = GetGMTOffset(zone, dst);
    if (GetFloatFromRegisterTable("GMT_OFFSET") != offset)
        PutFloatToRegisterTable("GMT_OFFSET", offset);
}

// ---- Stored PINs, model name, aging mode ----------------------------------------

bool Wrapper::IsPinExisting()
{
    return PersistentData && !PersistentData->GetString("Password").IsEmpty();
}

bool Wrapper::Is3DPinExisting()
{
    return PersistentData && !PersistentData->GetString("PIN3D").IsEmpty();
}

bool Wrapper::IsUSBUpdate()
{
    return PersistentData && !PersistentData->GetString("USBUpdate").IsEmpty();
}

Kit::String Wrapper::GetModelName()
{
    const int32_t series = OnGetSeriesType();
    return series >= 0 && series < 4 ? Kit::String(SeriesNames[series]) : Kit::String();
}

void Wrapper::ProcessAgingMode(int32_t mode, int32_t state)
{
    if (mode == 0)
        return;
    const bool signal = state == 0 || state == 0x10;
    if (TVAgingMode == 0 && !signal)
        TVAgingMode = mode;
    else if (TVAgingMode != 0 && signal)
        TVAgingMode = 0;
}

}  // namespace RuziRiv
