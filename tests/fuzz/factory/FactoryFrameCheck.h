#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Plays arbitrary bytes to the factory command processor as the service
// frames of the platform's factory event: the first byte's low bit starts
// the factory mode first, then each 28 bytes are one command record (a
// short last one reads as zeros, as the event's translation gives it). Each
// frame must come back with a result of a known kind naming a known form,
// and nothing a frame carries may reach the console as a control byte or a
// byte outside ASCII. Returns the first violation, or an empty text.
//
// The simulated platform is in test mode under a root folder of the
// caller's; the check resets it for every input.
std::string CheckFactoryFrames(const uint8_t* data, size_t size, const std::string& root);
