/*
 * Takes a channel number typed with the digit keys or stepped with the channel keys, and tunes to
 * it. Typed digits go into NumberField, and activating the field or letting the time-out run out
 * leads to TuneChannelAndExit. Channel keys go to ChannelChange: the first press tunes at once,
 * while presses in surf mode browse the guide-channel list until SurfTimer fires. Typed and
 * browsed numbers meet in TuneChannel, which reads the number back from the field. NumberEntered,
 * TuneStarted, SurfPending and SurfMode carry the state between keys and timer calls, so the order
 * in which they are set and read matters.
 */
#include "nonmenu/system/ChannelEntry.h"

#include "core/events/Events.h"
#include "core/structures/ChannelData.h"
#include "core/structures/RefInt.h"
#include "facade/optiondb/OptionCourier.h"
#include "facade/optiondb/RuziRivOptionDatabase.h"
#include "facade/optionids/RuziRivOptionTypes.h"
#include "facade/ruziriv/Settings.h"
#include "facade/ruziriv/Wrapper.h"
#include "facade/utility/WrapperUtility.h"
#include "kit/core/KeyCodes.h"
#include "nonmenu/system/BannerBasicInfo.h"
#include "platform/velk/VelkSource.h"
#include "resources/bitmaps/BannerBitmaps.h"
#include "resources/bitmaps/Bitmaps.h"
#include "resources/bitmaps/InputBitmaps.h"
#include "resources/colors/Colors.h"
#include "resources/fonts/Fonts.h"
#include "resources/winids/WinIDs.h"

#include <algorithm>

namespace NonMenuSystem {

namespace {

constexpr int32_t Cable = 1;
constexpr int32_t Antenna = 0;
constexpr int32_t AutoTuningMode = 1;
constexpr int32_t DigitalTuningMode = 2;
// The text of the guide-channel option for "no channel".
constexpr const char* NoChannelText = "---";
constexpr int32_t IconCorner = 6;
constexpr int32_t NumberLeft = 12;

using MainApp::Settings;

OptionDatabase::OptionDataClass* GuideChannelOption()
{
    return MainApp::OptionDB.Get()->GetOptionData(RuziRiv::OPTION_TYPE_GUIDE_CHANNEL);
}

}  // namespace

ChannelEntry::ChannelEntry()
{
    OnSetBounds({0, 0, 219, 97});
    OnSetWidgetOrigin({40, 40});
    OnSetWinID(WinIDs::WIN_ID_ChannelEntry);
    OnTimeOut = Kit::SlotOf(this, &ChannelEntry::TuneChannelAndExit);
    Background->OnSetVisible(false);
    FrameImage->OnSetVisible(true);
    FrameImage->OnSetBitmap(&Bitmaps::MiniGuideBackground);

    NumberField->OnSetBounds({10, 30, 220, 80});
    NumberField->OnActivate = Kit::SlotOf(this, &ChannelEntry::TuneChannelAndExit);
    NumberField->TextChanged = Kit::SlotOf(this, &ChannelEntry::OnTextChanged);
    Add(NumberField);
    OnSetFocus(NumberField);

    SourceImage->OnSetBitmap(&Bitmaps::BannerRF1Input);
    SourceImage->OnSetBounds({10, 10, 41, 33});
    SourceImage->OnSetAutoSize(true);
    Add(SourceImage);

    SourceText->OnSetFont(Fonts::BannerBasicInfo);
    SourceText->OnSetColor(Colors::BannerBasicColor1);
    SourceText->OnSetBounds({44, 6, 73, 29});
    SourceText->OnSetAutoSize(true);
    Add(SourceText);

    SurfTimer->OnSetBegin(SurfDelay);
    SurfTimer->OnSetPeriod(0);
    SurfTimer->OnTrigger = Kit::SlotOf(this, &ChannelEntry::SurfTuneChannel);
}

void ChannelEntry::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    WidgetClass::Initialize(parameter);
    RuziRiv::Wrapper& settings = Settings();
    const int32_t source = settings.GetCurrentSource(0);
    const int32_t type = settings.GetSourceType(source);
    UpdateSourceImage(type);
    SourceText->OnSetString(BannerBasicInfo::SourceTitle(settings, source, type));

    if (OptionDatabase::OptionDataClass* option = GuideChannelOption()) {
        option->Initialize();
        ChannelCount = option->Num;
        option->ReadSetting();
        option->Val2Id();
        ChannelIndex = option->Id;
    }
}

void ChannelEntry::Close()
{
    // A closed entry neither surfs on nor tunes what it showed.
    ExitSurfMode();
    WidgetClass::Close();
}

void ChannelEntry::UpdateSourceImage(int32_t sourceType)
{
    SourceImage->OnSetBitmap(Bitmaps::SourceTypeIcon(sourceType));
}

void ChannelEntry::Refresh()
{
    WidgetClass::Refresh();
    // Positions follow from the sizes the views have by now. An icon of 31 x 23 lands at 6, 6 to
    // 37, 29, the name starts at x 37, and the number at y 29 unless the name reaches lower.
    Kit::Rect icon = SourceImage->OnGetBounds();
    icon = {IconCorner, IconCorner, IconCorner + icon.Width(), IconCorner + icon.Height()};
    SourceImage->OnSetBounds(icon);
    const Kit::Rect text = SourceText->OnGetBounds();
    SourceText->OnSetBounds({icon.Right, icon.Top, icon.Right + text.Width(), icon.Bottom});
    // The number starts below the source line, whichever of its icon and
    // its name reaches lower.
    const Kit::Point number = NumberField->OnGetSize();
    const int32_t numberTop = std::max(icon.Bottom, SourceText->OnGetBounds().Bottom);
    NumberField->OnSetBounds({NumberLeft, numberTop, NumberLeft + number.X, numberTop + number.Y});
}

Kit::XObject* ChannelEntry::HandleEvent(Core::Event* event)
{
    if (Kit::Cast<Events::VELK_EVENT_CHANNEL_SCAN_PROGRESS>(event)) {
        if (Settings().GetNumChannelsInRing(0) == 0)
            Settings().DisplayNoChannel();
        return this;
    }
    auto* key = Kit::Cast<Core::KeyEvent>(event);
    if (!key || !key->Down)
        return WidgetClass::HandleEvent(event);
    const int32_t code = key->Code;
    if (code >= Core::KEY_0 && code <= Core::KEY_9) {
        NumberField->OnSetTextString(Kit::String::FromChar(static_cast<char16_t>(u'0' + (code - Core::KEY_0))));
        NumberEntered = true;
        TuneStarted = false;
        OnSetFocus(NumberField);
        // An earlier tune may have pointed the time-out at Exit; a new digit has to point it back,
        // or waiting would close the entry without tuning the number.
        OnTimeOut = Kit::SlotOf(this, &ChannelEntry::TuneChannelAndExit);
        NumberField->NeedClearNumber = false;
    } else if (code == Core::KEY_CHANNEL_UP || code == Core::KEY_CHANNEL_DOWN) {
        if (!TuneStarted)
            ChannelChange(code == Core::KEY_CHANNEL_UP);
    } else if (code == Core::KEY_DOT) {
        NumberField->OnSetTextString(NumberField->DotString);
    } else {
        return WidgetClass::HandleEvent(event);
    }
    ResetTimeout();
    return this;
}

void ChannelEntry::OnTextChanged(Kit::XObject*)
{
    ResetTimeout();
    TuneStarted = false;
    NumberEntered = true;
    // Stops the timer too, so that a surf step still waiting neither tunes nor closes the entry
    // while a number is being typed.
    ExitSurfMode();
}

void ChannelEntry::TuneChannelAndExit(Kit::XObject*)
{
    // Read first, because TuneChannel clears NumberEntered. With a typed number the entry stays
    // open after tuning and the next time-out closes it; without one it closes right away.
    const bool entered = NumberEntered;
    OnSetFocus(nullptr);
    TuneChannel();
    if (!entered) {
        Exit();
        return;
    }
    OnTimeOut = Kit::SlotOf(this, &ChannelEntry::Exit);
    // Started afresh: when the time-out itself tuned, it is no longer
    // running and a mere restart would leave the entry open for good.
    if (IsOpen()) {
        SetTimeout(false);
        SetTimeout(true);
    }
}

void ChannelEntry::TuneChannel()
{
    RuziRiv::Wrapper& settings = Settings();
    NumberField->NeedClearNumber = true;
    ResetTimeout();
    const ::Wrapper::ChannelNumber typed =
        ::Wrapper::GetVirtualChannelByString(NumberField->OnGetTextString(), NumberField->DotString);
    const int32_t major = typed.Major;
    int32_t minor = typed.Minor;

    // A typed antenna number with minor 0 is completed from the channel list. For 7, with 7-1 as
    // the next channel found, automatic and digital mode both give 7-1. If the next one found is
    // 9-1, automatic mode keeps minor 0 for the lookups below, while digital mode closes the entry
    // without tuning.
    if (NumberEntered && !SurfMode && minor == 0 && settings.OnGetAntCableIn() == Antenna) {
        const int32_t mode = settings.OnGetChannelTuningMode();
        Structures::VirtualChannel* first = settings.GetNextChannelWithProp(0, major, -1, true, false);
        if (first && mode == AutoTuningMode) {
            if (first->Major == major && first->Minor != minor && first->Minor != -1)
                minor = first->Minor;
        } else if (first && mode == DigitalTuningMode) {
            if (first->Major != major || first->Minor == -1) {
                Exit();
                return;
            }
            minor = first->Minor;
        }
    }

    NumberEntered = false;
    if (Structures::ChannelData* channel = settings.GetChannelInfo(major, minor)) {
        TuneKnownChannel(major, minor, channel->Hidden != 0);
        return;
    }
    // A number with minor 0 that is not in the list has two more chances: a channel stored under
    // minor -2, then a scan of the major number as a physical channel.
    if (minor == 0) {
        if (settings.IsChannelExist(major, -2)) {
            Structures::ChannelData* input = settings.GetChannelInfo(major, -2);
            TuneKnownChannel(major, -2, input && input->Hidden != 0);
        } else {
            FindChannel(major);
        }
        return;
    }
    // An unknown number with a minor of its own is not scanned for; the set steps up a channel
    // instead, but just when the ring is empty.
    if (settings.IsChannelRingEmpty(0, false))
        settings.ChannelChange(true, true, true);
}

void ChannelEntry::TuneKnownChannel(int32_t major, int32_t minor, bool excluded)
{
    RuziRiv::Wrapper& settings = Settings();
    Kit::NoCollection holding;
    if (excluded || settings.IsSameChannelWithCurrent(Kit::New<Structures::VirtualChannel>(major, minor)))
        return;
    if (settings.SetChannel(major, minor, true, true) == 0)
        TuneStarted = true;
}

void ChannelEntry::FindChannel(int32_t physicalChannel)
{
    RuziRiv::Wrapper& settings = Settings();
    const int32_t medium = settings.GetMedium();
    if ((medium == Cable && (physicalChannel < CableFirst || physicalChannel > CableLast)) ||
        (medium == Antenna && (physicalChannel < AntennaFirst || physicalChannel > AntennaLast)))
        return;
    // A digital tuner source scans for digital alone, whatever the settings say. Otherwise each
    // setting is first reduced to 0 or 1, since narrowing it to int8_t directly would turn a value
    // such as 256 into 0.
    const bool digitalOnly = settings.GetSourceType(settings.GetCurrentSource(0)) == VELK_SOURCE_TYPE_RF_DIGITAL;
    const int8_t analog = digitalOnly ? 0 : static_cast<int8_t>(settings.OnGetAddAnalog() != 0);
    const int8_t digital = digitalOnly ? 1 : static_cast<int8_t>(settings.OnGetAddDigital() != 0);
    if (settings.StartSingleChannelScan(physicalChannel, analog, digital, 1, 0, 0) == 0)
        TuneStarted = true;
    else
        settings.AbortSingleChannelScan();
}

void ChannelEntry::ChannelChange(bool up)
{
    RuziRiv::Wrapper& settings = Settings();
    TuneStarted = false;
    if (settings.IsChannelRingEmpty(0, false))
        Exit();

    // Kept for the whole call, as SurfPending changes a few lines on. The first press is direct,
    // presses while SurfPending is up are dropped, and presses in surf mode move the shown number
    // and restart the delay, so the number the viewer stops on is the one tuned.
    const bool direct = !SurfPending && !SurfMode;
    bool tunable = false;
    if (direct) {
        tunable = settings.GetCurrentChannelDetailInfo()->Hidden == 0;
        settings.ChannelChange(up, true, true);
        SurfPending = true;
        ArmSurfTimer(&ChannelEntry::EnterSurfMode);
        NumberField->NeedClearNumber = true;
    } else if (!SurfMode) {
        return;
    } else {
        ArmSurfTimer(&ChannelEntry::SurfTuneChannel);
    }

    // Wraps at both ends: with 5 channels, up from 4 gives 0 and down from 0 gives 4. An empty
    // list pins the index to 0, where counting down would give -1.
    if (ChannelCount <= 0)
        ChannelIndex = 0;
    else if (up)
        ChannelIndex = ChannelIndex + 1 >= ChannelCount ? 0 : ChannelIndex + 1;
    else
        ChannelIndex = ChannelIndex - 1 < 0 ? ChannelCount - 1 : ChannelIndex - 1;

    // The option's channel table is the one the entry loaded when it opened,
    // the table ChannelIndex counts in: a channel key does not load it again.
    OptionDatabase::OptionDataClass* option = GuideChannelOption();
    if (!option)
        return;
    // A direct step has already asked the set to change channel, so the position is read back and
    // replaces the counted one. In surf mode nothing is tuned yet, and the option is pointed at
    // the counted position to fetch its text.
    if (direct && tunable) {
        option->ReadSetting();
        option->Val2Id();
        ChannelIndex = option->Id;
    } else {
        option->Id = ChannelIndex;
    }
    option->GetData();
    auto* courier = Kit::Cast<OptionDatabase::OptionCourier>(option->Courier.Get());
    const Kit::String text = courier ? courier->Text : Kit::String();
    NumberField->OnSetTextString(text == Kit::String(NoChannelText) ? Kit::String() : text);
}

void ChannelEntry::ArmSurfTimer(void (ChannelEntry::*handler)(Kit::XObject*))
{
    // One timer serves several handlers in turn, so arming it for one step cancels the step that
    // was waiting.
    SurfTimer->OnTrigger = Kit::SlotOf(this, handler);
    SurfTimer->Restart();
}

void ChannelEntry::EnterSurfMode(Kit::XObject*)
{
    SurfMode = true;
    SurfPending = false;
    // Unless a key re-arms or stops the timer, it closes the entry after another delay.
    ArmSurfTimer(&ChannelEntry::ExitSurfModeAndExit);
}

void ChannelEntry::ExitSurfMode(Kit::XObject*)
{
    SurfMode = false;
    SurfPending = false;
    SurfTimer->OnSetEnabled(false);
}

void ChannelEntry::ExitSurfModeAndExit(Kit::XObject*)
{
    ExitSurfMode();
    Exit();
}

void ChannelEntry::SurfTuneChannel(Kit::XObject*)
{
    // Comes before ExitSurfMode because TuneChannel looks at SurfMode: while it is set, a minor of
    // 0 is not completed from the list.
    TuneChannel();
    ExitSurfMode();
}

}  // namespace NonMenuSystem
