// The fuzzer's check of the settings file parser, run over a fixed set of
// generated and mutated inputs so that every build exercises it.

#include "fuzz/MutatedInputs.h"
#include "fuzz/store/StorageParserCheck.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

using testing::internal::CaptureStdout;
using testing::internal::GetCapturedStdout;

namespace {

const std::vector<std::string> Seeds = {
    "",
    std::string("\x00\x00", 2),
    "[Language]=<0>\n[CBListMask]=<111>\n[ScreenSaverColor]=<06017017017>\n\xDB\x9A",
    "[A]=<1>\nB]=<2>\n[]=<3>\n[C]=3>\n[D]<4>\n[E]=<>\njunk[F]=<6>tail\n[G]=<7\n[H]=<x>y>\n[A]=<9>\n",
    "[" + std::string(300, 'k') + "]=<" + std::string(300, 'v') + ">\n",
};

// Bytes that matter to the format, given extra weight.
const std::string Special = std::string("[]=<>\n\r\0", 9);

TEST(StorageParserFuzz, GeneratedAndMutatedInputs)
{
    std::mt19937 random(20240601);
    std::vector<std::string> inputs = Seeds;
    FuzzInputs::AddMutatedInputs(inputs, Special, 3000, random);
    // Files at and around the size limit.
    for (size_t size : {63998u, 64000u, 64001u, 70000u}) {
        std::string bytes;
        while (bytes.size() < size)
            bytes += "[K" + std::to_string(bytes.size()) + "]=<" + std::string(random() % 600, 'v') + ">\n";
        bytes.resize(size);
        inputs.push_back(bytes);
    }

    CaptureStdout();  // damaged inputs print the checksum message
    for (const std::string& input : inputs) {
        const std::string violation = CheckStorageParser(reinterpret_cast<const uint8_t*>(input.data()), input.size());
        if (!violation.empty()) {
            GetCapturedStdout();
            FAIL() << violation << " for input of " << input.size() << " bytes: " << testing::PrintToString(input);
        }
    }
    GetCapturedStdout();
}

}  // namespace
