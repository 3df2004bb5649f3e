/*
 * Runs a program as a child process with both its output streams in one pipe, which the parent
 * reads until end of file before it collects the exit status. The helpers beside it give tests
 * what they check such a run with: the path of a built program, the size of a PNG from its header,
 * and one report cut out of the collected output.
 */
#include "support/RunProgram.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace TestSupport {

ProgramResult RunProgram(const std::string& program, const std::vector<std::string>& arguments,
                         const std::vector<std::string>& environment, int timeoutMs,
                         const std::string& workingDirectory, const std::string& terminateOn)
{
    ProgramResult result;
    int pipeFds[2];
    if (pipe(pipeFds) != 0)
        return result;
    const pid_t child = fork();
    if (child == 0) {
        dup2(pipeFds[1], STDOUT_FILENO);
        dup2(pipeFds[1], STDERR_FILENO);
        close(pipeFds[0]);
        close(pipeFds[1]);
        // putenv keeps the pointer it is given, so each entry gets a copy of its own that lasts
        // until execv.
        for (const auto& entry : environment)
            putenv(strdup(entry.c_str()));
        if (!workingDirectory.empty() && chdir(workingDirectory.c_str()) != 0)
            _exit(126);
        std::vector<char*> argv;
        argv.push_back(const_cast<char*>(program.c_str()));
        for (const auto& argument : arguments)
            argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        execv(program.c_str(), argv.data());
        // Reached only when execv fails; _exit ends the forked copy without running the parent's
        // exit handlers or flushing its buffers twice.
        _exit(127);
    }
    // While the parent held this write end open, read would never report end of file and the loop
    // would not end with the child.
    close(pipeFds[1]);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    bool killed = false;
    bool terminated = false;
    char buffer[4096];
    for (;;) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        // After the kill the loop goes on, to collect what is still in the pipe.
        if (left.count() <= 0 && !killed) {
            kill(child, SIGKILL);
            killed = true;
        }
        pollfd fd {pipeFds[0], POLLIN, 0};
        // Waits at most a second, so the deadline is looked at again even when the child is
        // silent; with 250 ms left it waits 250.
        if (poll(&fd, 1, killed ? 1000 : static_cast<int>(std::min<long>(left.count(), 1000))) > 0) {
            const ssize_t n = read(pipeFds[0], buffer, sizeof(buffer));
            if (n <= 0)
                break;
            result.Output.append(buffer, static_cast<size_t>(n));
            // Searches all the output so far, since the text may arrive split between two reads.
            if (!terminated && !terminateOn.empty() && result.Output.find(terminateOn) != std::string::npos) {
                kill(child, SIGTERM);
                terminated = true;
            }
        }
    }
    close(pipeFds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    result.ExitCode = (!killed && WIFEXITED(status)) ? WEXITSTATUS(status) : -1;
    return result;
}

std::string BuiltFile(const std::string& relative)
{
    const char* binary = std::getenv("TVUI_BINARY_DIR");
    std::error_code error;
    const auto directory = std::filesystem::absolute(binary ? binary : ".", error);
    return (error ? std::string(".") : directory.string()) + "/" + relative;
}

std::pair<int, int> PngSize(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    unsigned char header[24] = {};
    if (!file.read(reinterpret_cast<char*>(header), sizeof(header)))
        return {0, 0};
    static const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (std::memcmp(header, signature, 8) != 0 || std::memcmp(header + 12, "IHDR", 4) != 0)
        return {0, 0};
    // PNG stores numbers high byte first: 00 00 07 80 gives 1920.
    auto word = [&](int at) {
        return (header[at] << 24) | (header[at + 1] << 16) | (header[at + 2] << 8) | header[at + 3];
    };
    return {word(16), word(20)};
}

std::string FormsReport(const std::string& output, int which)
{
    size_t at = 0;
    for (int n = 0; n <= which; ++n) {
        // Starting one past the last match keeps it from being found again.
        at = output.find("forms: ", n == 0 ? 0 : at + 1);
        if (at == std::string::npos)
            return {};
    }
    const size_t end = output.find("forms: ", at + 1);
    return output.substr(at, end == std::string::npos ? std::string::npos : end - at);
}

}  // namespace TestSupport
