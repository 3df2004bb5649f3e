/*
 * Fills the small status panel and decides whether it shows at all. LoadSettings runs one loader
 * per line; each reads the settings object, sets the look of its views and reports whether its
 * line is active. The panel's visibility is worked out from these three answers, so a loader's
 * return value matters as much as what it draws.
 */
#include "nonmenu/system/BannerMiscInfo.h"

#include "facade/ruziriv/Settings.h"
#include "nonmenu/system/BannerHDMIInfo.h"
#include "nonmenu/system/KeyRows.h"
#include "resources/bitmaps/BannerBitmaps.h"
#include "resources/colors/Colors.h"
#include "resources/fonts/Fonts.h"
#include "resources/strings/Strings.h"

namespace NonMenuSystem {

namespace {

constexpr Kit::Rect PanelBounds {0, 0, 219, 60};
constexpr Kit::Point PanelOrigin {45, 116};
constexpr Graphics::Color Active = Colors::BannerDescription;
constexpr Graphics::Color Inactive = Colors::BannerDisabledText;

Graphics::Color ColourOf(bool active)
{
    return active ? Active : Inactive;
}

}  // namespace

BannerMiscInfo::BannerMiscInfo()
{
    OnSetBounds(PanelBounds);
    WidgetOrigin = PanelOrigin;
    BackgroundImage->OnSetBitmap(&Bitmaps::BannerSmallBottomBg);
    ThreeDState->OnSetBounds({6, 2, 57, 20});
    ThreeDFormat->OnSetBounds({121, 2, 210, 20});
    GameTimerIcon->OnSetBounds({5, 19, 44, 41});
    GameTimerText->OnSetBounds({50, 22, 91, 40});
    Memorized->OnSetBounds({6, 40, 57, 58});
    Memorized->OnSetString(Text(Strings::SID_MEMORIZED));
    for (Views::Text* text : {ThreeDState.Get(), ThreeDFormat.Get(), GameTimerText.Get(), Memorized.Get()}) {
        text->OnSetFont(Fonts::BannerDescription);
        text->OnSetColor(Inactive);
    }
    Add(ThreeDState);
    Add(ThreeDFormat);
    Add(GameTimerIcon);
    Add(GameTimerText);
    Add(Memorized);
}

void BannerMiscInfo::LoadSettings()
{
    // The results go into locals first: calling the loaders inside the || below would stop at the
    // first active line and leave the others with old texts and colours.
    const bool memorized = LoadMemorized();
    const bool gameTimer = LoadGameTimer();
    const bool threeD = Load3D();
    OnSetVisible(memorized || gameTimer || threeD);
}

bool BannerMiscInfo::LoadMemorized()
{
    RuziRiv::Wrapper& settings = MainApp::Settings();
    Structures::VirtualChannel* memorized = settings.MemorizedChannel;
    bool active = false;
    if (memorized) {
        const int32_t source = settings.GetCurrentSource(0);
        if (IsTunerSourceType(settings.GetSourceType(source))) {
            Structures::VirtualChannel* current = settings.GetCurrentChannel();
            // Both numbers have to match: with 7-1 memorized, 7-2 on screen leaves the line
            // inactive, and so does having no current channel.
            active = current && current->Major == memorized->Major && current->Minor == memorized->Minor;
        } else {
            // An input is memorized with a negative major and its source id.
            active = memorized->Major < 0 && memorized->Minor == source;
        }
    }
    Memorized->OnSetColor(ColourOf(active));
    return active;
}

bool BannerMiscInfo::LoadGameTimer()
{
    RuziRiv::Wrapper& settings = MainApp::Settings();
    const int32_t minutes = settings.OnGetRemainGameTime();
    // A timer index of 0 and a remaining time of 0 both count as off, and the text then reads ": 0
    // min"; with an index set and 45 minutes left it reads ": 45 min".
    const bool active = settings.OnGetGameTimerIndex() != 0 && minutes != 0;
    GameTimerText->OnSetString(Kit::String(": ") + Kit::String::FromInt(active ? minutes : 0) + " min");
    GameTimerIcon->OnSetBitmap(active ? &Bitmaps::BannerGameTimerActivated : &Bitmaps::BannerGameTimer);
    GameTimerText->OnSetColor(ColourOf(active));
    return active;
}

bool BannerMiscInfo::Load3D()
{
    RuziRiv::Wrapper& settings = MainApp::Settings();
    const bool shows3D = BannerHDMIInfo::Is3DSeries(settings.OnGetSeriesType());
    ThreeDState->OnSetVisible(shows3D);
    ThreeDFormat->OnSetVisible(shows3D);
    // Hidden views must not keep the panel open, so the result is false here whatever state the 3D
    // setup holds.
    if (!shows3D)
        return false;
    const int32_t format = settings.Setup3D->Format;
    bool active = true;
    switch (settings.Setup3D->State) {
    case RuziRiv::Setup3D::State2DAs3D:
        // In this state the format decides the text: Mode2D reads as 2D to 3D, another format as
        // plain 3D.
        ThreeDState->OnSetString(Text(format == RuziRiv::Setup3D::Mode2D ? Strings::SID_2D_TO_3D : Strings::SID_3D));
        break;
    case RuziRiv::Setup3D::State3D:
        ThreeDState->OnSetString(Text(Strings::SID_3D));
        break;
    case RuziRiv::Setup3D::State3DAs2D:
        ThreeDState->OnSetString(Text(Strings::SID_3D_TO_2D));
        break;
    default:
        ThreeDState->OnSetString(Text(Strings::SID_2D));
        active = false;
        break;
    }
    ThreeDState->OnSetColor(ColourOf(active));
    ThreeDFormat->OnSetColor(ColourOf(active));
    // With 3D off the format text stays as it was, already in the inactive colour.
    if (!active)
        return false;
    switch (format) {
    case 3:
        ThreeDFormat->OnSetString(Text(Strings::SID_TOP_AND_BOTTOM));
        break;
    case 2:
        ThreeDFormat->OnSetString(Text(Strings::SID_SIDE_BY_SIDE));
        break;
    case 5:
    case 6:
        ThreeDFormat->OnSetString(Text(Strings::SID_FRAME_PACKING));
        break;
    default:
        // The state is on but the format has no text here, so the last one stays, in the inactive
        // colour; the line as a whole still counts as active.
        ThreeDFormat->OnSetColor(Inactive);
        break;
    }
    return true;
}

}  // namespace NonMenuSystem
