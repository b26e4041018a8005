#pragma once
#include <optional>
#include <set>
#include <string>

namespace Quillory {

// The player ids whose progress this device reset itself, kept in the store as a JSON array of
// texts under "SelfClearedProgress.IdsKey".
class SelfClearedProgress {
public:
    struct Statics {
        std::optional<std::set<std::string>> ids;
    };
    static constexpr const char* kIdsKey = "SelfClearedProgress.IdsKey";

    static void Add(const std::string& playerId);
    static void Remove(const std::string& playerId);
    static bool Contains(const std::string& playerId);

private:
    static std::set<std::string>& Ids();
    static void Store();
};

}  // namespace Quillory
