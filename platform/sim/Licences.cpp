#include "platform/sim/Licences.h"

#include "kit/system/Paths.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace Sim {

namespace {

struct LicensedLibrary {
    const char* Name;
    // The name of its package's documentation folder begins so.
    const char* Package;
    const char* Licence;
};

// What the program links and draws with.
constexpr LicensedLibrary kLicensedLibraries[] = {
    {"DirectFB", "libdirectfb", "GNU Lesser General Public License, version 2 or later"},
    {"FreeType", "libfreetype", "The FreeType Project License (or the GNU General Public License, version 2)"},
    {"SQLite", "libsqlite3", "Public domain"},
    {"libsodium", "libsodium", "ISC License"},
    {"libjpeg-turbo", "libjpeg", "The Independent JPEG Group's license, the BSD 3-Clause License and the zlib License"},
    {"libpng", "libpng", "The PNG Reference Library License, version 2"},
    {"zlib", "zlib1g", "The zlib License"},
    {"TagLib", "libtag", "GNU Lesser General Public License, version 2.1, or the Mozilla Public License, version 1.1"},
    {"libexif", "libexif", "GNU Lesser General Public License, version 2.1 or later"},
    {"Liberation fonts", "fonts-liberation", "SIL Open Font License, version 1.1"},
};

// The largest copyright file taken whole; the set reads 256 KiB at most.
constexpr std::uintmax_t kMaxLicenceTerms = 64 * 1024;

// The names of the package folders under `docRoot`, in name order, read
// once for every library (the folder holds hundreds).
std::vector<std::string> PackageFolders(const std::string& docRoot)
{
    std::vector<std::string> folders;
    std::error_code error;
    for (std::filesystem::directory_iterator it(docRoot, error), end; !error && it != end; it.increment(error))
        folders.push_back(it->path().filename().string());
    std::sort(folders.begin(), folders.end());
    return folders;
}

// The copyright file of the first package folder (by name) that begins with
// `package` and holds one; empty when there is none.
std::string LicenceTerms(const std::string& docRoot, const std::vector<std::string>& folders,
                         const std::string& package)
{
    std::error_code error;
    for (auto it = std::lower_bound(folders.begin(), folders.end(), package);
         it != folders.end() && it->rfind(package, 0) == 0; ++it) {
        const std::filesystem::path file = std::filesystem::path(docRoot) / *it / "copyright";
        const std::uintmax_t size = std::filesystem::file_size(file, error);
        if (error || size == 0 || size > kMaxLicenceTerms)
            continue;
        std::ifstream in(file, std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (in.bad() || text.empty())
            continue;
        return text;
    }
    return {};
}

// UTF-8 to ISO 8859-1; a character beyond it, or a broken sequence, becomes '?'.
std::string Latin1Of(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte < 0x80) {
            out += static_cast<char>(byte);
            ++i;
            continue;
        }
        const size_t length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
        uint32_t code = length == 1 ? 0xFFFFFFFF : byte & (0x7F >> length);
        size_t n = 1;
        for (; n < length && i + n < text.size(); ++n) {
            const auto next = static_cast<unsigned char>(text[i + n]);
            if ((next & 0xC0) != 0x80)
                break;
            code = (code << 6) | (next & 0x3F);
        }
        out += n == length && code >= 0xA0 && code <= 0xFF ? static_cast<char>(code) : '?';
        i += n;
    }
    return out;
}

}  // namespace

std::string LicenceNotice(const std::string& docRoot)
{
    std::string notice = "This television's software uses the libraries and the font below. Each is listed with "
                         "its licence and the terms it is distributed under.\n";
    const std::vector<std::string> folders = PackageFolders(docRoot);
    for (const LicensedLibrary& library : kLicensedLibraries) {
        notice += "\n==== ";
        notice += library.Name;
        notice += " ====\nLicence: ";
        notice += library.Licence;
        notice += "\n\n";
        const std::string terms = LicenceTerms(docRoot, folders, library.Package);
        if (terms.empty()) {
            notice += "The full terms come with the library's source distribution.\n";
            continue;
        }
        notice += Latin1Of(terms);
        if (notice.back() != '\n')
            notice += '\n';
    }
    return notice;
}

bool InstallLicenceNotice(const std::string& path)
{
    // Whatever stands there stays, a link too: nothing is written through it.
    struct stat info {};
    if (lstat(path.c_str(), &info) == 0)
        return true;
    Kit::MakeDirectories(path.substr(0, path.rfind('/')));
    std::ofstream out(path, std::ios::binary);
    out << LicenceNotice();
    return static_cast<bool>(out);
}

}  // namespace Sim
