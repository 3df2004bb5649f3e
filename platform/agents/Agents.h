#pragma once

// The platform's agents (standby, profile) and its System V message queues.

#include <cstdint>

extern "C" {

// Standby agent: told when the streaming application takes (1) or gives
// back (0) the video path; its standby mode (2: a network standby in which
// the TV keeps the streaming source).
int32_t agent_standby_notify_tz707_state(int32_t state);
int32_t agent_standby_get_standby_mode(void);

// Channel agent: the source and channel shown in a window (0 main, 1
// sub-picture); 0 on success, 1 when the window shows no tuner channel.
int32_t channel_agent_get_current_channel(int32_t window, int32_t* source, int32_t* major, int32_t* minor);

// Profile agent: the sources the streaming application uses.
int32_t profile_agent_get_ext_source(void);
int32_t profile_agent_get_multimedia_source(void);

// Notifications to the media player process through a System V queue.
typedef struct NtfyMessage {
    long Type;
    int32_t Code;
    char Text[2][64];
} NtfyMessage;

// Builds a message for notification `code` with up to two texts (either may
// be null). The message is allocated with malloc; the caller frees it with
// free(). 0 on success.
int32_t ntfy_convert_strings_to_sysv_msg(int32_t code, const char* text1, const char* text2, NtfyMessage** message);
// The id of the media player's queue (-1 when there is none).
int32_t ntfy_get_mqid(void);
// Sends a message; 0 on success.
int32_t ntfy_send_sysv_msg(int32_t queue, NtfyMessage* message);
}
