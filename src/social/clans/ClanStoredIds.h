#pragma once
#include <string>
#include <vector>

namespace Quillory::Clans {

// A list of player ids kept in the preference store as a JSON array of strings, so that actions
// awaiting the server's answer survive a restart.
class ClanStoredIds {
public:
    // A missing key is an empty list; a value that is no array of strings is logged and taken as empty.
    static std::vector<std::string> Read(const std::string& key);
    static void Write(const std::string& key, const std::vector<std::string>& ids);
};

}  // namespace Quillory::Clans
