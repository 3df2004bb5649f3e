#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

// The buffer of a kit string; the C interface passes it as KitString.
struct KitStringData;

namespace Kit {

// An immutable string of 16-bit characters. Copies share one reference-counted
// buffer; every operation answers a new string. The empty string holds no
// buffer. Strings are values, not collected objects.
class String {
public:
    String() noexcept = default;
    // From UTF-8 text (source literals are UTF-8): `Kit::String caption = "Réglages";`
    String(const char* utf8);      // NOLINT: literals convert implicitly
    String(const char16_t* text);  // NOLINT: zero-terminated 16-bit text
    explicit String(std::u16string_view text);
    String(const String& other) noexcept;
    String(String&& other) noexcept : Data_(other.Data_) { other.Data_ = nullptr; }
    String& operator=(const String& other) noexcept;
    String& operator=(String&& other) noexcept;
    ~String();

    static String FromUtf8(std::string_view utf8);
    // 8-bit text from the platform, one byte per character.
    static String FromAnsi(std::string_view bytes);
    static String FromChar(char16_t c, int32_t count = 1);
    // Decimal text of value, at least `width` characters wide. With pad '0' the
    // zeros go between the sign and the digits ("-007"); with any other pad
    // character the padding goes in front ("  -7"). `plus` writes "+" for values
    // of 0 and above.
    static String FromInt(int64_t value, int32_t width = 0, char16_t pad = u' ', bool plus = false);

    int32_t Length() const noexcept;
    bool IsEmpty() const noexcept { return Data_ == nullptr; }
    // The character at index, or 0 outside the string.
    char16_t CharAt(int32_t index) const noexcept;
    // The characters (zero-terminated; "" for the empty string).
    const char16_t* Chars() const noexcept;
    std::u16string_view View() const noexcept { return {Chars(), static_cast<std::size_t>(Length())}; }

    // -1 when absent; `from` below 0 counts as 0.
    int32_t Find(char16_t c, int32_t from = 0) const noexcept;
    int32_t Find(const String& part, int32_t from = 0) const noexcept;

    // Substrings; counts and positions are clamped to the string.
    String Left(int32_t count) const;
    String Right(int32_t count) const;
    String Middle(int32_t start, int32_t count) const;
    String Insert(int32_t index, const String& text) const;
    String Remove(int32_t index, int32_t count) const;
    // Replaces occurrences of `what` (all of them, or at most `limit`); an empty
    // `what` changes nothing.
    String Replace(const String& what, const String& with, int32_t limit = -1) const;

    // Case mapping for ASCII, Latin-1 and Latin Extended-A letters.
    String Lower() const;
    String Upper() const;

    // Ordinal comparison of the 16-bit characters: <0, 0 or >0.
    int Compare(const String& other) const noexcept;
    friend bool operator==(const String& a, const String& b) noexcept { return a.Compare(b) == 0; }
    friend std::strong_ordering operator<=>(const String& a, const String& b) noexcept { return a.Compare(b) <=> 0; }

    friend String operator+(const String& a, const String& b);
    friend String operator+(const String& a, char16_t c);
    String& operator+=(const String& other) { return *this = *this + other; }

    // UTF-8 for display, logs and traces.
    std::string ToUtf8() const;
    // 8-bit text for the platform, one byte per character; characters above 255
    // become '?'.
    std::string ToAnsi() const;

    // C interface: a new reference the caller must release (null when empty),
    // and strings made from a C reference (retained or adopted).
    KitStringData* ToC() const noexcept;
    static String FromC(KitStringData* data) noexcept;
    static String AdoptC(KitStringData* data) noexcept;

private:
    static String Make(const char16_t* chars, std::size_t length);
    KitStringData* Data_ = nullptr;
};

}  // namespace Kit

template <>
struct std::hash<Kit::String> {
    std::size_t operator()(const Kit::String& s) const noexcept { return std::hash<std::u16string_view> {}(s.View()); }
};
