/*
 * Holds the one service-port descriptor and the line settings found on opening, which closing puts
 * back. Opening, printing and closing share uart_fd, where -1 means closed.
 */
#include "factory/utility/SerialPort.h"

#include "kit/system/Paths.h"

#include <cstring>
#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

namespace {

constexpr const char* ServicePort = "/dev/ttyS0";

int uart_fd = -1;
termios oldtio {};
// Whether oldtio holds the port's settings: a port whose settings cannot be
// read (not a terminal) is written to, but nothing is "restored" on close.
bool oldtioKept = false;

}  // namespace

extern "C" int32_t VELK_OpenUART(void)
{
    // Closing first restores the line, so the settings saved below are the port's own and not the
    // raw ones of an earlier open.
    if (uart_fd >= 0)
        VELK_CloseUART();
    const int fd = open(Kit::ResolvePath(ServicePort).c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return 2;
    uart_fd = fd;
    oldtioKept = tcgetattr(fd, &oldtio) == 0;
    if (!oldtioKept)
        return 0;
    termios newtio {};
    newtio.c_cflag = B115200 | CS8 | CLOCAL | CREAD;
    newtio.c_iflag = IGNPAR;
    newtio.c_oflag = 0;
    newtio.c_lflag = 0;
    // With these two values a read blocks until at least one byte arrives, without a time limit.
    newtio.c_cc[VTIME] = 0;
    newtio.c_cc[VMIN] = 1;
    cfsetispeed(&newtio, B115200);
    cfsetospeed(&newtio, B115200);
    tcflush(fd, TCIFLUSH);
    tcsetattr(fd, TCSANOW, &newtio);
    return 0;
}

extern "C" int32_t VELK_PrintStringUART(const char* text)
{
    if (!text)
        return 2;
    const size_t length = std::strlen(text);
    // Empty text succeeds even while the port is closed, as this test precedes the descriptor
    // check.
    if (length == 0)
        return 0;
    if (uart_fd < 0)
        return 2;
    const ssize_t written = write(uart_fd, text, length);
    return written == static_cast<ssize_t>(length) ? 0 : 2;
}

extern "C" int32_t VELK_CloseUART(void)
{
    if (uart_fd < 0)
        return 0;
    if (oldtioKept)
        tcsetattr(uart_fd, TCSANOW, &oldtio);
    close(uart_fd);
    uart_fd = -1;
    oldtioKept = false;
    return 0;
}
