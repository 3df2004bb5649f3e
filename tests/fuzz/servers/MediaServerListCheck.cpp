#include "fuzz/servers/MediaServerListCheck.h"

#include "platform/sim/LineUp.h"

#include <filesystem>

namespace {

// The folder the media layer opens (the root, then the folder: as a C
// string it ends at its first NUL) lies below the root, not at it.
bool StaysUnderRoot(const std::string& folder)
{
    const std::filesystem::path normal =
        std::filesystem::path(std::string(folder.c_str())).relative_path().lexically_normal();
    return !normal.empty() && normal != "." && *normal.begin() != "..";
}

// A word as the data file's rules write it: in double quotes when it holds
// a blank.
std::string Quoted(const std::string& word)
{
    return word.find_first_of(" \t\r") == std::string::npos ? word : "\"" + word + "\"";
}

}  // namespace

std::string CheckMediaServerList(const uint8_t* data, size_t size)
{
    Sim::LineUp lineUp;
    lineUp.Parse(std::string(reinterpret_cast<const char*>(data), size), "fuzz");
    for (const Sim::MediaServerInfo& server : lineUp.MediaServers) {
        if (server.Name.empty() || server.Address.empty() || server.Folder.empty())
            return "a server without a name, an address or a folder";
        if (server.Name.size() > 64 || server.Address.size() > 64)
            return "a server name or address longer than 64 bytes";
        for (const std::string* text : {&server.Name, &server.Address, &server.Folder})
            if (text->find('\0') != std::string::npos)
                return "a server text with a NUL byte";
        if (server.Folder.front() == '/' || !StaysUnderRoot(server.Folder))
            return "a shared folder outside the root: " + server.Folder;
        // Quotes cannot be written inside a word; such a server is not
        // read back.
        if ((server.Name + server.Address + server.Folder).find('"') != std::string::npos)
            continue;
        Sim::LineUp again;
        again.Parse("dms " + Quoted(server.Name) + " " + Quoted(server.Address) + " " + Quoted(server.Folder) + "\n",
                    "fuzz");
        if (again.MediaServers.size() != 1 || again.MediaServers[0].Name != server.Name ||
            again.MediaServers[0].Address != server.Address || again.MediaServers[0].Folder != server.Folder)
            return "a server written back as its line reads back differently";
    }
    return {};
}
