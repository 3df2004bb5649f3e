#include "platform/dorv/MediaParsers.h"

#include "platform/dorv/MediumFile.h"

#include <libexif/exif-data.h>

#include <taglib/audioproperties.h>
#include <taglib/fileref.h>
#include <taglib/infotag.h>
#include <taglib/tbytevectorstream.h>
#include <taglib/tdebuglistener.h>
#include <taglib/tfilestream.h>
#include <taglib/tstring.h>
#include <taglib/wavfile.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>

namespace Dorv::Probe {

namespace {

// TagLib's own remarks about a damaged file stay out of the console.
class Quiet : public TagLib::DebugListener {
public:
    void printMessage(const TagLib::String&) override {}
};

void SilenceTagLib()
{
    static Quiet quiet;
    static const bool once = [] {
        TagLib::setDebugListener(&quiet);
        return true;
    }();
    (void)once;
}

std::string Utf8(const TagLib::String& text)
{
    std::string value = text.to8Bit(true);
    value.resize(std::strlen(value.c_str()));
    return value.substr(0, 255);
}

std::string Number(unsigned value)
{
    return value ? std::to_string(value) : std::string();
}

MediaTags TagsOf(const TagLib::FileRef& ref)
{
    MediaTags tags;
    if (ref.isNull())
        return tags;
    // What one tag leaves empty, the next may say: a WAV file's ID3 tag
    // first, then its INFO list (which names the track ITRK as often as IPRT).
    auto fill = [&tags](const TagLib::Tag* tag) {
        auto take = [](std::string& field, const std::string& value) {
            if (field.empty())
                field = value;
        };
        take(tags.Title, Utf8(tag->title()));
        take(tags.Artist, Utf8(tag->artist()));
        take(tags.Album, Utf8(tag->album()));
        take(tags.Genre, Utf8(tag->genre()));
        take(tags.Track, Number(tag->track()));
        take(tags.Year, Number(tag->year()));
    };
    if (const TagLib::Tag* tag = ref.tag())
        fill(tag);
    if (auto* wav = dynamic_cast<TagLib::RIFF::WAV::File*>(ref.file()))
        if (TagLib::RIFF::Info::Tag* info = wav->InfoTag()) {
            fill(info);
            if (tags.Track.empty())
                tags.Track = Utf8(info->fieldText("ITRK"));
        }
    if (const TagLib::AudioProperties* audio = ref.audioProperties())
        tags.DurationMs = std::max(0, audio->lengthInMilliseconds());
    return tags;
}

// A playing time beyond what the layer reports is unknown.
int64_t Bounded(int64_t ms)
{
    return ms > 0 && ms <= MaxDurationMs ? ms : 0;
}

// Reads `size` bytes at `at` of what the walk goes over; false past its end.
using ReadAt = std::function<bool(uint64_t at, size_t size, uint8_t* into)>;

uint32_t Be32(const uint8_t* p)
{
    return static_cast<uint32_t>(p[0]) << 24 | p[1] << 16 | p[2] << 8 | p[3];
}

uint64_t Be64(const uint8_t* p)
{
    return static_cast<uint64_t>(Be32(p)) << 32 | Be32(p + 4);
}

int64_t Milliseconds(uint64_t duration, uint32_t scale)
{
    if (scale == 0)
        return 0;
    const uint64_t ms =
        duration <= std::numeric_limits<uint64_t>::max() / 1000 ? duration * 1000 / scale : duration / scale * 1000;
    return ms > static_cast<uint64_t>(std::numeric_limits<int64_t>::max()) ? 0 : static_cast<int64_t>(ms);
}

// The boxes from `from` to `to`: moov at the top, mvhd inside it. A box is
// bounded by what remains of its parent with checked arithmetic, so neither a
// 64-bit size nor a zero one can move the walk outside or back.
int64_t MovieDuration(const ReadAt& read, uint64_t from, uint64_t to, bool inMovie)
{
    uint64_t at = from;
    for (int boxes = 0; at < to && to - at >= 8 && boxes < 4096; ++boxes) {
        uint8_t head[16];
        if (!read(at, 8, head))
            return 0;
        uint64_t size = Be32(head);
        uint64_t header = 8;
        if (size == 1) {
            if (to - at < 16 || !read(at + 8, 8, head + 8))
                return 0;
            size = Be64(head + 8);
            header = 16;
        } else if (size == 0) {
            size = to - at;  // to the end of the parent
        }
        if (size < header || size > to - at)
            return 0;
        if (!inMovie && std::memcmp(head + 4, "moov", 4) == 0)
            return MovieDuration(read, at + header, at + size, true);
        if (inMovie && std::memcmp(head + 4, "mvhd", 4) == 0) {
            uint8_t body[32] = {};
            const uint64_t length = size - header;
            if (length < 20 || !read(at + header, static_cast<size_t>(std::min<uint64_t>(length, 32)), body))
                return 0;
            if (body[0] == 0)
                return Milliseconds(Be32(body + 16), Be32(body + 12));
            if (body[0] == 1 && length >= 32)
                return Milliseconds(Be64(body + 24), Be32(body + 20));
            return 0;
        }
        at += size;
    }
    return 0;
}

bool IsMp4(const uint8_t* head, size_t size)
{
    return size >= 8 && std::memcmp(head + 4, "ftyp", 4) == 0;
}

// An EXIF block lies in one APP1 segment: at most 64 KB.
constexpr size_t MaxExif = 65535;

// An ASCII entry of a directory, up to its first zero, at most 255 bytes.
std::string Text(ExifContent* content, ExifTag tag)
{
    ExifEntry* entry = content ? exif_content_get_entry(content, tag) : nullptr;
    if (!entry || entry->format != EXIF_FORMAT_ASCII || !entry->data || entry->size == 0)
        return {};
    const auto* data = reinterpret_cast<const char*>(entry->data);
    return std::string(data, strnlen(data, std::min<size_t>(entry->size, 255)));
}

}  // namespace

MediaTags Tags(const std::string& path)
{
    SilenceTagLib();
    // Only a regular file is read, opened without waiting: a FIFO or a device
    // named like a song would hold the probe until it is ended.
    const int fd = OpenRegularFile(path);
    if (fd < 0)
        return {};
    MediaTags tags;
    {
        TagLib::FileStream stream(fd, true);  // closes the descriptor
        tags = TagsOf(TagLib::FileRef(&stream));
    }
    if (tags.DurationMs <= 0)
        tags.DurationMs = Mp4MovieDurationMs(path);
    tags.DurationMs = Bounded(tags.DurationMs);
    return tags;
}

MediaTags Tags(const uint8_t* data, size_t size)
{
    SilenceTagLib();
    const TagLib::ByteVector bytes(reinterpret_cast<const char*>(data), static_cast<unsigned>(size));
    TagLib::ByteVectorStream stream(bytes);
    MediaTags tags = TagsOf(TagLib::FileRef(&stream));
    if (tags.DurationMs <= 0)
        tags.DurationMs = Mp4MovieDurationMs(data, size);
    tags.DurationMs = Bounded(tags.DurationMs);
    return tags;
}

int64_t Mp4MovieDurationMs(const uint8_t* data, size_t size)
{
    if (!data || !IsMp4(data, size))
        return 0;
    return MovieDuration(
        [&](uint64_t at, size_t length, uint8_t* into) {
            if (at > size || length > size - at)
                return false;
            std::memcpy(into, data + at, length);
            return true;
        },
        0, size, false);
}

int64_t Mp4MovieDurationMs(const std::string& path)
{
    const int fd = OpenRegularFile(path);
    std::unique_ptr<FILE, int (*)(FILE*)> file(fd >= 0 ? fdopen(fd, "rb") : nullptr, std::fclose);
    if (!file) {
        if (fd >= 0)
            close(fd);
        return 0;
    }
    if (std::fseek(file.get(), 0, SEEK_END) != 0)
        return 0;
    const long end = std::ftell(file.get());
    uint8_t head[8] = {};
    if (end < 8 || std::fseek(file.get(), 0, SEEK_SET) != 0 || std::fread(head, 1, 8, file.get()) != 8 ||
        !IsMp4(head, 8))
        return 0;
    return MovieDuration(
        [&](uint64_t at, size_t length, uint8_t* into) {
            return at <= static_cast<uint64_t>(std::numeric_limits<long>::max()) &&
                   std::fseek(file.get(), static_cast<long>(at), SEEK_SET) == 0 &&
                   std::fread(into, 1, length, file.get()) == length;
        },
        0, static_cast<uint64_t>(end), false);
}

PictureTags Exif(const uint8_t* data, size_t size)
{
    PictureTags tags;
    if (!data || size < 6 || size > MaxExif + 6)
        return tags;
    ExifData* exif = exif_data_new();
    if (!exif)
        return tags;
    // Read as it is: the library would otherwise add the entries the standard
    // asks for.
    exif_data_unset_option(exif, EXIF_DATA_OPTION_FOLLOW_SPECIFICATION);
    exif_data_load_data(exif, data, static_cast<unsigned>(size));
    ExifContent* first = exif->ifd[EXIF_IFD_0];
    tags.Make = Text(first, EXIF_TAG_MAKE);
    tags.Model = Text(first, EXIF_TAG_MODEL);
    tags.Artist = Text(first, EXIF_TAG_ARTIST);
    std::string taken = Text(first, EXIF_TAG_DATE_TIME);
    if (taken.empty())
        taken = Text(exif->ifd[EXIF_IFD_EXIF], EXIF_TAG_DATE_TIME_ORIGINAL);
    // "yyyy:mm:dd hh:mm:ss" becomes "yyyy-mm-ddThh:mm:ss".
    if (taken.size() == 19 && taken[4] == ':' && taken[7] == ':' && taken[10] == ' ') {
        taken[4] = '-';
        taken[7] = '-';
        taken[10] = 'T';
        tags.Taken = taken;
    }
    ExifEntry* turn = first ? exif_content_get_entry(first, EXIF_TAG_ORIENTATION) : nullptr;
    if (turn && turn->format == EXIF_FORMAT_SHORT && turn->components >= 1 && turn->data && turn->size >= 2) {
        const int orientation = exif_get_short(turn->data, exif_data_get_byte_order(exif));
        if (orientation >= 1 && orientation <= 8)
            tags.Orientation = orientation;
    }
    exif_data_unref(exif);
    return tags;
}

}  // namespace Dorv::Probe
