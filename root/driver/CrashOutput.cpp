/*
 * Formats the crash report's text and numbers in small stack buffers. Both number writers collect
 * digits from the lowest up, reverse them and pass the result to Put.
 */
#include "root/driver/CrashOutput.h"

#include <unistd.h>

#include <cstring>

namespace MainApp::Crash {

void Put(const char* text)
{
    ssize_t ignored = write(STDOUT_FILENO, text, strlen(text));
    (void)ignored;
}

void PutHex(unsigned long value, int width)
{
    char buffer[24];
    int n = 0;
    do {
        buffer[n++] = "0123456789abcdef"[value & 15];
        value >>= 4;
    } while (value);
    // The digits are still reversed, so zeros added here end up in front: 0xab at width 4 gives
    // 00ab.
    while (n < width)
        buffer[n++] = '0';
    char out[24];
    for (int i = 0; i < n; ++i)
        out[i] = buffer[n - 1 - i];
    out[n] = '\0';
    Put(out);
}

void PutDec(long value)
{
    char buffer[24];
    int n = 0;
    const bool negative = value < 0;
    // Negated as unsigned, because the lowest long has no positive counterpart in a long.
    unsigned long v = negative ? 0ul - static_cast<unsigned long>(value) : static_cast<unsigned long>(value);
    do {
        buffer[n++] = static_cast<char>('0' + v % 10);
        v /= 10;
    } while (v);
    if (negative)
        buffer[n++] = '-';
    char out[24];
    for (int i = 0; i < n; ++i)
        out[i] = buffer[n - 1 - i];
    out[n] = '\0';
    Put(out);
}

const char* BaseName(const char* path)
{
    const char* slash = strrchr(path, '/');
    return slash ? slash + 1 : path;
}

}  // namespace MainApp::Crash
