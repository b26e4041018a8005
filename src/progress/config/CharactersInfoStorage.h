#pragma once
#include <memory>
#include <string>
#include <vector>

#include <tsl/ordered_map.h>

#include "progress/config/PlayerCharacterInfo.h"

namespace Quillory {

// The shipped character list, indexed by name once loaded.
struct CharactersInfoStorage {
    static constexpr const char* ResourcePath = "config/CharactersInfoStorage";

    std::vector<PlayerCharacterInfo> _charactersList;
    // Built at load.
    tsl::ordered_map<std::string, PlayerCharacterInfo> charactersInfo;
    std::vector<std::string> charactersNames;

    struct Statics {
        bool loaded = false;
        std::shared_ptr<const CharactersInfoStorage> instance;
    };
    // Loaded on first use; a repeated name is logged and its later entry skipped.
    static std::shared_ptr<const CharactersInfoStorage> Instance();
    void Index();

    static const DataSystem::MemberTable<CharactersInfoStorage>& Members() {
        static const auto table =
            DataSystem::MemberTable<CharactersInfoStorage>().Add("_charactersList", &CharactersInfoStorage::_charactersList);
        return table;
    }
};

}  // namespace Quillory
