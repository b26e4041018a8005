#pragma once
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "abilities/AbbilityDescription.h"

namespace Quillory::Abilities {

// The descriptions of every ability, loaded from "AbilitiesInfoStorage" on first use.
class AbilitiesInfoStorage {
  public:
    static constexpr const char* kResourcePath = "AbilitiesInfoStorage";
    struct Statics {
        std::shared_ptr<AbilitiesInfoStorage> instance;
    };

    std::vector<AbbilityDescription> abilities;

    // None (logged) when the asset cannot be loaded.
    static AbilitiesInfoStorage* Instance();
    // Indexes the list by ID; a later entry of the same ID replaces the earlier.
    void Initialize();
    // None after logging "No such ability".
    const AbbilityDescription* GetAbilityInfo(const std::string& id) const;

  private:
    std::unordered_map<std::string, size_t> abilitiesInfo_;
};

void from_json(const Engine::Json& j, AbilitiesInfoStorage& s);

}  // namespace Quillory::Abilities
