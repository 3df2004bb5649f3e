#pragma once

#include "kit/resources/StringTable.h"
#include "nonmenu/quick/QuickMenuClass.h"

#include <cstdint>
#include <span>

namespace QuickMenu {

// How a quick sub-menu row behaves: a slider changed in place, a list option
// stepped in place, or a plain row that opens a form.
enum class SubRowKind { Slider, Option, Plain };

// One row of a quick sub-menu as data: a caption constant or a fixed text,
// the kind, the option id (the argument of the form a plain row opens) and
// that form, included or by registered name.
struct SubRow {
    const Resources::StringConstant* Caption;
    const char* FixedCaption;
    SubRowKind Kind;
    int32_t Option;
    const Kit::Class& (*Opens)();
    const char* OpensByName;
};

// The common frame of the picture, audio, scale-window and background-music
// sub-menus: rows from a table, 28 pixels apart from y 50, the first one
// focused; quick and back return to the quick menu.
class QuickSubMenu : public QuickMenuClass {
    KIT_CLASS(QuickMenu, QuickSubMenu, QuickMenuClass)
public:
    QuickSubMenu();

    // The widget's Initialize, then the rows show their options.
    void Initialize(Primitives::KeyRoutingParameter* parameter) override;
    // Over the photo viewer, a sub-menu that lets the slide show run on
    // hands the viewer its picture and status events; keys as every quick
    // form.
    Kit::XObject* HandleEvent(Core::Event* event) override;

    // The open photo viewer (exactly of its class), or null.
    static Primitives::KeyRoutingForm* OpenPhotoViewer();

protected:
    // Set by the sub-menus that open over a running slide show.
    bool PassesViewerEvents = false;

    // Sizes and places the form (its bottom at y 530 like the quick menu's),
    // shows the caption and builds the rows of `rows`.
    void Build(const Resources::StringConstant& caption, Kit::Rect bounds, Kit::Point origin,
               std::span<const SubRow> rows);
};

// Brightness, contrast, saturation, hue, colour temperature, dynamic
// contrast, colour enhancement and the picture reset.
class PictureMenu : public QuickSubMenu {
    KIT_CLASS(QuickMenu, PictureMenu, QuickSubMenu)
public:
    PictureMenu();
};

// Treble, bass, balance, equalizer, optical out and the audio reset.
class AudioMenu : public QuickSubMenu {
    KIT_CLASS(QuickMenu, AudioMenu, QuickSubMenu)
public:
    AudioMenu();
};

// The scale window's position and size and their reset.
class ScaleWindowMenu : public QuickSubMenu {
    KIT_CLASS(QuickMenu, ScaleWindowMenu, QuickSubMenu)
public:
    ScaleWindowMenu();

    // Over a media list screen the frame takes the media look.
    void Initialize(Primitives::KeyRoutingParameter* parameter) override;
    // After each slider step: over the movie list, the picture goes back
    // into the list's preview box with the new scale.
    void DoValueChanged(Kit::XObject* sender);
};

// Background music of the slide show on or off, and the music selection.
class BgMusicMenu : public QuickSubMenu {
    KIT_CLASS(QuickMenu, BgMusicMenu, QuickSubMenu)
public:
    BgMusicMenu();

    // After the switch row wrote the setting: on, it starts the chosen music
    // when a slide show runs; off, it stops the music and forgets the
    // playlist. The photo viewer's music icon follows.
    void BgmChange(Kit::XObject* sender);
};

}  // namespace QuickMenu
