/*
 * Implements a UTF-16 string with shared, reference-counted buffers. A copy takes another
 * reference, and operations that produce different text fill a new buffer, while several return
 * the same one when nothing would change. A null Data_ stands for the empty string, so no buffer
 * of length zero is kept. Positions and counts for cutting text are clamped to its length instead
 * of being refused. ToC, FromC and AdoptC pass references across a C interface as raw buffer
 * pointers.
 */
#include "kit/runtime/String.h"

#include "kit/system/Utf8.h"

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <new>

#include "kit/runtime/Runtime.h"

// A buffer header followed by Length + 1 characters (the last one is 0). The
// count is atomic because a foreign library may hold a string that the GUI
// thread copies; everything else about a buffer is immutable.
struct KitStringData {
    std::atomic<int32_t> Refs;
    int32_t Length;
    char16_t* Chars() noexcept { return reinterpret_cast<char16_t*>(this + 1); }
};
// The characters start right behind the header, so its size must keep them aligned.
static_assert(sizeof(KitStringData) % alignof(char16_t) == 0);

namespace Kit {
namespace {

KitStringData* Allocate(std::size_t length)
{
    // The limit keeps the length within int32_t and the byte count, a little over 2 GiB at most,
    // within a 32-bit size_t.
    if (length > 0x3FFFFFFF)
        Panic("String too long");
    void* memory = std::malloc(sizeof(KitStringData) + (length + 1) * sizeof(char16_t));
    if (!memory)
        Panic("Out of memory for a string");
    auto* data = new (memory) KitStringData {{1}, static_cast<int32_t>(length)};
    data->Chars()[length] = 0;
    return data;
}

void Retain(KitStringData* data) noexcept
{
    // Relaxed order is enough, since the caller already has a reference that keeps the buffer
    // alive.
    if (data)
        data->Refs.fetch_add(1, std::memory_order_relaxed);
}

void Release(KitStringData* data) noexcept
{
    // fetch_sub returns the count before the decrement, so 1 means this was the last reference.
    // The acquire-release order makes other threads' use of the buffer finish before it is freed.
    if (data && data->Refs.fetch_sub(1, std::memory_order_acq_rel) == 1) {
        data->~KitStringData();
        std::free(data);
    }
}

int32_t ClampIndex(int32_t value, int32_t length) noexcept
{
    return value < 0 ? 0 : (value > length ? length : value);
}

// Covers ASCII, Latin-1 and Latin Extended-A one character at a time, so the length stays the
// same; other characters come back unchanged.
char16_t LowerChar(char16_t c) noexcept
{
    if (c < 0x80)
        return (c >= u'A' && c <= u'Z') ? static_cast<char16_t>(c + 32) : c;
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7)
        return static_cast<char16_t>(c + 32);
    if (c == 0x178)
        return 0xFF;
    // Here capital and small letter are neighbours, with the capital on the even code in one group
    // (0x100, 0x101) and on the odd code in the other (0x139, 0x13A). 0x130 is left out because
    // 0x131 is not its small letter.
    bool evenUpper = (c >= 0x100 && c <= 0x137 && c != 0x130) || (c >= 0x14A && c <= 0x177);
    bool oddUpper = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
    if (evenUpper && c % 2 == 0)
        return static_cast<char16_t>(c + 1);
    if (oddUpper && c % 2 == 1)
        return static_cast<char16_t>(c + 1);
    return c;
}

char16_t UpperChar(char16_t c) noexcept
{
    if (c < 0x80)
        return (c >= u'a' && c <= u'z') ? static_cast<char16_t>(c - 32) : c;
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7)
        return static_cast<char16_t>(c - 32);
    // Subtracting 32 would give 0xDF, which is a different letter.
    if (c == 0xFF)
        return 0x178;
    bool evenUpper = (c >= 0x100 && c <= 0x137 && c != 0x131) || (c >= 0x14A && c <= 0x177);
    bool oddUpper = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
    if (evenUpper && c % 2 == 1)
        return static_cast<char16_t>(c - 1);
    if (oddUpper && c % 2 == 0)
        return static_cast<char16_t>(c - 1);
    return c;
}

}  // namespace

String String::Make(const char16_t* chars, std::size_t length)
{
    String s;
    // Returns before chars is used, so it may be null with a length of 0.
    if (length == 0)
        return s;
    s.Data_ = Allocate(length);
    std::memcpy(s.Data_->Chars(), chars, length * sizeof(char16_t));
    return s;
}

String::String(const char* utf8) : String(utf8 ? FromUtf8(utf8) : String()) {}

String::String(const char16_t* text) : String(text ? std::u16string_view(text) : std::u16string_view()) {}

String::String(std::u16string_view text) : String(Make(text.data(), text.size())) {}

String::String(const String& other) noexcept : Data_(other.Data_)
{
    Retain(Data_);
}

String& String::operator=(const String& other) noexcept
{
    // Retaining first keeps the buffer alive when both strings share it, as in s = s with a count
    // of 1.
    Retain(other.Data_);
    Release(Data_);
    Data_ = other.Data_;
    return *this;
}

String& String::operator=(String&& other) noexcept
{
    if (this != &other) {
        Release(Data_);
        Data_ = other.Data_;
        other.Data_ = nullptr;
    }
    return *this;
}

String::~String()
{
    Release(Data_);
}

String String::FromUtf8(std::string_view utf8)
{
    std::u16string decoded = Kit::DecodeUtf8(utf8);
    return Make(decoded.data(), decoded.size());
}

String String::FromAnsi(std::string_view bytes)
{
    String s;
    if (bytes.empty())
        return s;
    s.Data_ = Allocate(bytes.size());
    // Going through unsigned char keeps bytes above 0x7F positive: 0xE9 becomes U+00E9, not
    // U+FFE9.
    for (std::size_t i = 0; i < bytes.size(); ++i)
        s.Data_->Chars()[i] = static_cast<unsigned char>(bytes[i]);
    return s;
}

String String::FromChar(char16_t c, int32_t count)
{
    if (count <= 0)
        return {};
    std::u16string text(static_cast<std::size_t>(count), c);
    return Make(text.data(), text.size());
}

String String::FromInt(int64_t value, int32_t width, char16_t pad, bool plus)
{
    char16_t digits[24];
    int n = 0;
    // Negating as unsigned is defined even for the smallest int64_t, whose magnitude does not fit
    // in a signed one.
    uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    do {
        digits[n++] = static_cast<char16_t>(u'0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude);
    char16_t sign = value < 0 ? u'-' : (plus ? u'+' : 0);
    int32_t length = n + (sign ? 1 : 0);
    int32_t padding = width > length ? width - length : 0;
    std::u16string out;
    out.reserve(static_cast<std::size_t>(length + padding));
    // Zeros go between the sign and the digits, other padding before the sign: -42 at width 6
    // gives "-00042" or "   -42". A longer number is not cut.
    if (pad != u'0')
        out.append(static_cast<std::size_t>(padding), pad);
    if (sign)
        out.push_back(sign);
    if (pad == u'0')
        out.append(static_cast<std::size_t>(padding), u'0');
    while (n)
        out.push_back(digits[--n]);
    return Make(out.data(), out.size());
}

int32_t String::Length() const noexcept
{
    return Data_ ? Data_->Length : 0;
}

char16_t String::CharAt(int32_t index) const noexcept
{
    return index >= 0 && index < Length() ? Data_->Chars()[index] : 0;
}

const char16_t* String::Chars() const noexcept
{
    return Data_ ? Data_->Chars() : u"";
}

int32_t String::Find(char16_t c, int32_t from) const noexcept
{
    std::size_t at = View().find(c, static_cast<std::size_t>(ClampIndex(from, Length())));
    return at == std::u16string_view::npos ? -1 : static_cast<int32_t>(at);
}

int32_t String::Find(const String& part, int32_t from) const noexcept
{
    // Without this test the clamped position would let an empty part match: in "abc" from 5 it
    // would answer 3.
    if (from > Length())
        return -1;
    std::size_t at = View().find(part.View(), static_cast<std::size_t>(ClampIndex(from, Length())));
    return at == std::u16string_view::npos ? -1 : static_cast<int32_t>(at);
}

String String::Left(int32_t count) const
{
    return Middle(0, count);
}

String String::Right(int32_t count) const
{
    int32_t n = ClampIndex(count, Length());
    return Middle(Length() - n, n);
}

String String::Middle(int32_t start, int32_t count) const
{
    int32_t from = ClampIndex(start, Length());
    // Clamped to what is left after from: Middle(4, 5) of "abcdef" takes 2 characters, "ef".
    int32_t n = ClampIndex(count, Length() - from);
    if (from == 0 && n == Length())
        return *this;
    return Make(Chars() + from, static_cast<std::size_t>(n));
}

String String::Insert(int32_t index, const String& text) const
{
    int32_t at = ClampIndex(index, Length());
    return Left(at) + text + Middle(at, Length() - at);
}

String String::Remove(int32_t index, int32_t count) const
{
    int32_t from = ClampIndex(index, Length());
    int32_t n = ClampIndex(count, Length() - from);
    if (n == 0)
        return *this;
    return Left(from) + Middle(from + n, Length() - from - n);
}

String String::Replace(const String& what, const String& with, int32_t limit) const
{
    // An empty search text would match at pos without moving it, so the loop would not advance.
    if (what.IsEmpty() || limit == 0)
        return *this;
    std::u16string_view text = View();
    std::u16string out;
    std::size_t pos = 0;
    int32_t done = 0;
    while (limit < 0 || done < limit) {
        std::size_t at = text.find(what.View(), pos);
        if (at == std::u16string_view::npos)
            break;
        out.append(text.substr(pos, at - pos));
        out.append(with.View());
        // The search goes on behind the match in the source text, so inserted text is not replaced
        // again: "a" to "aa" turns "aba" into "aabaa".
        pos = at + what.View().size();
        ++done;
    }
    if (done == 0)
        return *this;
    out.append(text.substr(pos));
    return Make(out.data(), out.size());
}

String String::Lower() const
{
    std::u16string out(View());
    for (char16_t& c : out)
        c = LowerChar(c);
    return out == View() ? *this : Make(out.data(), out.size());
}

String String::Upper() const
{
    std::u16string out(View());
    for (char16_t& c : out)
        c = UpperChar(c);
    return out == View() ? *this : Make(out.data(), out.size());
}

int String::Compare(const String& other) const noexcept
{
    if (Data_ == other.Data_)
        return 0;
    // Orders by the value of the UTF-16 units, so "Z" comes before "a".
    int c = View().compare(other.View());
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

String operator+(const String& a, const String& b)
{
    if (a.IsEmpty())
        return b;
    if (b.IsEmpty())
        return a;
    String s;
    std::size_t la = static_cast<std::size_t>(a.Length()), lb = static_cast<std::size_t>(b.Length());
    s.Data_ = Allocate(la + lb);
    std::memcpy(s.Data_->Chars(), a.Chars(), la * sizeof(char16_t));
    std::memcpy(s.Data_->Chars() + la, b.Chars(), lb * sizeof(char16_t));
    return s;
}

String operator+(const String& a, char16_t c)
{
    return a + String::FromChar(c);
}

std::string String::ToUtf8() const
{
    std::string out;
    std::u16string_view text = View();
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t cp = text[i];
        if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
            // Each half carries ten bits: 0xD83D and 0xDE00 give 0x10000 + 0xF400 + 0x200 =
            // 0x1F600.
            cp = 0x10000 + ((cp - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        } else if (cp >= 0xD800 && cp <= 0xDFFF) {
            cp = 0xFFFD;  // a lone surrogate
        }
        if (cp < 0x80) {
            out.push_back(static_cast<char>(cp));
        } else if (cp < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else if (cp < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        }
    }
    return out;
}

std::string String::ToAnsi() const
{
    std::string out;
    out.reserve(static_cast<std::size_t>(Length()));
    // One unit gives one byte, so a surrogate pair comes out as two question marks.
    for (char16_t c : View())
        out.push_back(c < 256 ? static_cast<char>(c) : '?');
    return out;
}

KitStringData* String::ToC() const noexcept
{
    // The caller gets a reference of its own, which AdoptC can take over; an empty string gives
    // null.
    Retain(Data_);
    return Data_;
}

String String::FromC(KitStringData* data) noexcept
{
    // AdoptC takes over one reference, so adding one first leaves the caller's own untouched.
    Retain(data);
    return AdoptC(data);
}

String String::AdoptC(KitStringData* data) noexcept
{
    String s;
    // A buffer of length zero is replaced by null, and its reference is released at once because
    // the returned String does not hold it.
    s.Data_ = data && data->Length > 0 ? data : nullptr;
    if (data && !s.Data_)
        Release(data);
    return s;
}

}  // namespace Kit
