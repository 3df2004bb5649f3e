#pragma once

extern "C" {
// Sends notification `code` to the application player through the system
// manager's message queue. 1 when it was sent, 0 (with a console line) when
// the message could not be made or sent.
int SendAppPlayerNotifyMsg(int code);
}
