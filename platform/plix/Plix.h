#pragma once

// The operations interface: product features and model information,
// customised properties, HDMI-CEC key handling and monitor reports.

#include <cstdint>

extern "C" {

enum {
    PLIX_OK = 0,
    PLIX_ERROR = 1,
};

// Reads the product's feature configuration; call once at start-up.
int32_t PLIX_Feature_Config_Init(void);
// Starts the operations interface's debug console.
int32_t plix_dbg_init(void);
// The monitor's once-a-second report of the OSD and caption states.
int32_t PLIX_Monitor(int32_t window, int32_t osdState, int32_t captionState);

// How a remote key is treated while an HDMI-CEC device is shown:
// 2 the key belongs to the device, 1 to the TV and the device, 0 to the TV.
int32_t PLIX_CEC_GetKeyType(uint32_t keyCode);

// Model information, 92 bytes.
typedef struct PlixModelInfo {
    char ModelName[16];    // 0
    int32_t ModelWord;     // 16: model number
    int32_t PanelType;     // 20: 6 for a panel without a model name of its own
    int32_t PlatformType;  // 24: 3 keeps the chip library's console prints on
    char SerialText[32];   // 28
    char SeriesText[32];   // 60
} PlixModelInfo;
int32_t PLIX_GetModelInfo(PlixModelInfo* info);

// Frame-rate converter: control commands (9 motion smoothing on, 10 off) and
// its firmware version {version, model id, panel size, 0...}, 8 bytes.
int32_t PLIX_frc_IOControl(int32_t command, int32_t argument);
int32_t PLIX_frc_get_firmware_versionRC(uint8_t* record, int32_t flags);

// Numbered customised properties of the product. Two of them form the
// backlight curve of the automatic brightness: property 48 holds the
// ambient-light step (0 darkest .. 10 brightest) that property 49 answers
// for, and reading 49 takes a record of three words {video preset, step,
// level} whose first two are the question and whose third receives the
// backlight level of that step.
enum {
    PLIX_PROPERTY_BACKLIGHT_STEP = 48,
    PLIX_PROPERTY_BACKLIGHT_LEVEL = 49,
};
int32_t PLIX_GetCustomizedProperty(int32_t id, int32_t* value);
int32_t PLIX_SetCustomizedProperty(int32_t id, int32_t value);

// The ambient-light sensor's driver: set-up, start, stop and end, and its
// reading, 0 (dark) to 1023 (bright).
int32_t PLIX_light_sensor_Init(void);
int32_t PLIX_light_sensor_Start(void);
int32_t PLIX_light_sensor_Stop(void);
int32_t PLIX_light_sensor_Terminate(void);
uint32_t PLIX_light_sensor_Get(void);

// The front indicator: 1 normal (on), 0 off; 11 and 12 the two test colours.
int32_t PLIX_Led_SetState(int32_t state);

// A service-remote command record, 28 bytes: the code, a MAC address text
// and a repeat word.
typedef struct PlixFactoryCommand {
    uint32_t Code;
    char MacText[20];
    int32_t Repeat;
} PlixFactoryCommand;
// Hands a command back to the platform, which delivers it a moment later
// as a new service-remote command (middleware event 106, sub-kind 0).
int32_t PLIX_CustomDispatchFactoryCommand(const PlixFactoryCommand* command);

// The parameters of the factory's network speed test; the third is the
// measurement's transfer size in kilobytes.
int32_t PLIX_PlatformMiscs_GetSpeedTestInfo(int32_t* first, int32_t* second, int32_t* size);

// The HDMI switch's audio return channel: the port that carries it (0 none)
// and switching it on (1) or off (0) on a port.
int32_t PLIX_hdmiswitch_GetARCPort(int32_t* port);
int32_t PLIX_hdmiswitch_SetARC(int32_t port, int32_t on);
}
