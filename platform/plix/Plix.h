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

// Numbered customised properties of the product.
int32_t PLIX_GetCustomizedProperty(int32_t id, int32_t* value);
int32_t PLIX_SetCustomizedProperty(int32_t id, int32_t value);

// The front indicator: 1 normal (on), 0 off.
int32_t PLIX_Led_SetState(int32_t state);
}
