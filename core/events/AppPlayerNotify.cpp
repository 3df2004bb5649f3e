/*
 * Wraps a bare notification code, without strings, in a message and puts it on the notification
 * queue.
 */
#include "core/events/AppPlayerNotify.h"

#include "platform/agents/Agents.h"

#include <cstdio>
#include <cstdlib>

extern "C" int SendAppPlayerNotifyMsg(int code)
{
    NtfyMessage* message = nullptr;
    if (ntfy_convert_strings_to_sysv_msg(code, nullptr, nullptr, &message) != 0 || !message) {
        std::printf("Failed to convert the notification message in thread in: %s\n", "SendAppPlayerNotifyMsg");
        return 0;
    }
    const int32_t sent = ntfy_send_sysv_msg(ntfy_get_mqid(), message);
    // Freed before the result is tested, so the message is released whether or not it was sent.
    std::free(message);
    if (sent != 0) {
        std::printf("Failed to send the notification message in thread in: %s\n", "SendAppPlayerNotifyMsg");
        return 0;
    }
    return 1;
}
