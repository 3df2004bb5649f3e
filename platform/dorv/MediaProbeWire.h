#pragma once

#include "platform/dorv/MediaFiles.h"
#include "platform/dorv/PictureFiles.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The records the media probe (the process that reads the tags of a medium's
// music and videos and the EXIF blocks of its photos, apart from the program)
// and the program exchange over its pipe. Every record is small and bounded:
// a request is one kind byte, a 32-bit length and at most MaxRequest bytes; an
// answer is a 32-bit length and at most MaxAnswer bytes. A reader that meets
// anything else treats the other side as broken.
namespace Dorv::ProbeWire {

// Whether both sides are built with a sanitizer, whose shadow memory the
// probe's address-space bound would not fit; the thread sanitizer also
// writes a file of its own (half a megabyte under /tmp).
#if defined(__has_feature)
#define DORV_HAS_FEATURE(feature) __has_feature(feature)
#else
#define DORV_HAS_FEATURE(feature) 0
#endif
#if defined(__SANITIZE_THREAD__) || DORV_HAS_FEATURE(thread_sanitizer)
constexpr bool ThreadSanitized = true;
#else
constexpr bool ThreadSanitized = false;
#endif
#if defined(__SANITIZE_ADDRESS__) || DORV_HAS_FEATURE(address_sanitizer)
constexpr bool Sanitized = true;
#else
constexpr bool Sanitized = ThreadSanitized;
#endif

constexpr char Ready = 'R';           // the probe's first byte: it runs and waits for requests
constexpr char TagsOf = 'T';          // request: the tags of the file at the path that follows
constexpr char ExifOf = 'E';          // request: the tags of the EXIF block that follows
constexpr size_t MaxRequest = 70000;  // a path, or one EXIF block (at most 64 KB and its prefix)
constexpr size_t MaxAnswer = 4096;
constexpr size_t MaxText = 255;

// Builds records.
class Writer {
public:
    void Byte(uint8_t value) { Bytes.push_back(value); }
    void U32(uint32_t value)
    {
        for (int i = 0; i < 4; ++i)
            Bytes.push_back(static_cast<uint8_t>(value >> (8 * i)));
    }
    void I64(int64_t value)
    {
        const auto bits = static_cast<uint64_t>(value);
        for (int i = 0; i < 8; ++i)
            Bytes.push_back(static_cast<uint8_t>(bits >> (8 * i)));
    }
    void Text(const std::string& text)
    {
        const size_t size = text.size() < MaxText ? text.size() : MaxText;
        Byte(static_cast<uint8_t>(size));
        Bytes.insert(Bytes.end(), text.begin(), text.begin() + static_cast<std::ptrdiff_t>(size));
    }
    std::vector<uint8_t> Bytes;
};

// Reads records; every read past the end fails, and stays failed.
class Reader {
public:
    Reader(const uint8_t* data, size_t size) : Data_(data), Size_(size) {}
    bool Ok() const { return Ok_; }
    bool AtEnd() const { return At_ == Size_; }
    uint8_t Byte()
    {
        if (!Take(1))
            return 0;
        return Data_[At_ - 1];
    }
    int64_t I64()
    {
        if (!Take(8))
            return 0;
        uint64_t bits = 0;
        for (int i = 7; i >= 0; --i)
            bits = bits << 8 | Data_[At_ - 8 + static_cast<size_t>(i)];
        return static_cast<int64_t>(bits);
    }
    std::string Text()
    {
        const size_t size = Byte();
        if (!Take(size))
            return {};
        return std::string(reinterpret_cast<const char*>(Data_ + At_ - size), size);
    }

private:
    bool Take(size_t size)
    {
        if (!Ok_ || size > Size_ - At_)
            return Ok_ = false;
        At_ += size;
        return true;
    }
    const uint8_t* Data_;
    size_t Size_;
    size_t At_ = 0;
    bool Ok_ = true;
};

inline uint32_t U32(const uint8_t* p)
{
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
           static_cast<uint32_t>(p[3]) << 24;
}

inline std::vector<uint8_t> Request(char kind, const uint8_t* data, size_t size)
{
    Writer out;
    out.Byte(static_cast<uint8_t>(kind));
    out.U32(static_cast<uint32_t>(size));
    out.Bytes.insert(out.Bytes.end(), data, data + size);
    return out.Bytes;
}

// An answer's payload and its length in front.
inline std::vector<uint8_t> Framed(const Writer& payload)
{
    Writer out;
    out.U32(static_cast<uint32_t>(payload.Bytes.size()));
    out.Bytes.insert(out.Bytes.end(), payload.Bytes.begin(), payload.Bytes.end());
    return out.Bytes;
}

inline std::vector<uint8_t> TagsAnswer(const MediaTags& tags)
{
    Writer out;
    for (const std::string* text : {&tags.Title, &tags.Artist, &tags.Album, &tags.Genre, &tags.Track, &tags.Year})
        out.Text(*text);
    out.I64(tags.DurationMs);
    return Framed(out);
}

// False for a payload that is not a whole tags answer. A playing time that
// does not fit the player's time record is unknown (0).
inline bool ReadTagsAnswer(const uint8_t* data, size_t size, MediaTags& tags)
{
    Reader in(data, size);
    for (std::string* text : {&tags.Title, &tags.Artist, &tags.Album, &tags.Genre, &tags.Track, &tags.Year})
        *text = in.Text();
    const int64_t duration = in.I64();
    tags.DurationMs = duration > 0 && duration <= MaxDurationMs ? duration : 0;
    return in.Ok() && in.AtEnd();
}

inline std::vector<uint8_t> ExifAnswer(const PictureTags& tags)
{
    Writer out;
    for (const std::string* text : {&tags.Artist, &tags.Make, &tags.Model, &tags.Taken})
        out.Text(*text);
    out.Byte(static_cast<uint8_t>(tags.Orientation));
    return Framed(out);
}

inline bool ReadExifAnswer(const uint8_t* data, size_t size, PictureTags& tags)
{
    Reader in(data, size);
    for (std::string* text : {&tags.Artist, &tags.Make, &tags.Model, &tags.Taken})
        *text = in.Text();
    const int orientation = in.Byte();
    tags.Orientation = orientation >= 1 && orientation <= 8 ? orientation : 1;
    return in.Ok() && in.AtEnd();
}

}  // namespace Dorv::ProbeWire
