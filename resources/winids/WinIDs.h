/*
 * Names the numbers by which forms are told apart, as compile-time constants with no state or
 * functions. Shifting an id right by 24 bits gives its group, and the low 24 bits tell the members
 * of that group apart: 0x1000151 is group 0x01, member 0x151. In the menu group the member part
 * spells the path through the menu tree, while the other groups simply count their members. The
 * compiler accepts two constants of equal value without a word, so a new id has to be compared
 * with the existing ones by hand.
 */
#pragma once

#include <cstdint>

// The window ids of the forms (Primitives::KeyRoutingForm::WinID). The top byte
// is the window group; an id whose lower bytes are zero also stands for its
// whole group (WidgetManager::WidgetManager::HasWidgetInGroup). Two pairs share
// a value: the auto-input and 3D menus, and the base-colour adjustment and
// colour-sensor menus; a lookup by id finds whichever of a pair is open.
namespace WinIDs {

// Group 0x01: menus. Each menu level adds one hexadecimal digit to the id of
// its parent menu.
inline constexpr int32_t WIN_ID_MenuSystem = 0x1000000;
inline constexpr int32_t WIN_ID_MainMenu = 0x1000001;
// Second level: the main menu's digit 1 moves one place left and the entry's own digit follows,
// giving 0x11 here. No constant has the value 0x1000014.
inline constexpr int32_t WIN_ID_NetworkMenu = 0x1000011;
inline constexpr int32_t WIN_ID_TimerMenu = 0x1000012;
inline constexpr int32_t WIN_ID_MediaPlayerMenu = 0x1000013;
inline constexpr int32_t WIN_ID_SettingsMenu = 0x1000015;
// The child's low part is the parent's times 16 plus its own digit, with the group byte left
// alone: the settings menu's 0x15 becomes 0x151 here and 0x155 for the setup menu.
inline constexpr int32_t WIN_ID_PictureMenu = 0x1000151;
inline constexpr int32_t WIN_ID_SoundMenu = 0x1000152;
inline constexpr int32_t WIN_ID_ApplicationsMenu = 0x1000153;
inline constexpr int32_t WIN_ID_PreferencesMenu = 0x1000154;
inline constexpr int32_t WIN_ID_SetupMenu = 0x1000155;
inline constexpr int32_t WIN_ID_AdvancedPictureMenu = 0x1001511;
inline constexpr int32_t WIN_ID_ExpertPictureMenu = 0x1001512;
inline constexpr int32_t WIN_ID_AdvancedSoundSettingsMenu = 0x1001521;
inline constexpr int32_t WIN_ID_AppMediaPlayerMenu = 0x1001531;
inline constexpr int32_t WIN_ID_AutoDemoMenu = 0x1001532;
inline constexpr int32_t WIN_ID_OnTimerMenu = 0x1001534;
inline constexpr int32_t WIN_ID_DummyMenu = 0x1001535;
inline constexpr int32_t WIN_ID_CECSetupMenu = 0x1001541;
inline constexpr int32_t WIN_ID_NetworkSetupMenu = 0x1001542;
inline constexpr int32_t WIN_ID_ChBrowserSetupMenu = 0x1001543;
inline constexpr int32_t WIN_ID_NetflixSetupMenu = 0x1001544;
inline constexpr int32_t WIN_ID_DisplaySettingsMenu = 0x1001545;
inline constexpr int32_t WIN_ID_AVConnectionMenu = 0x1001546;
inline constexpr int32_t WIN_ID_PINSettingMenu = 0x1001547;
inline constexpr int32_t WIN_ID_EnergySavingSettingsMenu = 0x1001548;
inline constexpr int32_t WIN_ID_ParentalLocks = 0x1001549;
// The tenth child of 0x1000154 takes the digit A. One hexadecimal digit gives a menu at most
// fifteen children counted from 1; a sixteenth would carry into the parent's digit.
inline constexpr int32_t WIN_ID_AutoInputMenu = 0x100154A;
// Because this equals the constant above, one switch cannot have both as case labels, and
// comparing ids cannot tell the two menus apart.
inline constexpr int32_t WIN_ID_ThreeDMenu = 0x100154A;
inline constexpr int32_t WIN_ID_TVSettingsMenu = 0x1001551;
inline constexpr int32_t WIN_ID_BaseColorAdjustmentMenu = 0x1015111;
inline constexpr int32_t WIN_ID_ColorSensorMenu = 0x1015111;
inline constexpr int32_t WIN_ID_AutoBrightnessSensorMenu = 0x1015112;
inline constexpr int32_t WIN_ID_NoiseReductionMenu = 0x1015113;
inline constexpr int32_t WIN_ID_CrispenMenu = 0x1015114;
inline constexpr int32_t WIN_ID_RGBFilterMenu = 0x1015121;
inline constexpr int32_t WIN_ID_WhiteBalanceMenu = 0x1015122;
inline constexpr int32_t WIN_ID_AudEQMenu = 0x1015211;
inline constexpr int32_t WIN_ID_PicturePositionMenu = 0x1015451;
inline constexpr int32_t WIN_ID_PCSettingsMenu = 0x1015452;
inline constexpr int32_t WIN_ID_HDMISettingsMenu = 0x1015461;
// Dropping the last digit of 0x154A1 leads back to 0x154A, the value that the 3D menu shares with
// the auto-input menu.
inline constexpr int32_t WIN_ID_ThreeDPinMenu = 0x10154A1;
inline constexpr int32_t WIN_ID_ThreeDSafetyMenu = 0x10154A2;
inline constexpr int32_t WIN_ID_ClosedCaptionMenu = 0x1015511;
inline constexpr int32_t WIN_ID_LocalTimeMenu = 0x1015512;
inline constexpr int32_t WIN_ID_OrvelDCR = 0x1015521;
// Six digits, 0x151211, fill all the room below the group byte. A further level would need
// 0x1512111, whose leading digit runs into the top byte and would turn group 0x01 into 0x02.
inline constexpr int32_t WIN_ID_WhiteBalance2PMenu = 0x1151211;
inline constexpr int32_t WIN_ID_WhiteBalance10PMenu = 0x1151212;
inline constexpr int32_t WIN_ID_HDMIInputModeMenu = 0x1154611;
inline constexpr int32_t WIN_ID_DigitalCCMenu = 0x1155111;
// Two media branches meet here: 0x131 and 0x1311 descend from the media player menu (0x13), but
// 0x15311 descends from WIN_ID_AppMediaPlayerMenu (0x1531).
inline constexpr int32_t WIN_ID_MediaRenderSetupMenu = 0x1000131;
inline constexpr int32_t WIN_ID_MediaControllerSetupMenu = 0x1001311;
inline constexpr int32_t WIN_ID_MediaPlayerSetupMenu = 0x1015311;

// Group 0x02: non-menu widgets and dialogs.
inline constexpr int32_t WIN_ID_VolumeBar = 0x2000001;
// The digits carry no parent in this group: 0x2000021 further down is not a child of this id.
inline constexpr int32_t WIN_ID_ToggleOptionOverlay = 0x2000002;
inline constexpr int32_t WIN_ID_AdjustmentBar = 0x2000003;
inline constexpr int32_t WIN_ID_ConfirmOneOptionDialog = 0x2000004;
inline constexpr int32_t WIN_ID_ConfirmMultiOptionsDialog = 0x2000005;
inline constexpr int32_t WIN_ID_ExternalInputDialog = 0x2000006;
inline constexpr int32_t WIN_ID_HelpBar = 0x2000007;
inline constexpr int32_t WIN_ID_InfoBanner = 0x2000008;
inline constexpr int32_t WIN_ID_DirectMessageBar = 0x2000009;
inline constexpr int32_t WIN_ID_KeyPad = 0x200000A;
inline constexpr int32_t WIN_ID_InputLabelingDialog = 0x200000B;
inline constexpr int32_t WIN_ID_ChannelEntry = 0x200000C;
inline constexpr int32_t WIN_ID_CecInputDialog = 0x200000D;
inline constexpr int32_t WIN_ID_BaseColorAdjustmentBar = 0x200000E;
inline constexpr int32_t WIN_ID_BacklightAdjustmentProDialog = 0x200000F;
// Follows 0x200000F directly, as the count is hexadecimal up to this point.
inline constexpr int32_t WIN_ID_MuteBar = 0x2000010;
inline constexpr int32_t WIN_ID_PinEntry = 0x2000011;
inline constexpr int32_t WIN_ID_ChBrowserDialog = 0x2000012;
inline constexpr int32_t WIN_ID_3D_Dialog = 0x2000013;
inline constexpr int32_t WIN_ID_UBN_Message = 0x2000014;
inline constexpr int32_t WIN_ID_UBN_Updating = 0x2000015;
inline constexpr int32_t WIN_ID_AutoTuningConfirmDialog = 0x2000021;
inline constexpr int32_t WIN_ID_AutoTuningDialog = 0x2000022;
inline constexpr int32_t WIN_ID_AutoTuningErrorDialog = 0x2000023;
inline constexpr int32_t WIN_ID_AutoTuningCompleteDialog = 0x2000024;
inline constexpr int32_t WIN_ID_ManualTuningDialog = 0x2000025;
inline constexpr int32_t WIN_ID_ChannelOptionDialog = 0x2000026;
inline constexpr int32_t WIN_ID_NetworkWidget = 0x2000027;
inline constexpr int32_t WIN_ID_PictureSizeDialog = 0x2000028;
inline constexpr int32_t WIN_ID_BGM_SELECT = 0x2000029;
// The count goes from 0x29 straight to 0x30, and later from 0x39 to 0x40, so the values ending in
// A to F are unused in these two runs.
inline constexpr int32_t WIN_ID_DEVICE_INFO = 0x2000030;
inline constexpr int32_t WIN_ID_BGM_SETUP_MENU = 0x2000031;
inline constexpr int32_t WIN_ID_FullEPGDialog = 0x2000032;
inline constexpr int32_t WIN_ID_RecordedShowsDialog = 0x2000033;
inline constexpr int32_t WIN_ID_ScheduledRecordDialog = 0x2000034;
inline constexpr int32_t WIN_ID_TimeshiftStatusDialog = 0x2000035;
inline constexpr int32_t WIN_ID_RecordTimerDialog = 0x2000036;
inline constexpr int32_t WIN_ID_EPGRecordTimerDialog = 0x2000037;
inline constexpr int32_t WIN_ID_RecordOptionsDialog = 0x2000038;
inline constexpr int32_t WIN_ID_ChannelLogoSettingDialog = 0x2000039;
inline constexpr int32_t WIN_ID_ChannelLogoPanel = 0x2000040;

// Group 0x03: factory screens.
inline constexpr int32_t WIN_ID_ModeIndicator = 0x3000001;
// No constant is equal to 0x3000000, nor to 0x2000000 for the group before, so neither group has a
// named id that stands for the whole of it.
inline constexpr int32_t WIN_ID_ValueDisplay = 0x3000002;
inline constexpr int32_t WIN_ID_FactoryMessage = 0x3000003;
inline constexpr int32_t WIN_ID_StatusCheck = 0x3000004;
inline constexpr int32_t WIN_ID_AdjustmentMenu = 0x3000005;

// Group 0x04: first-time setup.
inline constexpr int32_t WIN_ID_OutOfBox = 0x4000000;

// Group 0x05: quick menus.
inline constexpr int32_t WIN_ID_QuickMenu = 0x5000000;
// WIN_ID_QuickMenu has zero lower bytes, so a group lookup with it also matches this id and the
// next; only an exact comparison singles out the quick menu itself.
inline constexpr int32_t WIN_ID_PlayerControlMenu = 0x5000001;
inline constexpr int32_t WIN_ID_Quick3DSettings = 0x5000002;

// Group 0x12: media and recording players.
inline constexpr int32_t WIN_ID_MediaPlayer = 0x12000000;
// These ids need all eight hexadecimal digits: with one zero fewer, 0x1200031 would fall into
// group 0x01. Groups above 0x7F would not fit a positive int32_t.
inline constexpr int32_t WIN_ID_PhotoMultiView = 0x12000031;
inline constexpr int32_t WIN_ID_PhotoSingleView = 0x12000032;
inline constexpr int32_t WIN_ID_PhotoSingleViewDMR = 0x12000033;
inline constexpr int32_t WIN_ID_MovieListView = 0x12000034;
inline constexpr int32_t WIN_ID_MoviePlayer = 0x12000035;
inline constexpr int32_t WIN_ID_MoviePlayerDMR = 0x12000036;
inline constexpr int32_t WIN_ID_MusicListView = 0x12000037;
inline constexpr int32_t WIN_ID_MusicPlayer = 0x12000038;
inline constexpr int32_t WIN_ID_MusicPlayerDMR = 0x12000039;
// Here the count does go on from 0x39 to 0x3A.
inline constexpr int32_t WIN_ID_PhotoFrame = 0x1200003A;
inline constexpr int32_t WIN_ID_RecordPlaybackDialog = 0x1200003B;
inline constexpr int32_t WIN_ID_RecordPlaybackFullscreenDialog = 0x1200003C;
inline constexpr int32_t WIN_ID_OpenConfirmDialog = 0x1200003D;

}  // namespace WinIDs
