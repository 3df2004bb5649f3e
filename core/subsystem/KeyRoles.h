#pragma once

#include "kit/core/KeyCodes.h"

namespace SubSystem {

// The roles this set gives the key codes the kit leaves unnamed. The kit
// names the keys every screen shares (kit/core/KeyCodes.h: Core::KEY_OK,
// Core::KEY_VOLUME_UP, …); the route table, the non-menu system's key rows
// and every screen that reacts to one of the others name it here, so that no
// key with a role is a bare number anywhere else.
enum KeyRole : int {
    // The two keys after the arrows: routed as the arrows are, refused in
    // normal viewing.
    KeyNavigation8 = 8,
    KeyNavigation9 = 9,
    // Picture-in-picture: which window is heard, and swapping the windows.
    KeyPipAudio = 29,
    KeyPipSwap = 30,
    // The player's slow forward, fast backward and fast forward steps (slow
    // backward is Core::KEY_RETURN).
    KeyPlayerSlowForward = 55,
    KeyPlayerFastBackward = 56,
    KeyPlayerFastForward = 57,
    // A code no key of this set gives; the slide show keeps it from the
    // screens behind it.
    KeyPlayerReserved = 60,
    // Codes the remote gives that nothing of this set acts on.
    KeyIdle64 = 64,
    KeyIdle65 = 65,
    // Picture-in-picture: the next dual-window mode.
    KeyPipMode = 69,
    // A code the remote gives that nothing of this set acts on.
    KeyIdle73 = 73,
    // The key only the factory subsystem takes.
    KeyFactory = 81,
    // Memorizes the channel or input being watched.
    KeyMemorize = 86,
    // Codes the remote gives that nothing of this set acts on.
    KeyIdle87 = 87,
    KeyIdle88 = 88,
    // Three keys the key filter treats as the TV key; nothing acts on them.
    KeyTVLike1 = 90,
    KeyTVLike2 = 91,
    KeyTVLike3 = 92,
    // A code the remote gives that nothing of this set acts on.
    KeyIdle93 = 93,
    // Switches the HDMI output mode.
    KeyOutputMode = 94,
    // Shows the panel-lock message.
    KeyPanelLock = 96,
    // Opens the sleep timer.
    KeySleepTimer = 97,
    // A code the remote gives that nothing of this set acts on.
    KeyIdle98 = 98,
    // Opens the channel browser; pages up in a grid.
    KeyChannelBrowser = 99,
    // Opens the channel browser on the list the source chooses; pages down
    // in a grid.
    KeyChannelBrowserBySource = 100,
    // Shows the not-available message.
    KeyNotAvailable = 101,
    // Starts the set's Flash application.
    KeyFlashApp = 102,
    // Starts or ends the widget engine.
    KeyWidgetEngine = 103,
    // Clears the screen.
    KeyClearAll = 104,
    // The remote's page keys give the two codes above: a grid pages with
    // them, normal viewing opens the channel browser.
    KeyPageUp = KeyChannelBrowser,
    KeyPageDown = KeyChannelBrowserBySource,
    // A second key that does as KeyChannelBrowserBySource (the last code the
    // non-menu system's key table knows).
    KeyChannelBrowserBySource2 = 110,
    // The test remote's reset: every screen closes.
    KeyTestReset = 122,
    // The keyboard's character keys, each the first of a run of codes: the
    // capital letters (105 to 130, A to Z; KeyTestReset is the letter R),
    // the small letters (132 to 157), the keys the kit gives punctuation
    // characters (160 to 174), more punctuation keys and keys without a
    // character (176 to 194) and two more without one (195, 196).
    KeyLetterCapitalA = 105,
    KeyLetterSmallA = 132,
    KeyPunctuationFirst = 160,
    KeyPunctuationMore = 176,
    KeyNoCharacterFirst = 195,
};

}  // namespace SubSystem
