// Caption operations of the facade: the render state of the captions, the
// decode mode, the preferred analogue and digital services, the caption
// services of the programme, the caption style properties with their reset,
// and the caption sample shown while a style is edited.

#include "facade/wrapper/AnsiText.h"
#include "facade/wrapper/MiddlewareWrites.h"
#include "facade/wrapper/Wrapper.h"

#include <cstdio>
#include <cstring>
#include <string_view>

namespace Wrapper {

namespace {

// The middleware's numbers of the digital caption style properties, and the
// value ("Auto" in every case) the style reset gives each.
enum CaptionStyleId : int32_t {
    WinJustification = 0,
    WinColor = 1,
    WinOpacity = 2,
    FontSize = 3,
    FontStyle = 4,
    EdgeColor = 5,
    EdgeType = 6,
    FontColor = 7,
    FontOpacity = 8,
    BgColor = 9,
    BgOpacity = 10,
};

constexpr int32_t AutoColor = static_cast<int32_t>(0xFF000000u);
constexpr int32_t AutoOpacity = 4;
constexpr int32_t AutoJustification = 4;
constexpr int32_t AutoFontSize = 3;
constexpr int32_t AutoFontStyle = 7;
constexpr int32_t AutoEdgeType = 6;

// The sample text goes to the middleware in a buffer of this size.
constexpr std::size_t SampleTextSize = 16;

// The window whose render state the caption reset restores, and the
// defaults it restores.
constexpr int32_t ResetRenderWindow = 0;
constexpr int32_t DefaultRenderState = 2;
constexpr int32_t DefaultService = 1;
constexpr int32_t DefaultDecodeMode = 2;

}  // namespace

// ---- Caption display ------------------------------------------------------------

void Wrapper::OnSetClosedCaptionState(int32_t value)
{
    ClosedCaptionState = value;
    SetCCState(value);
}

void Wrapper::SetCCState(int32_t value)
{
    Kit::Trace("Set Closed Caption render state", value);
    VELK_SetCaptionRenderState(Window, value);
}

int32_t Wrapper::GetCCState()
{
    int32_t state = 0;
    VELK_GetCaptionRenderState(Window, &state);
    return state;
}

void Wrapper::BackupCCState()
{
    // A failed read keeps the preset "off", so the service change cannot
    // bring back a state that was never read.
    const int32_t state = GetCCState();
    VELK_SetCaptionRenderState(Window, 0);
    SavedCCState = state;
}

void Wrapper::RecoverCCState()
{
    VELK_SetCaptionRenderState(Window, SavedCCState);
}

void Wrapper::OnSetCCPreference(int32_t value)
{
    CCPreference = value;
    SetCaptionDecodeMode(value);
}

void Wrapper::SetCaptionDecodeMode(int32_t mode)
{
    if (GetOSDLock())
        return;
    Kit::Trace("Set Closed Captions decode mode", mode);
    VELK_SetCaptionDecodeMode(mode);
}

int32_t Wrapper::GetCaptionDecodeMode()
{
    int32_t mode = 1;
    VELK_GetCaptionDecodeMode(&mode);
    return mode;
}

// ---- Caption services -----------------------------------------------------------

void Wrapper::OnSetBasicCCMode(int32_t index)
{
    BasicCCMode = index;
    SetPreferBasicCaptionService(index);
}

void Wrapper::SetPreferBasicCaptionService(int32_t index)
{
    if (GetOSDLock())
        return;
    Kit::Trace("Set basic cc num", index);
    BackupCCState();
    VELK_SetPreferredBasicCaptionService(index + 1);
    RecoverCCState();
}

int32_t Wrapper::GetPreferBasicCaptionService()
{
    int32_t service = 0;
    if (VELK_GetPreferredBasicCaptionService(&service) != 0)
        return 2;
    return service - 1;
}

void Wrapper::OnSetAdvancedCCMode(int32_t index)
{
    AdvancedCCMode = index;
    SetPreferAdvanceCaptionService(index);
}

void Wrapper::SetPreferAdvanceCaptionService(int32_t index)
{
    if (GetOSDLock())
        return;
    Kit::Trace("Set advanced cc num", index);
    BackupCCState();
    VELK_SetPreferredAdvancedCaptionService(index + 1);
    RecoverCCState();
}

int32_t Wrapper::GetPreferAdvanceCaptionService()
{
    int32_t service = 0;
    if (VELK_GetPreferredAdvancedCaptionService(&service) != 0)
        return 0;
    return service - 1;
}

Structures::CaptionServiceInfo* Wrapper::GetCaptionServiceInfo(bool advanced, int32_t index)
{
    const VelkCaptionService request {advanced ? 1 : 0, index + 1};
    VelkCaptionServiceInfo info {};
    if (VELK_GetCaptionServiceInfo(Window, &request, &info) != 0) {
        Kit::Trace("Get captions service info", request.Type, request.Number, 0, 0, 0);
        return nullptr;
    }
    auto* result = Kit::New<Structures::CaptionServiceInfo>();
    // The language field need not be terminated inside its four bytes; the
    // text never runs on into the flags behind it.
    result->Language =
        Kit::String::FromAnsi(std::string_view(info.Language, ::strnlen(info.Language, sizeof info.Language)));
    result->Flag1 = info.WideAspect;
    result->Flag2 = info.EasyReader;
    Kit::Trace("Get captions service info", request.Type, request.Number, result->Language, result->Flag1,
               result->Flag2);
    return result;
}

// ---- Caption style ----------------------------------------------------------------

void Wrapper::SetBasicCaptionProperty(int32_t property, int32_t value)
{
    if (GetOSDLock())
        return;
    Kit::Trace("Set Basic Captions Propety", property, value);
    VELK_SetBasicCaptionProperty(property, value);
}

int32_t Wrapper::GetBasicCaptionProperty(int32_t property)
{
    int32_t value = 0;
    VELK_GetBasicCaptionProperty(property, &value);
    return value;
}

void Wrapper::SetAdvanceCaptionProperty(int32_t id, int32_t value)
{
    if (GetOSDLock())
        return;
    Kit::Trace("Set Advance Captions Propety", id, value);
    VELK_SetAdvancedCaptionProperty(id, value);
}

int32_t Wrapper::GetAdvanceCaptionProperty(int32_t id)
{
    int32_t value = 1;
    VELK_GetAdvancedCaptionProperty(id, &value);
    return value;
}

// Each digital caption style property caches what it is given and applies
// it by its number; its getter reads the middleware only.
#define WRAPPER_CC708_PROPERTY(Name)                            \
    void Wrapper::OnSetCC708_##Name(int32_t value)              \
    {                                                           \
        CC708_##Name = value;                                   \
        SetAdvanceCaptionProperty(CaptionStyleId::Name, value); \
    }                                                           \
    int32_t Wrapper::OnGetCC708_##Name()                        \
    {                                                           \
        return GetAdvanceCaptionProperty(CaptionStyleId::Name); \
    }

WRAPPER_CC708_PROPERTY(WinJustification)
WRAPPER_CC708_PROPERTY(WinColor)
WRAPPER_CC708_PROPERTY(WinOpacity)
WRAPPER_CC708_PROPERTY(FontSize)
WRAPPER_CC708_PROPERTY(FontStyle)
WRAPPER_CC708_PROPERTY(EdgeColor)
WRAPPER_CC708_PROPERTY(EdgeType)
WRAPPER_CC708_PROPERTY(FontColor)
WRAPPER_CC708_PROPERTY(FontOpacity)
WRAPPER_CC708_PROPERTY(BgColor)
WRAPPER_CC708_PROPERTY(BgOpacity)

#undef WRAPPER_CC708_PROPERTY

void Wrapper::ResetAdvanceCaptionProperty()
{
    if (GetOSDLock())
        return;
    Kit::Trace("Reset Advance Captions Propety");
    OnSetCC708_FontColor(AutoColor);
    OnSetCC708_FontOpacity(AutoOpacity);
    OnSetCC708_BgColor(AutoColor);
    OnSetCC708_BgOpacity(AutoOpacity);
    OnSetCC708_FontSize(AutoFontSize);
    OnSetCC708_FontStyle(AutoFontStyle);
    OnSetCC708_EdgeColor(AutoColor);
    OnSetCC708_EdgeType(AutoEdgeType);
    OnSetCC708_WinColor(AutoColor);
    OnSetCC708_WinOpacity(AutoOpacity);
    OnSetCC708_WinJustification(AutoJustification);
}

void Wrapper::ResetClosedCaption()
{
    Kit::Trace("The CC settings are reset");
    ResetAdvanceCaptionProperty();
    if (VELK_SetCaptionRenderState(ResetRenderWindow, DefaultRenderState) != 0)
        std::puts("Failed to reset RenderState to default");
    if (VELK_SetPreferredBasicCaptionService(DefaultService) != 0)
        std::puts("Failed to reset PreferredBasic to default");
    if (VELK_SetPreferredAdvancedCaptionService(DefaultService) != 0)
        std::puts("Failed to reset PreferredAdvanced to default");
    if (VELK_SetCaptionDecodeMode(DefaultDecodeMode) != 0)
        std::puts("Failed to reset DecodeMode to default");
}

void Wrapper::ShowSampleCCText(bool show, const Kit::String& text, int32_t x, int32_t y)
{
    if (GetOSDLock())
        return;
    Kit::Trace("Show CC Sample Text", show ? 1 : 0, text, x, y);
    // A longer text is cut to the buffer; the length handed over is that of
    // the text in the buffer, never more than the buffer holds.
    const AnsiText<SampleTextSize> sample(text);
    VELK_ShowAdvancedSampleCaptionText(show ? 1 : 0, sample.Get(), sample.Length(), x, y);
}

}  // namespace Wrapper
