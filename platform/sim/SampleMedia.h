#pragma once

#include <string>

namespace Sim {

// A simulated USB stick's volume label (one line), the name the media layer
// gives the stick, is kept beside the stick's folder, in the file of the
// folder's name with this suffix; formatting the stick keeps it.
inline constexpr const char* VolumeLabelSuffix = ".label";

// Writes the simulated set's sample media into `folder` (made when missing):
// Photos/ (PNG and JPEG pictures of known colours, one with EXIF data, one
// tall, one damaged, one in a sub-folder), Music/ (WAV files, two with tags)
// and Videos/ (MP4 files carrying only their duration, one damaged). Answers
// false when a file cannot be written.
bool WriteSampleMedia(const std::string& folder);

// Copies the regular files and folders below `from` into `to`, skipping
// links; answers false when something cannot be copied.
bool CopyTree(const std::string& from, const std::string& to);

}  // namespace Sim
