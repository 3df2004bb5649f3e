// Turns the data files of the resource units into C++ at build time.
//
//   kit_resgen strings <Unit> <table.tsv> <out.h> <out.cpp> <include path of out.h>
//   kit_resgen colors  <Unit> <table.tsv> <out.h> <out.cpp> <include path of out.h>
//
// Both tables are UTF-8 text, one entry per line, fields separated by tabs;
// blank lines and lines starting with '#' are skipped.
//
// String table: Name, English, French, Spanish (exactly four fields). A text
// may contain the escapes \n, \t and \\; an empty French or Spanish text shows
// the English one. Each row becomes `extern const Resources::StringConstant
// <Unit>::<Name>` plus an entry of `<Unit>::Table()`.
//
// Colour table: Name and a colour written as 0xAABBGGRR (the kit's order, red
// in the lowest byte), #RRGGBB (opaque) or rgba(R, G, B, A) in decimal. Each row
// becomes `inline constexpr std::uint32_t <Unit>::<Name>`.
//
// Every fault of a table is reported as "<file>:<line>: <reason>" and the tool
// exits with status 1 without writing anything.

#include <cctype>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

// A table line that is neither blank nor a comment. ReadRows puts at least one field in it,
// possibly empty, so Fields[0] can be read before the count is checked.
struct Row {
    int Line = 0;
    std::vector<std::string> Fields;
};

// Reads one table and gathers its faults. Fail only records that something went wrong, so a run
// can report every bad row it meets; the callers ask Failed() before they write.
class Generator {
public:
    explicit Generator(std::string path) : Path_(std::move(path)) {}

    // Answers false only when the table cannot be opened. Field counts and contents are left to
    // the callers, because the two kinds of table differ in them.
    bool ReadRows(std::vector<Row>& rows)
    {
        std::ifstream in(Path_, std::ios::binary);
        if (!in) {
            std::fprintf(stderr, "%s: cannot open the table\n", Path_.c_str());
            return false;
        }
        std::string line;
        int number = 0;
        while (std::getline(in, line)) {
            // Skipped lines are counted too, so that reported numbers match what an editor shows.
            ++number;
            // The stream is binary, so the carriage return of a CRLF line ending is still there
            // and would end up in the last field.
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            // A UTF-8 byte order mark would otherwise become part of the first name, or hide the
            // '#' of a leading comment.
            if (number == 1 && line.rfind("\xEF\xBB\xBF", 0) == 0)
                line.erase(0, 3);
            if (line.empty() || line[0] == '#')
                continue;
            Row row;
            row.Line = number;
            size_t start = 0;
            // Splits at every tab and keeps empty fields: "A<tab><tab>B" gives three fields, and a
            // tab at the end of the line adds an empty last one. This is what lets a row leave a
            // translation empty and still have its four fields.
            for (;;) {
                const size_t tab = line.find('\t', start);
                row.Fields.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
                if (tab == std::string::npos)
                    break;
                start = tab + 1;
            }
            rows.push_back(std::move(row));
        }
        return true;
    }

    void Fail(int line, const std::string& reason)
    {
        std::fprintf(stderr, "%s:%d: %s\n", Path_.c_str(), line, reason.c_str());
        Failed_ = true;
    }

    bool Failed() const { return Failed_; }

    // Checks a constant's name: a C++ identifier, used once in the table.
    void CheckName(const Row& row)
    {
        const std::string& name = row.Fields[0];
        // The cast to unsigned char matters here and below: the character functions are undefined
        // for negative values, which bytes of UTF-8 text can be where char is signed.
        bool valid = !name.empty() && (std::isalpha(static_cast<unsigned char>(name[0])) || name[0] == '_');
        for (char c : name)
            valid = valid && (std::isalnum(static_cast<unsigned char>(c)) || c == '_');
        if (!valid) {
            Fail(row.Line, "'" + name + "' is not a valid constant name");
            return;
        }
        // emplace leaves an existing entry alone, so the message names the line of the first
        // definition even when a name occurs three times. Invalid names return above and are not
        // recorded.
        const auto [it, added] = Names_.emplace(name, row.Line);
        if (!added)
            Fail(row.Line, "'" + name + "' is already defined on line " + std::to_string(it->second));
    }

private:
    std::string Path_;
    bool Failed_ = false;
    // Each valid name with the line that first defined it.
    std::map<std::string, int> Names_;
};

// Decodes UTF-8 text with the table's escapes into UTF-16 code units.
bool DecodeText(const std::string& text, std::u16string& out, std::string& reason)
{
    out.clear();
    // The loop has no step of its own: an escape advances `i` by 2, a character by the length of
    // its UTF-8 sequence.
    for (size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c == '\\') {
            // A backslash at the very end gives '\0' here, which matches no escape. The message
            // then shows the backslash alone, as a string of zero characters is appended.
            const char next = i + 1 < text.size() ? text[i + 1] : '\0';
            if (next == 'n')
                out.push_back(u'\n');
            else if (next == 't')
                out.push_back(u'\t');
            else if (next == '\\')
                out.push_back(u'\\');
            else {
                reason = "unknown escape '\\" + std::string(next ? 1 : 0, next) + "' (use \\n, \\t or \\\\)";
                return false;
            }
            i += 2;
            continue;
        }
        char32_t code = 0;
        int length = 0;
        // The high bits of the first byte give the length of the sequence, and the remaining bits
        // start the code. A continuation byte in this place matches none of the patterns and is
        // refused.
        if (c < 0x80) {
            code = c;
            length = 1;
        } else if ((c & 0xE0) == 0xC0) {
            code = c & 0x1F;
            length = 2;
        } else if ((c & 0xF0) == 0xE0) {
            code = c & 0x0F;
            length = 3;
        } else if ((c & 0xF8) == 0xF0) {
            code = c & 0x07;
            length = 4;
        } else {
            reason = "the text is not valid UTF-8";
            return false;
        }
        // Checked before the loop below reads the continuation bytes, which would otherwise run
        // past a sequence cut off at the end.
        if (i + length > text.size()) {
            reason = "the text is not valid UTF-8";
            return false;
        }
        for (int k = 1; k < length; ++k) {
            const auto part = static_cast<unsigned char>(text[i + k]);
            if ((part & 0xC0) != 0x80) {
                reason = "the text is not valid UTF-8";
                return false;
            }
            // Each continuation byte adds six bits: C3 A9 gives 0x03, then 0x03 << 6 | 0x29 =
            // 0xE9.
            code = code << 6 | (part & 0x3F);
        }
        // The smallest code that needs each length, indexed by length. It rejects overlong forms:
        // C0 80 decodes to 0, below the 0x80 that two bytes must reach. Surrogate codes are
        // refused as well, so the surrogates in the output come only from the split below and are
        // always paired.
        static constexpr char32_t kMinimum[] = {0, 0, 0x80, 0x800, 0x10000};
        if (code < kMinimum[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
            reason = "the text is not valid UTF-8";
            return false;
        }
        if (code >= 0x10000) {
            // Splits the code into a surrogate pair: U+1F600 leaves 0xF600, whose upper ten bits
            // give 0xD83D and lower ten 0xDE00.
            code -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (code >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (code & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(code));
        }
        i += length;
    }
    return true;
}

// A u"..." literal of the code units, in plain ASCII source.
std::string Literal(const std::u16string& text)
{
    std::string out = "u\"";
    char buffer[16];
    for (size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        // Quotes and backslashes are escaped so that they neither end the literal nor start an
        // escape in the generated source.
        if (c == u'"' || c == u'\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c == u'\n') {
            out += "\\n";
        } else if (c == u'\t') {
            out += "\\t";
        } else if (c < 0x20 || c == 0x7F) {
            // An octal escape ends after three digits, so a digit that follows in the text stays
            // separate: unit 1 before the character 2 is written \0012. A hexadecimal escape would
            // swallow it.
            std::snprintf(buffer, sizeof(buffer), "\\%03o", static_cast<unsigned>(c));
            out += buffer;
        } else if (c < 0x7F) {
            out += static_cast<char>(c);
        } else if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size()) {
            // Joins the pair back into one code, because a universal character name may not denote
            // a surrogate. The unit after a high surrogate is taken as the low one without a
            // check, which holds for text from DecodeText. The extra ++i skips that unit.
            const char32_t code = 0x10000 + ((static_cast<char32_t>(c) - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            std::snprintf(buffer, sizeof(buffer), "\\U%08X", static_cast<unsigned>(code));
            out += buffer;
            ++i;
        } else {
            std::snprintf(buffer, sizeof(buffer), "\\u%04X", static_cast<unsigned>(c));
            out += buffer;
        }
    }
    return out + "\"";
}

// Writes the file only when its content changes, so that an edit of one table
// rebuilds only what uses it.
bool WriteIfChanged(const std::string& path, const std::string& content)
{
    {
        // The inner block closes the input stream before the same path is opened for truncation. A
        // file that cannot be opened for reading counts as changed.
        std::ifstream in(path, std::ios::binary);
        if (in) {
            std::ostringstream old;
            old << in.rdbuf();
            if (old.str() == content)
                return true;
        }
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << content;
    // Closed before the test, since buffered data may reach the disk only now and a failure would
    // otherwise go unnoticed.
    out.close();
    if (!out) {
        std::fprintf(stderr, "%s: cannot write\n", path.c_str());
        return false;
    }
    return true;
}

// Reads a decimal from 0 to 255. Leading zeros are accepted within the three digits, and that
// limit keeps the sum at 999 or less, so it cannot overflow. `value` means something only when the
// answer is true.
bool ParseByte(const std::string& text, std::uint32_t& value)
{
    if (text.empty() || text.size() > 3)
        return false;
    value = 0;
    for (char c : text) {
        if (!std::isdigit(static_cast<unsigned char>(c)))
            return false;
        value = value * 10 + static_cast<std::uint32_t>(c - '0');
    }
    return value <= 255;
}

// Accepts digits of either case and refuses an empty text. It does not limit the length: more than
// eight digits would shift the first ones out, so ParseColor checks the size before calling.
bool ParseHex(const std::string& text, std::uint32_t& value)
{
    value = 0;
    for (char c : text) {
        if (!std::isxdigit(static_cast<unsigned char>(c)))
            return false;
        value = value << 4 | static_cast<std::uint32_t>(std::isdigit(static_cast<unsigned char>(c))
                                                            ? c - '0'
                                                            : std::tolower(static_cast<unsigned char>(c)) - 'a' + 10);
    }
    return !text.empty();
}

// Colour notations of the table, answered in the kit's 0xAABBGGRR order.
bool ParseColor(std::string text, std::uint32_t& color)
{
    // Ten characters mean the prefix and exactly eight digits, alpha included. The value is
    // already in the kit's order and is taken as it stands.
    if (text.size() == 10 && (text.rfind("0x", 0) == 0 || text.rfind("0X", 0) == 0))
        return ParseHex(text.substr(2), color);
    if (text.size() == 7 && text[0] == '#') {
        std::uint32_t rgb = 0;
        if (!ParseHex(text.substr(1), rgb))
            return false;
        // Swaps red and blue and sets full alpha: #112233 becomes 0xFF332211. Green is in the
        // middle byte in both orders.
        color = 0xFF000000u | (rgb & 0xFF) << 16 | (rgb & 0xFF00) | (rgb >> 16 & 0xFF);
        return true;
    }
    if (text.rfind("rgba(", 0) == 0 && text.back() == ')') {
        // Drops the five characters of "rgba(" and the closing parenthesis.
        std::string inner = text.substr(5, text.size() - 6);
        std::vector<std::uint32_t> parts;
        std::string part;
        std::istringstream list(inner);
        while (std::getline(list, part, ',')) {
            // Spaces around a number are allowed, spaces within it are not: ParseByte accepts
            // digits only. A part made of nothing but spaces has no first character and fails the
            // colour.
            const size_t first = part.find_first_not_of(' ');
            const size_t last = part.find_last_not_of(' ');
            std::uint32_t value = 0;
            if (first == std::string::npos || !ParseByte(part.substr(first, last - first + 1), value))
                return false;
            parts.push_back(value);
        }
        if (parts.size() != 4)
            return false;
        // Red goes into the lowest byte: rgba(255, 128, 0, 255) becomes 0xFF0080FF.
        color = parts[0] | parts[1] << 8 | parts[2] << 16 | parts[3] << 24;
        return true;
    }
    return false;
}

std::string Banner(const std::string& table)
{
    // For a path without a slash, find_last_of answers npos, and adding 1 wraps to 0, so the whole
    // text is the name. Leaving the directory out keeps the output the same wherever the table
    // lies, which WriteIfChanged benefits from.
    const std::string name = table.substr(table.find_last_of('/') + 1);
    return "// Generated by kit_resgen from " + name + ".\n// Edit the table, not this file.\n";
}

// Builds the declarations, definitions and table entries side by side in one pass over the rows,
// then assembles both files in memory. Answers the exit status of the tool: 0, or 1 after any
// fault.
int GenerateStrings(const std::string& unit, const std::string& table, const std::string& headerPath,
                    const std::string& sourcePath, const std::string& includePath)
{
    Generator generator(table);
    std::vector<Row> rows;
    if (!generator.ReadRows(rows))
        return 1;
    std::string declarations;
    std::string definitions;
    std::string entries;
    for (const Row& row : rows) {
        if (row.Fields.size() != 4) {
            generator.Fail(row.Line, "expected 4 tab-separated fields (name, English, French, Spanish), found " +
                                         std::to_string(row.Fields.size()));
            // The code below indexes fields 1 to 3, so a row of another size cannot go on.
            continue;
        }
        generator.CheckName(row);
        std::string literals[3];
        static const char* kLanguages[] = {"English", "French", "Spanish"};
        for (int language = 0; language < 3; ++language) {
            std::u16string text;
            std::string reason;
            // A bad text does not end the row, so the other languages are still checked. The
            // partial literal that results is never written, because Failed() stops the run first.
            if (!DecodeText(row.Fields[language + 1], text, reason))
                generator.Fail(row.Line, std::string(kLanguages[language]) + " text: " + reason);
            literals[language] = Literal(text);
        }
        const std::string& name = row.Fields[0];
        declarations += "extern const Resources::StringConstant " + name + ";\n";
        // A const object at namespace scope would be internal to its file; the generated source
        // includes its header, whose extern declaration gives the constant external linkage.
        definitions += "constinit const Resources::StringConstant " + name + "{\"" + name + "\", {" + literals[0] +
                       ", " + literals[1] + ", " + literals[2] + "}};\n";
        entries += "    &" + name + ",\n";
    }
    // Tested after all rows and before either file is touched, so a faulty table leaves the
    // previous output in place.
    if (generator.Failed())
        return 1;
    const std::string header = Banner(table) +
                               "#pragma once\n\n#include \"kit/resources/StringTable.h\"\n\nnamespace " + unit +
                               " {\n\n" + declarations + "\n// All constants of the unit, in table order.\n" +
                               "const Resources::StringTable& Table();\n\n}  // namespace " + unit + "\n";
    // rows.size() equals the number of entries here: a row that was skipped has also called Fail,
    // and the run would have ended above.
    const std::string source =
        Banner(table) + "#include \"" + includePath + "\"\n\n#include <array>\n\nnamespace " + unit + " {\n\n" +
        definitions + "\nnamespace {\nconstexpr std::array<const Resources::StringConstant*, " +
        std::to_string(rows.size()) + "> kEntries = {\n" + entries +
        "};\n}  // namespace\n\nconst Resources::StringTable& Table()\n{\n    static constexpr Resources::StringTable "
        "table(\"" +
        unit + "\", kEntries);\n    return table;\n}\n\n}  // namespace " + unit + "\n";
    // The header is written first, and if that fails the source is not attempted.
    return WriteIfChanged(headerPath, header) && WriteIfChanged(sourcePath, source) ? 0 : 1;
}

// Follows the same path as GenerateStrings, but the constants are defined in the header itself,
// and the source holds only the array that Table() exposes.
int GenerateColors(const std::string& unit, const std::string& table, const std::string& headerPath,
                   const std::string& sourcePath, const std::string& includePath)
{
    Generator generator(table);
    std::vector<Row> rows;
    if (!generator.ReadRows(rows))
        return 1;
    std::string constants;
    std::string entries;
    char value[16];
    for (const Row& row : rows) {
        if (row.Fields.size() != 2) {
            generator.Fail(row.Line, "expected 2 tab-separated fields (name, colour), found " +
                                         std::to_string(row.Fields.size()));
            continue;
        }
        generator.CheckName(row);
        std::uint32_t color = 0;
        if (!ParseColor(row.Fields[1], color))
            generator.Fail(row.Line,
                           "'" + row.Fields[1] + "' is not a colour (0xAABBGGRR, #RRGGBB or rgba(R, G, B, A))");
        // Always eight digits, so the alpha byte stays visible even when it is 0. With prefix and
        // terminator this takes 11 of the 16 characters.
        std::snprintf(value, sizeof(value), "0x%08X", static_cast<unsigned>(color));
        constants += "inline constexpr std::uint32_t " + row.Fields[0] + " = " + value + ";\n";
        // The first use of the name is quoted text, the second refers to the constant, so the
        // table cannot differ from the header's values.
        entries += "    Resources::ColorConstant{\"" + row.Fields[0] + "\", " + row.Fields[0] + "},\n";
    }
    if (generator.Failed())
        return 1;
    const std::string header = Banner(table) + "#pragma once\n\n#include <cstdint>\n#include <span>\n\n" +
                               "#include \"kit/resources/ColorTable.h\"\n\nnamespace " + unit +
                               " {\n\n// Colours are 0xAABBGGRR words.\n" + constants +
                               "\n// All constants of the unit, in table order.\n" +
                               "std::span<const Resources::ColorConstant> Table();\n\n}  // namespace " + unit + "\n";
    const std::string source = Banner(table) + "#include \"" + includePath + "\"\n\n#include <array>\n\nnamespace " +
                               unit + " {\n\nnamespace {\nconstexpr std::array<Resources::ColorConstant, " +
                               std::to_string(rows.size()) + "> kEntries = {\n" + entries +
                               "};\n}  // namespace\n\nstd::span<const Resources::ColorConstant> Table()\n{\n" +
                               "    return kEntries;\n}\n\n}  // namespace " + unit + "\n";
    return WriteIfChanged(headerPath, header) && WriteIfChanged(sourcePath, source) ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv)
{
    // Leaves out the program name, so args[0] is the mode and a complete call has six entries.
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 6 && args[0] == "strings")
        return GenerateStrings(args[1], args[2], args[3], args[4], args[5]);
    if (args.size() == 6 && args[0] == "colors")
        return GenerateColors(args[1], args[2], args[3], args[4], args[5]);
    std::fprintf(stderr, "usage: kit_resgen strings <Unit> <table.tsv> <out.h> <out.cpp> <include path>\n"
                         "       kit_resgen colors <Unit> <table.tsv> <out.h> <out.cpp> <include path>\n");
    // Differs from the 1 of a faulty table or failed write, so a build script can tell a wrong
    // call apart.
    return 2;
}
