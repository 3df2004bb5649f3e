/*
 * Gives every key code a plan, made of a rule and an action, from one table fixed at compile time.
 * A row covers a run of codes from its first to its last key, and PlanOf finds the row or falls
 * back to a plan that passes and does nothing. The two halves are independent: a key can have a
 * rule without an action, or an action under the plain Pass rule. Rows must stay in code order,
 * and the actions must stay in the order of the function table in NonMenuKeyTable.cpp; both are
 * checked when compiling.
 */
#pragma once

#include "core/subsystem/KeyRoles.h"
#include "kit/core/KeyCodes.h"
#include "nonmenu/system/KeyRows.h"

#include <cstdint>

// The keys of normal viewing, one row per key (or run of like keys): the
// rule that says whether the key may act in the present state (the key
// filter, NonMenuKeyFilter.cpp) and the action it then takes (the key table,
// NonMenuKeyTable.cpp).
namespace NonMenuSystem {

// Whether a key the active application routed here may act now.
enum class KeyRule : uint8_t {
    // Also the rule of codes without a row, as the default in KeyPlan.
    Pass,
    Refuse,
    Volume,      // volume and mute: always pass, whatever is open
    PlayerOnly,  // only the player's rule, once no 3D dialog is open
    // The rows with this rule name no action, so HandleKey returns false for these keys even when
    // they pass.
    Navigation,
    // Shared by the digits and two of the channel-browser keys, so a change to this rule affects
    // them all.
    Digit,
    Function,
    Channel,
    // Covers record and stop as well as the playback keys, whose actions differ.
    Transport,
    Dot,
    Return,
    // The TV-like keys use this rule too, but have no action of their own; only KEY_TV switches
    // the source.
    TV,
    Guide,
    Audio,
    Caption,
    PictureSize,
    Info,
    Input,
    Freeze,
    ThreeD,
    Application,
};

// What a key the filter passed does.
enum class KeyAction : uint8_t {
    // Must stay first, with the value 0: its row in the function table holds no function, which
    // makes HandleKey return false.
    NotHandled,
    Digit,
    Timeshift,
    ScheduledRecords,
    TrickPlay,
    PipAudio,
    PipSwap,
    // Kept apart from Digit although both run the same function, which asks for this action to
    // drop steps during tuning.
    ChannelStep,
    PictureMode,
    Volume,
    Quick,
    Record,
    Stop,
    Return,
    TV,
    Guide,
    PipMode,
    Audio,
    Caption,
    PictureSize,
    Info,
    Input,
    Memorize,
    Freeze,
    OutputMode,
    PanelLock,
    SleepTimer,
    ChannelBrowser,
    ChannelBrowserBySource,
    NotAvailable,
    FlashApp,
    WidgetEngine,
    // Must stay last, since the check of the function table derives the number of rows from it. A
    // new action goes before it, with its function at the same position in that table.
    ClearAll,
};

// The defaults let a row leave out its action: {KeyRule::Dot} alone means the Dot rule and
// NotHandled.
struct KeyPlan {
    KeyRule Rule = KeyRule::Pass;
    KeyAction Action = KeyAction::NotHandled;
    constexpr bool operator==(const KeyPlan&) const = default;
};

// Codes without a row pass the filter and are not handled. Sorted, not
// overlapping.
inline constexpr KeyRow<KeyPlan> KeyPlans[] = {
    {Core::KEY_OK, Core::KEY_ESCAPE, {KeyRule::Navigation}},
    {Core::KEY_UP, Core::KEY_RIGHT, {KeyRule::Navigation}},
    {SubSystem::KeyNavigation8, SubSystem::KeyNavigation9, {KeyRule::Refuse}},
    {Core::KEY_0, Core::KEY_9, {KeyRule::Digit, KeyAction::Digit}},
    {Core::KEY_FUNC1, Core::KEY_FUNC1, {KeyRule::Function, KeyAction::Timeshift}},
    {Core::KEY_FUNC2, Core::KEY_FUNC2, {KeyRule::Function, KeyAction::ScheduledRecords}},
    {Core::KEY_FUNC3, Core::KEY_FUNC4, {KeyRule::Function, KeyAction::TrickPlay}},
    {SubSystem::KeyPipAudio, SubSystem::KeyPipAudio, {KeyRule::Pass, KeyAction::PipAudio}},
    {SubSystem::KeyPipSwap, SubSystem::KeyPipSwap, {KeyRule::Pass, KeyAction::PipSwap}},
    {Core::KEY_CHANNEL_UP, Core::KEY_CHANNEL_DOWN, {KeyRule::Channel, KeyAction::ChannelStep}},
    {Core::KEY_PICTURE_MODE, Core::KEY_PICTURE_MODE, {KeyRule::Pass, KeyAction::PictureMode}},
    {Core::KEY_PREVIOUS, Core::KEY_NEXT, {KeyRule::Transport, KeyAction::TrickPlay}},
    {Core::KEY_BACK, Core::KEY_BACK, {KeyRule::Navigation}},
    {Core::KEY_DOT, Core::KEY_DOT, {KeyRule::Dot}},
    {Core::KEY_VOLUME_UP, Core::KEY_VOLUME_DOWN, {KeyRule::Volume, KeyAction::Volume}},
    {Core::KEY_QUICK, Core::KEY_QUICK, {KeyRule::Pass, KeyAction::Quick}},
    {Core::KEY_PLAY, Core::KEY_PAUSE, {KeyRule::Transport, KeyAction::TrickPlay}},
    {Core::KEY_RECORD, Core::KEY_RECORD, {KeyRule::Transport, KeyAction::Record}},
    {Core::KEY_STOP, Core::KEY_STOP, {KeyRule::Transport, KeyAction::Stop}},
    {Core::KEY_RETURN, Core::KEY_RETURN, {KeyRule::Return, KeyAction::Return}},
    {Core::KEY_REWIND, Core::KEY_FAST_FORWARD, {KeyRule::Transport, KeyAction::TrickPlay}},
    {Core::KEY_TV, Core::KEY_TV, {KeyRule::TV, KeyAction::TV}},
    {Core::KEY_GUIDE, Core::KEY_GUIDE, {KeyRule::Guide, KeyAction::Guide}},
    {SubSystem::KeyPipMode, SubSystem::KeyPipMode, {KeyRule::Pass, KeyAction::PipMode}},
    {Core::KEY_MTS, Core::KEY_MTS, {KeyRule::Audio, KeyAction::Audio}},
    {Core::KEY_CLOSED_CAPTION, Core::KEY_CLOSED_CAPTION, {KeyRule::Caption, KeyAction::Caption}},
    {Core::KEY_PICTURE_SIZE, Core::KEY_PICTURE_SIZE, {KeyRule::PictureSize, KeyAction::PictureSize}},
    {Core::KEY_INFO, Core::KEY_INFO, {KeyRule::Info, KeyAction::Info}},
    {Core::KEY_INPUT, Core::KEY_INPUT, {KeyRule::Input, KeyAction::Input}},
    {Core::KEY_MUTE, Core::KEY_MUTE, {KeyRule::Volume, KeyAction::Volume}},
    {SubSystem::KeyMemorize, SubSystem::KeyMemorize, {KeyRule::Pass, KeyAction::Memorize}},
    {Core::KEY_FREEZE, Core::KEY_FREEZE, {KeyRule::Freeze, KeyAction::Freeze}},
    {SubSystem::KeyTVLike1, SubSystem::KeyTVLike3, {KeyRule::TV}},
    {SubSystem::KeyOutputMode, SubSystem::KeyOutputMode, {KeyRule::PlayerOnly, KeyAction::OutputMode}},
    {Core::KEY_3D, Core::KEY_3D, {KeyRule::ThreeD}},
    {SubSystem::KeyPanelLock, SubSystem::KeyPanelLock, {KeyRule::Pass, KeyAction::PanelLock}},
    {SubSystem::KeySleepTimer, SubSystem::KeySleepTimer, {KeyRule::PlayerOnly, KeyAction::SleepTimer}},
    {SubSystem::KeyChannelBrowser, SubSystem::KeyChannelBrowser, {KeyRule::Digit, KeyAction::ChannelBrowser}},
    {SubSystem::KeyChannelBrowserBySource,
     SubSystem::KeyChannelBrowserBySource,
     {KeyRule::Digit, KeyAction::ChannelBrowserBySource}},
    {SubSystem::KeyNotAvailable, SubSystem::KeyNotAvailable, {KeyRule::Application, KeyAction::NotAvailable}},
    {SubSystem::KeyFlashApp, SubSystem::KeyFlashApp, {KeyRule::Application, KeyAction::FlashApp}},
    {SubSystem::KeyWidgetEngine, SubSystem::KeyWidgetEngine, {KeyRule::Application, KeyAction::WidgetEngine}},
    {SubSystem::KeyClearAll, SubSystem::KeyClearAll, {KeyRule::Pass, KeyAction::ClearAll}},
    {SubSystem::KeyChannelBrowserBySource2,
     SubSystem::KeyChannelBrowserBySource2,
     {KeyRule::Pass, KeyAction::ChannelBrowserBySource}},
};

// A code in two rows would have two plans, so overlaps stop the build. A new row belongs where its
// code falls in value, not at the end of the list.
static_assert(IsSortedKeyTable<KeyPlan>(KeyPlans), "the key rows must be sorted and must not overlap");

// The row of a key code.
inline KeyPlan PlanOf(int32_t code)
{
    // The last argument is the answer for a code that no row covers: Pass and NotHandled.
    return LookUpKey<KeyPlan>(KeyPlans, code, KeyPlan {});
}

}  // namespace NonMenuSystem
