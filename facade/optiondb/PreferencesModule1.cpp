/*
 * Describes the preference options as a table of rows for the shared builder and maintains the one
 * list whose items change at run time, the choice of channel-browser list. The constructor points
 * that record at an array owned by the module. Each Initialize of the record then enables or
 * disables the tuner lists for the current source, refills the array with the enabled lists and,
 * if needed, moves the setting to one of them. A client has to initialize the record before
 * reading its setting, because that step may change the setting.
 */
#include "facade/optiondb/PreferencesModule1.h"

#include "facade/optionids/OptionTypes.h"
#include "facade/optionids/RuziRivOptionTypes.h"
#include "resources/strings/Strings.h"

namespace RuziRiv {

namespace {

using namespace ::OptionDatabase;
using W = Wrapper;
using K = OptionKind;

// This and the other item tables of the TextList rows are read by position: the index is the
// stored value, and the second member is not consulted. Reordering entries would give stored
// settings another meaning, so a stored 1 must stay the second text.
constexpr OptionItem ThreeDAutoStartItems[] = {{&Strings::SID_OFF, 0}, {&Strings::SID_3D, 1}, {&Strings::SID_2D, 2}};
constexpr OptionItem InputLockItems[] = {
    {&OptionTexts::FixedOff, 0}, {&Strings::SID_VIDEO, 1}, {&Strings::SID_VIDEO_PLUS, 2}};
// Two-way choices such as this one are text lists because the OffOn kind always brings its own
// "Off" and "On" texts.
constexpr OptionItem PowerLedItems[] = {{&Strings::SID_BRIGHT, 0}, {&Strings::SID_DIMMER, 1}};
constexpr OptionItem IRControlItems[] = {{&Strings::SID_IN, 0}, {&Strings::SID_OUT, 1}};
constexpr OptionItem NavigationItems[] = {{&Strings::SID_MODE_SELECT, 0}, {&Strings::SID_MODE_BROWSE, 1}};
// The game timer and the 3D viewing limit: off or 30 to 120 minutes.
constexpr OptionItem TimerItems[] = {
    {&OptionTexts::FixedOff, 0},   {&Strings::SID_30_MINUTES, 1},  {&Strings::SID_60_MINUTES, 2},
    {&Strings::SID_90_MINUTES, 3}, {&Strings::SID_120_MINUTES, 4},
};
// Id 0 is "no" and Id 1 is "yes", the same order as off and on.
constexpr OptionItem NoYesItems[] = {{&Strings::SID_NO, 0}, {&Strings::SID_YES, 1}};
constexpr OptionItem LeftRightItems[] = {{&Strings::SID_NORMAL, 0}, {&Strings::SID_SWAP, 1}};
constexpr OptionItem PowerOnControlItems[] = {{&Strings::SID_DISABLED, 0}, {&Strings::SID_ENABLED, 1}};

// Every channel-browser list by its list id.
constexpr OptionItem CBLists[PreferencesModule1::CBListCount] = {
    {&Strings::SID_HISTORY_LIST, 0},   {&OptionTexts::ChannelsList, 1},    {&Strings::SID_INPUTS_LIST, 2},
    {&OptionTexts::FavoritesList1, 3}, {&Strings::SID_KELSA_LINK_LIST, 4}, {&OptionTexts::FavoritesList2, 5},
    {&OptionTexts::FavoritesList3, 6},
};
// The lists of the tuner's channels: the channels and the three favourites.
constexpr int32_t TunerLists[] = {1, 3, 5, 6};

// The left/right swap belongs to the settings object's 3D state.
Kit::Int32LinkValue BindLeftRightImage(Wrapper* settings)
{
    // Bind covers only accessors of the settings object's own class or its base, so this option
    // needs a function of its own. It runs once, during Build, and goes through the settings
    // pointer, which therefore must not be null and must already have its Setup3D object.
    return Kit::LinkTo(settings->Setup3D.Get(), &Setup3D::OnGetThreeD_LeftRightImage,
                       &Setup3D::OnSetThreeD_LeftRightImage);
}

// The row of an option of this module: an id of another module does not
// compile.
consteval int32_t Row(int32_t id)
{
    return RowOf(PreferencesModule1::ModuleIdByte, id);
}

// The current-list row names no items because they are not constant; the constructor supplies them
// after Build. It is a coded list because the offered lists can have gaps, so a position does not
// tell which list is meant. The two timer rows share one item table but are bound to different
// settings.
constexpr OptionRow Rows[] = {
    {Row(OPTION_TYPE_3D_AUTO_START), &Strings::SID_3D_AUTO_START, K::TextList, ThreeDAutoStartItems,
     Bind<&W::OnGetThreeDAutoStart, &W::OnSetThreeDAutoStart>},
    {Row(OPTION_TYPE_3D_START_MESSAGE),
     &Strings::SID_3D_START_MESSAGE,
     K::OffOn,
     {},
     Bind<&W::OnGetThreeDStartMessage, &W::OnSetThreeDStartMessage>},
    {Row(OPTION_TYPE_3D_LOCK), &Strings::SID_3D_LOCK, K::OffOn, {}, Bind<&W::OnGetThreeDLock, &W::OnSetThreeDLock>},
    {Row(OPTION_TYPE_3D_TIMER_LOCK),
     &Strings::SID_3D_TIMER_LOCK,
     K::OffOn,
     {},
     Bind<&W::OnGetThreeDTimerLock, &W::OnSetThreeDTimerLock>},
    {Row(OPTION_TYPE_INPUT_LOCK), &Strings::SID_INPUT_LOCK, K::TextList, InputLockItems,
     Bind<&W::OnGetInputLock, &W::OnSetInputLock>},
    {Row(OPTION_TYPE_MEDIA_RENDERER),
     &Strings::SID_MEDIA_RENDERER,
     K::OffOn,
     {},
     Bind<&W::OnGetMediaRenderer, &W::OnSetMediaRenderer>},
    {Row(OPTION_TYPE_DMC_ACCESS_CONTROL),
     &Strings::SID_ACCESS_CONTROL,
     K::OffOn,
     {},
     Bind<&W::OnGetDMC_AccessControl, &W::OnSetDMC_AccessControl>},
    {Row(OPTION_TYPE_HDMI_INFORMATION_DISPLAY),
     &Strings::SID_HDMI_INFORMATION_DISPLAY,
     K::OffOn,
     {},
     Bind<&W::OnGetHDMIInformationDisplay, &W::OnSetHDMIInformationDisplay>},
    {Row(OPTION_TYPE_POWER_LED), &Strings::SID_POWER_LED, K::TextList, PowerLedItems,
     Bind<&W::OnGetPowerLed, &W::OnSetPowerLed>},
    {Row(OPTION_TYPE_IR_CONTROL), &Strings::SID_IR_CONTROL, K::TextList, IRControlItems,
     Bind<&W::OnGetIRControl, &W::OnSetIRControl>},
    {Row(OPTION_TYPE_NAVIGATION), &Strings::SID_NAVIGATION, K::TextList, NavigationItems,
     Bind<&W::OnGetNavigation, &W::OnSetNavigation>},
    {Row(OPTION_TYPE_HISTORY_LIST),
     &Strings::SID_HISTORY_LIST,
     K::OffOn,
     {},
     Bind<&W::OnGetHistoryList, &W::OnSetHistoryList>},
    {Row(OPTION_TYPE_ANT_CABLE_LIST),
     &Strings::SID_ANT_CABLE_LIST,
     K::OffOn,
     {},
     Bind<&W::OnGetAntCableList, &W::OnSetAntCableList>},
    {Row(OPTION_TYPE_INPUTS_LIST),
     &Strings::SID_INPUTS_LIST,
     K::OffOn,
     {},
     Bind<&W::OnGetInputsList, &W::OnSetInputsList>},
    {Row(OPTION_TYPE_FAVORITES_LIST),
     &Strings::SID_FAVORITES_LIST,
     K::OffOn,
     {},
     Bind<&W::OnGetFavoritesList, &W::OnSetFavoritesList>},
    {Row(OPTION_TYPE_KELSA_LINK_LIST),
     &Strings::SID_KELSA_LINK_LIST,
     K::OffOn,
     {},
     Bind<&W::OnGetKELSALinkList, &W::OnSetKELSALinkList>},
    {Row(OPTION_TYPE_ENABLE_RATING_BLOCK),
     &Strings::SID_ENABLE_RATING_BLOCKING,
     K::OffOn,
     {},
     Bind<&W::OnGetEnableRatingBlock, &W::OnSetEnableRatingBlock>},
    {Row(OPTION_TYPE_GAME_TIMER), &Strings::SID_GAME_TIMER, K::TextList, TimerItems,
     Bind<&W::OnGetGameTimerIndex, &W::OnSetGameTimerIndex>},
    {Row(OPTION_TYPE_CURRENT_CBLIST),
     nullptr,
     K::CodedList,
     {},
     Bind<&W::OnGetCurrentCBList, &W::OnSetCurrentCBList>,
     0,
     Handler<&PreferencesModule1::CurrentCBList_Initialize>},
    {Row(OPTION_TYPE_2D_3D_DEPTH),
     &Strings::SID_2D_3D_Depth,
     K::Slider,
     {},
     Bind<&W::OnGetThreeDDepth, &W::OnSetThreeDDepth>},
    {Row(OPTION_TYPE_ENABLE_3D_TIMER), &Strings::SID_ENABLE_3D_TIMER, K::TextList, TimerItems,
     Bind<&W::OnGetThreeD_EnableTimer, &W::OnSetThreeD_EnableTimer>},
    {Row(OPTION_TYPE_3D_IMPORTANT_INFO), &Strings::SID_DO_NOT_DISPLAY_AGAIN, K::TextList, NoYesItems,
     Bind<&W::OnGetThreeD_DisplayInfo, &W::OnSetThreeD_DisplayInfo>},
    {Row(OPTION_TYPE_3D_LEFT_RIGHT_IMAGE), &Strings::SID_LEFT_RIGHT_IMAGE, K::TextList, LeftRightItems,
     &BindLeftRightImage},
    {Row(OPTION_TYPE_TV_POWERON_CONTROL), &Strings::SID_TV_POWERON_CONTROL, K::TextList, PowerOnControlItems,
     Bind<&W::OnGetTVPowerOnControl, &W::OnSetTVPowerOnControl>},
    {Row(OPTION_TYPE_ENABLE_DLNA), nullptr, K::OffOn, {}, Bind<&W::OnGetEnableDlna, &W::OnSetEnableDlna>},
};
// Keeps each index unique and inside the table, so a new row has to be inserted by its index.
static_assert(RowsFit(Rows, PreferencesModule1::OptionCount), "the rows are in order and within the module's table");

}  // namespace

// Build has to come first, since it creates the record that is adjusted below and would overwrite
// Items from the row.
PreferencesModule1::PreferencesModule1(Wrapper* settings)
{
    Build(ModuleIdByte, settings, OptionCount, Rows);
    // The list of lists shows the offered ones; nothing is offered before
    // the first use.
    OptionDataClass* lists = Options.At(IndexOf(OPTION_TYPE_CURRENT_CBLIST));
    // The span only views the module's array, so a later refill shows through without assigning
    // Items again.
    lists->Items = CBListOffered;
    // Num, not the length of the span, says how many entries are filled. While it is 0, every
    // setting converts to UnknownId.
    lists->Num = 0;
}

// The sender is ignored and the record is taken from the module's own table, as the handler serves
// that single option. Without a settings object nothing changes, and the offer of the previous use
// remains.
void PreferencesModule1::CurrentCBList_Initialize(Kit::XObject*)
{
    OptionDataClass* record = Options.At(IndexOf(OPTION_TYPE_CURRENT_CBLIST));
    if (!record || !Settings)
        return;
    // The status of the tuner lists has to be set before the filter below asks which lists are
    // enabled; otherwise the offer would reflect the previous source.
    const bool tuner = Settings->IsTunerType(Settings->GetSourceType(Settings->GetCurrentSource(0)));
    for (const int32_t list : TunerLists)
        Settings->SetCBListStatus(list, tuner);

    // Enabled lists are packed to the front in the order of CBLists. If only lists 0, 2 and 4 are
    // enabled, they fill entries 0 to 2 and Num becomes 3, so a setting of 4 converts to Id 2. The
    // array needs room for CBListCount entries, the case where every list is enabled.
    int32_t count = 0;
    for (const OptionItem& list : CBLists)
        if (Settings->IsCBListEnabled(list.Value))
            CBListOffered[count++] = list;
    // Entries from count onward keep what an earlier, longer offer left there. Num has to be
    // updated on every refill so that CodedVal2Id does not match one of them.
    record->Num = count;

    // The current list must be one the browser shows. With no list enabled
    // there is nothing to change it to, and the stored choice stays.
    if (count > 0 && !Settings->IsCBListEnabled(Settings->OnGetCurrentCBList()))
        Settings->OnSetCurrentCBList(CBListOffered[0].Value);
}

}  // namespace RuziRiv
