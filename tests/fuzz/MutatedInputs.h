#pragma once

#include <cstddef>
#include <random>
#include <string>
#include <vector>

// Inputs for a fuzzer's check run as a plain test, so that every build
// exercises it: random bytes and mutations of earlier inputs (inserted,
// changed, erased, repeated and cut bytes), with the bytes in `special` (the
// format's own) given extra weight.
namespace FuzzInputs {

inline char RandomByte(const std::string& special, std::mt19937& random)
{
    if (random() % 2)
        return special[random() % special.size()];
    return static_cast<char>(random() % 256);
}

inline std::string Mutate(std::string input, const std::string& special, std::mt19937& random)
{
    const int edits = 1 + static_cast<int>(random() % 8);
    for (int i = 0; i < edits; ++i) {
        const size_t at = input.empty() ? 0 : random() % (input.size() + 1);
        switch (random() % 5) {
        case 0:
            input.insert(at, 1, RandomByte(special, random));
            break;
        case 1:
            if (at < input.size())
                input[at] = RandomByte(special, random);
            break;
        case 2:
            input.erase(at, random() % 16);
            break;
        case 3:
            input.insert(at, input.substr(random() % (input.size() + 1), random() % 64));
            break;
        default:
            input.resize(at);
            break;
        }
    }
    return input;
}

// Adds `count` inputs to `inputs` (which holds the seeds): every third one
// random bytes (fewer than `longest`), the others mutations.
inline void AddMutatedInputs(std::vector<std::string>& inputs, const std::string& special, int count,
                             std::mt19937& random, size_t longest = 1500)
{
    for (int i = 0; i < count; ++i) {
        if (i % 3 == 0) {
            std::string bytes(random() % longest, '\0');
            for (char& byte : bytes)
                byte = RandomByte(special, random);
            inputs.push_back(bytes);
        } else {
            inputs.push_back(Mutate(inputs[random() % inputs.size()], special, random));
        }
    }
}

}  // namespace FuzzInputs
