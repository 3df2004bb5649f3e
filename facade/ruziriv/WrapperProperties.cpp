// Property backings of the settings object: settings-file keys, the
// register table and product properties, and the properties whose setters do
// more than store the value.

#include "facade/ruziriv/Wrapper.h"

#include "facade/wrapper/AnsiText.h"
#include "platform/narb/Narb.h"
#include "platform/velk/Velk.h"

namespace RuziRiv {

namespace {

// Register-table texts are 8-bit, at most 127 characters, in cleared
// 128-byte buffers.
using RegisterText = ::Wrapper::AnsiText<128>;

// The register-table codes and the three-letter code of a menu language.
struct LanguageCodes {
    const char* TwoLetters;
    const char* ThreeLetters;
};
LanguageCodes CodesOfLanguage(int32_t language)
{
    if (language == 1)
        return {"es", "spa"};
    if (language == 2)
        return {"fr", "fre"};
    return {"en", "eng"};
}

constexpr int32_t ProductPropertyBacklightReset = 0x32;
constexpr int32_t ProductPropertyWhiteBalanceReset = 0x38;
constexpr int32_t ProductPropertyDisplayLED = 0x70;

}  // namespace

// ---- Settings-file keys -----------------------------------------------------------

int32_t Wrapper::ReadKey(int32_t& field, const char* key)
{
    if (PersistentData)
        field = PersistentData->GetInteger(key);
    return field;
}

void Wrapper::WriteKey(int32_t& field, const char* key, int32_t value)
{
    field = value;
    if (PersistentData)
        PersistentData->PutInteger(key, value);
}

bool Wrapper::ReadKey(bool& field, const char* key)
{
    if (PersistentData)
        field = PersistentData->GetBool(key);
    return field;
}

void Wrapper::WriteKey(bool& field, const char* key, bool value)
{
    field = value;
    if (PersistentData)
        PersistentData->PutBool(key, value);
}

// ---- Menu language ----------------------------------------------------------------

int32_t Wrapper::GetMenuLanguage()
{
    return PersistentData ? PersistentData->GetInteger("Language") : 0;
}

void Wrapper::SetMenuLanguage(int32_t value)
{
    SetLanguage(value);
    if (PersistentData && PersistentData->GetInteger("Language") != value)
        PersistentData->PutInteger("Language", value);
    SetPreferRatingLanguage(value);
    SetHdmiCecLanguage(value);
    const LanguageCodes codes = CodesOfLanguage(value);
    if (GetStringFromRegisterTable("LANGUAGE_1") != Kit::String(codes.TwoLetters))
        PutStringToRegisterTable("LANGUAGE_1", codes.TwoLetters);
    if (GetStringFromRegisterTable("LANGUAGE_2") != Kit::String(codes.ThreeLetters))
        PutStringToRegisterTable("LANGUAGE_2", codes.ThreeLetters);
}

int32_t Wrapper::OnGetMenuLanguage()
{
    MenuLanguage = GetMenuLanguage();
    return MenuLanguage;
}

void Wrapper::OnSetMenuLanguage(int32_t value)
{
    MenuLanguage = value;
    SetMenuLanguage(value);
}

void Wrapper::SetHdmiCecLanguage(int32_t language)
{
    Kit::Trace("Set HDMI CEC language", language);
    ::Wrapper::AnsiText<4> code(CodesOfLanguage(language).ThreeLetters);
    VELK_SetUILanguage(code.Get());
}

// ---- Network type and game timer ------------------------------------------------------

int32_t Wrapper::OnGetNetworkType()
{
    return ReadKey(NetworkType, "NetworkType");
}

void Wrapper::OnSetNetworkType(int32_t value)
{
    NetworkType = value;
    if (PersistentData && PersistentData->GetInteger("NetworkType") != value)
        PersistentData->PutInteger("NetworkType", value);
    if (value == 1) {
        NetworkSetup->LAN_Enable(false);
        NetworkSetup->WLAN_Enable(true);
    } else {
        NetworkSetup->WLAN_Enable(false);
        NetworkSetup->LAN_Enable(true);
    }
}

void Wrapper::OnSetGameTimerIndex(int32_t index)
{
    GameTimerIndex = index;
    const int32_t minutes = index >= 1 && index <= 4 ? index * 30 : 0;
    Kit::Trace("Set game time", minutes);
    SetApplicationTimer(1, minutes, Kit::RefTo(this, &Wrapper::OnGetRemainGameTime, &Wrapper::OnSetRemainGameTime));
    const bool running = minutes != 0;
    if (PersistentData && PersistentData->GetBool("GameTimerActivated") != running)
        PersistentData->PutBool("GameTimerActivated", running);
}

// ---- Register table ----------------------------------------------------------------------

Kit::String Wrapper::GetStringFromRegisterTable(const Kit::String& key)
{
    const RegisterText name(key);
    RegisterText value;
    NARB_RegisterTableGetString(name.Get(), value.Data(), RegisterText::Capacity());
    const Kit::String text = value.ToString();
    Kit::Trace("Get String from register table", key, text);
    return text;
}

void Wrapper::PutStringToRegisterTable(const Kit::String& key, const Kit::String& value)
{
    Kit::Trace("Put String to register table", key, value);
    const RegisterText name(key);
    const RegisterText text(value);
    NARB_RegisterTablePutString(name.Get(), text.Get(), static_cast<uint32_t>(text.Length()));
}

int32_t Wrapper::OnGetCountry()
{
    const Kit::String code = GetStringFromRegisterTable("COUNTRY_3");
    Country = code == "CAN" ? 1 : (code == "MEX" ? 2 : 0);
    return Country;
}

void Wrapper::OnSetCountry(int32_t value)
{
    Country = value;
    const char* twoLetters = value == 1 ? "CA" : (value == 2 ? "MX" : "US");
    const char* threeLetters = value == 1 ? "CAN" : (value == 2 ? "MEX" : "USA");
    if (GetStringFromRegisterTable("COUNTRY_2") != Kit::String(twoLetters))
        PutStringToRegisterTable("COUNTRY_2", twoLetters);
    if (GetStringFromRegisterTable("COUNTRY_3") != Kit::String(threeLetters))
        PutStringToRegisterTable("COUNTRY_3", threeLetters);
}

// ---- Product properties ------------------------------------------------------------------

int32_t Wrapper::OnGetDisplayLED()
{
    int32_t value = 0;
    VELK_GetExtOemProperty(ProductPropertyDisplayLED, &value);
    DisplayLED = value;
    return DisplayLED;
}

void Wrapper::OnSetDisplayLED(int32_t value)
{
    DisplayLED = value;
    VELK_SetExtOemProperty(ProductPropertyDisplayLED, value);
}

void Wrapper::WB_Reset()
{
    // The white balance of the current picture mode on the main window's source.
    int32_t record[2] = {OnGetVideoPreset(), GetCurrentSource(0)};
    VELK_SetExtOemProperty(ProductPropertyWhiteBalanceReset, reinterpret_cast<intptr_t>(record));
}

void Wrapper::ResetBacklightAdjustment()
{
    VELK_SetExtOemProperty(ProductPropertyBacklightReset, 0);
}

void Wrapper::ForceApplyQuelpix()
{
    if (QuelpixRunning)
        VELK_Utility_Quelpix_ForceApply();
}

// ---- Network applications ----------------------------------------------------------------

void Wrapper::DeactivateNetworkApp(int32_t kind)
{
    Kit::Trace("Deactivate Network App", kind);
    NARB_ResetConnectedApps(kind);
}

}  // namespace RuziRiv
