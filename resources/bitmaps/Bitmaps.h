#pragma once

#include "kit/resources/Bitmap.h"

// The program's bitmaps: our own artwork, drawn procedurally on first use and
// registered under the names below. A bitmap meant for nine-part drawing
// measures a multiple of 3 both ways.
namespace Bitmaps {

// The sliders: the image slider's groove and knob, the framed slider's groove
// and red bar (nine-part).
extern Resources::Bitmap SliderBgFrame;
extern Resources::Bitmap SliderIndicator;
extern Resources::Bitmap SliderGroove;
extern Resources::Bitmap SliderIndicatorRed;
// The progress bars of the scan and software-update screens: the groove and
// the bar stretched along it (both nine-part).
extern Resources::Bitmap ScanSliderBackground;
extern Resources::Bitmap ScanSliderIndicator;

// The scroll bar: its background (16 x 331), arrows (16 x 16) and thumb (16 x 80).
extern Resources::Bitmap ScrollBackground;
extern Resources::Bitmap ScrollUp;
extern Resources::Bitmap ScrollDown;
extern Resources::Bitmap ScrollBar;

// The channel browser's focus ring (nine-part).
extern Resources::Bitmap ChBrowserCursor;

// The up and down arrows of the colour adjustment screens.
extern Resources::Bitmap BaseColorAdjustUpArrow;
extern Resources::Bitmap BaseColorAdjustDownArrow;

// Dialog push buttons (110 x 27) and the digit boxes of the PIN entry (32 x 32).
extern Resources::Bitmap DialogButtonNonfocus;
extern Resources::Bitmap DialogButtonFocus;
extern Resources::Bitmap PinButtonNonfocus;
extern Resources::Bitmap PinButtonFocus;

// Check boxes: the empty box, the box with its mark, the focus ring (27 x 27).
extern Resources::Bitmap CheckBox;
extern Resources::Bitmap CheckBoxCheck;
extern Resources::Bitmap CheckBoxButtonFocus;

// Option rows: the row backgrounds and the arrows shown while focused; the
// Select ones for the menus' rows, the Network and Toggle ones for the small
// rows of the recording dialogs.
extern Resources::Bitmap SelectButtonNonFocused;
extern Resources::Bitmap SelectButtonFocused;
extern Resources::Bitmap NetworkButtonNonfocus;
extern Resources::Bitmap NetworkButtonFocus;
extern Resources::Bitmap OptionButtonLeftArrow;
extern Resources::Bitmap OptionButtonRightArrow;
extern Resources::Bitmap ToggleButtonLeftArrow;
extern Resources::Bitmap ToggleButtonRightArrow;

// Lists: the scroll arrows of the option lists (20 x 20), the rows of the
// time-zone list and the focused row of the information lists, and the input
// icons of the input list (one per input, 24 x 24).
extern Resources::Bitmap OptionButtonUpArrow;
extern Resources::Bitmap OptionButtonDownArrow;
extern Resources::Bitmap TimeZoneListButtonNonfocus;
extern Resources::Bitmap TimeZoneListButtonFocus;
extern Resources::Bitmap ChannelOptionButtonFocus;
extern Resources::Bitmap InputListSource0;
extern Resources::Bitmap InputListSource1;
extern Resources::Bitmap InputListSource2;
extern Resources::Bitmap InputListSource3;
extern Resources::Bitmap InputListSource4;
extern Resources::Bitmap InputListSource5;
extern Resources::Bitmap InputListSource6;
extern Resources::Bitmap InputListSource7;
extern Resources::Bitmap InputListSource8;
extern Resources::Bitmap InputListSource9;

// The non-menu bars and pop-ups: the adjustment bars' slider (its groove
// with and without the middle mark, and its knob) and the spinner boxes.
extern Resources::Bitmap BlueSliderBgFrame;
extern Resources::Bitmap BlueSliderBgFrameNoY;
extern Resources::Bitmap BlueSliderIndicator;
extern Resources::Bitmap ChannelLockButtonNonfocus;
extern Resources::Bitmap ChannelLockButtonFocus;

// The framed dialogs: their frame (nine-part, a 34-pixel border) and the
// line under their caption.
extern Resources::Bitmap MiniGuideBackground;
extern Resources::Bitmap PopUpDivider;
// The frame of the notices and questions shown over the guide and the
// recording lists (nine-part), and the warning icon of the message bar.
extern Resources::Bitmap MediaQuickMenuBg;
extern Resources::Bitmap Alert_Large;

// The busy indicator at the top right (36 x 36, eight frames of a turning
// ring of dots) and the flag shown while a recording starts.
extern Resources::Bitmap WaitingCircleZorn;
extern Resources::Bitmap RecordFlag;

// The help bar's key icons (28 x 28), one per help bit.
extern Resources::Bitmap HelpBarCursor;
extern Resources::Bitmap HelpBarNum;
extern Resources::Bitmap HelpBarLeftRight;
extern Resources::Bitmap HelpBarLeft;
extern Resources::Bitmap HelpBarRight;
extern Resources::Bitmap HelpBarUpDown;
extern Resources::Bitmap HelpBarUp;
extern Resources::Bitmap HelpBarDown;
extern Resources::Bitmap HelpBarUpDownLeftRight;
extern Resources::Bitmap HelpBarOk;
extern Resources::Bitmap HelpBarQuick;
extern Resources::Bitmap HelpBarPageUpDown;
extern Resources::Bitmap HelpBarRedBall;
extern Resources::Bitmap HelpBarGreenBall;
extern Resources::Bitmap HelpBarYellowBall;
extern Resources::Bitmap HelpBarBlueBall;
extern Resources::Bitmap HelpBarPageLeftRight;
extern Resources::Bitmap HelpBarRecord;
extern Resources::Bitmap HelpBarReturn;
extern Resources::Bitmap HelpBarExit;
// The guide's help line: the TV key, page up and page down.
extern Resources::Bitmap HelpBarTV;
extern Resources::Bitmap HelpBarPageUp;
extern Resources::Bitmap HelpBarPageDown;

// The volume and mute bars: their background (nine-part), the speaker
// (32 x 32), the speaker struck out once (half mute) or crossed (full mute,
// 40 x 40), and the amplifier's plus and minus arrows (30 x 20).
extern Resources::Bitmap VolumeBarBackground;
extern Resources::Bitmap VolumeBarImage;
extern Resources::Bitmap HalfMuteImage;
extern Resources::Bitmap FullMuteImage;
extern Resources::Bitmap AmplifierVolumePlus;
extern Resources::Bitmap AmplifierVolumeMinus;

}  // namespace Bitmaps
