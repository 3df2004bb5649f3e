#include "platform/sim/ServicePort.h"

#include "kit/system/Paths.h"
#include "kit/system/SafeFile.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <poll.h>
#include <termios.h>
#include <thread>
#include <unistd.h>

namespace Sim::ServicePort {

namespace {

constexpr const char* PortPath = "/dev/ttyS0";
constexpr const char* LogFile = "/var/log/ttyS0.log";

struct Port {
    std::mutex Lock;
    int Master = -1;
    // The simulation keeps the slave side open itself, so that the line
    // stays up between the program's own open and close.
    int Slave = -1;
    int StopPipe[2] = {-1, -1};
    std::string Log;
    std::thread Reader;
};

Port& ThePort()
{
    static Port port;
    return port;
}

// Appends whatever the master side holds now; false once it has nothing more.
bool CopyAvailable(Port& port)
{
    char buffer[4096];
    const ssize_t n = read(port.Master, buffer, sizeof buffer);
    if (n <= 0)
        return false;
    // A log that is no regular file (a FIFO no one reads) would hold the
    // reader, and the run's end with it: it is left unwritten.
    const int log = Kit::OpenRegularFile(port.Log, O_WRONLY | O_APPEND | O_CREAT);
    if (log >= 0) {
        for (ssize_t done = 0; done < n;) {
            const ssize_t written = write(log, buffer + done, static_cast<size_t>(n - done));
            if (written < 0 && errno == EINTR)
                continue;
            if (written <= 0)
                break;
            done += written;
        }
        close(log);
    }
    return true;
}

void ReadLoop(Port& port)
{
    for (;;) {
        pollfd fds[2] = {{port.Master, POLLIN, 0}, {port.StopPipe[0], POLLIN, 0}};
        if (poll(fds, 2, -1) < 0) {
            if (errno == EINTR)
                continue;
            return;
        }
        if (fds[1].revents)
            return;
        if (fds[0].revents & POLLIN)
            CopyAvailable(port);
        else if (fds[0].revents)
            return;
    }
}

void CloseAll(Port& port)
{
    for (int* fd : {&port.Master, &port.Slave, &port.StopPipe[0], &port.StopPipe[1]}) {
        if (*fd >= 0)
            close(*fd);
        *fd = -1;
    }
}

}  // namespace

std::string LogPath()
{
    return Kit::ResolvePath(LogFile);
}

bool Start()
{
    Port& port = ThePort();
    std::lock_guard lock(port.Lock);
    if (port.Master >= 0)
        return true;
    const std::string link = Kit::ResolvePath(PortPath);
    const std::string directory = link.substr(0, link.rfind('/'));
    port.Log = LogPath();
    if (!Kit::MakeDirectories(directory) || !Kit::MakeDirectories(port.Log.substr(0, port.Log.rfind('/')))) {
        std::fprintf(stderr, "service port: cannot create %s\n", directory.c_str());
        return false;
    }
    port.Master = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    const char* slaveName =
        port.Master >= 0 && grantpt(port.Master) == 0 && unlockpt(port.Master) == 0 ? ptsname(port.Master) : nullptr;
    if (slaveName)
        port.Slave = open(slaveName, O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (port.Slave >= 0) {
        termios raw {};
        tcgetattr(port.Slave, &raw);
        cfmakeraw(&raw);
        tcsetattr(port.Slave, TCSANOW, &raw);
    }
    unlink(link.c_str());
    if (port.Slave < 0 || symlink(slaveName, link.c_str()) != 0 || pipe2(port.StopPipe, O_CLOEXEC) != 0) {
        std::fprintf(stderr, "service port: cannot provide %s: %s\n", link.c_str(), std::strerror(errno));
        CloseAll(port);
        return false;
    }
    port.Reader = std::thread(ReadLoop, std::ref(port));
    // A program that ends without the simulation's shutdown still drains
    // the port and ends its reader.
    static const bool stopAtExit = std::atexit(Stop) == 0;
    (void)stopAtExit;
    return true;
}

void Stop()
{
    Port& port = ThePort();
    std::lock_guard lock(port.Lock);
    if (port.Master < 0)
        return;
    const char stop = 1;
    if (write(port.StopPipe[1], &stop, 1) != 1)
        std::fprintf(stderr, "service port: cannot stop its reader\n");
    port.Reader.join();
    // What the program wrote last is still in the line: copy it out.
    fcntl(port.Master, F_SETFL, fcntl(port.Master, F_GETFL) | O_NONBLOCK);
    while (CopyAvailable(port)) {
    }
    CloseAll(port);
}

}  // namespace Sim::ServicePort
