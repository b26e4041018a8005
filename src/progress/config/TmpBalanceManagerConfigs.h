/*
 * Lists under which names the balance documents are found, read from a shipped asset. Instance
 * hands out one shared read-only copy per world, and the member table connects the asset's keys to
 * the fields.
 */
#pragma once
#include <memory>
#include <string>

#include "progress/data/MemberTable.h"

namespace Quillory {

// The names of the balance documents, shipped as a configuration asset.
struct TmpBalanceManagerConfigs {
    static constexpr const char* ResourcePath = "config/TmpBalanceManagerConfigs";

    // These fields hold document names, not the balance data itself. A key absent from the asset
    // has no default name to fall back on, as the strings start empty.
    std::string charactersBalanceRemoteConfig;
    std::string charactersRanksRemoteConfig;
    std::string charactersLevelingRemoteConfig;
    std::string charactersInfoRemoteConfig;
    std::string abilitiesBelongingToCatsConfig;
    std::string abilitiesInfoBalance;
    std::string abilitiesParametersBalance;

    // Kept per world rather than in a global, so a new world starts unloaded and reads the asset
    // again.
    struct Statics {
        // Separate from instance because a null instance alone cannot tell a failed load from one
        // not yet tried.
        bool loaded = false;
        std::shared_ptr<const TmpBalanceManagerConfigs> instance;
    };
    // Loaded on first use; none (logged) when the asset is missing or malformed.
    static std::shared_ptr<const TmpBalanceManagerConfigs> Instance();

    static const DataSystem::MemberTable<TmpBalanceManagerConfigs>& Members() {
        using T = TmpBalanceManagerConfigs;
        // Each key repeats its field's name, so renaming a field here also calls for a decision
        // about the key in the shipped asset.
        static const auto table = DataSystem::MemberTable<T>()
                                      .Add("charactersBalanceRemoteConfig", &T::charactersBalanceRemoteConfig)
                                      .Add("charactersRanksRemoteConfig", &T::charactersRanksRemoteConfig)
                                      .Add("charactersLevelingRemoteConfig", &T::charactersLevelingRemoteConfig)
                                      .Add("charactersInfoRemoteConfig", &T::charactersInfoRemoteConfig)
                                      .Add("abilitiesBelongingToCatsConfig", &T::abilitiesBelongingToCatsConfig)
                                      .Add("abilitiesInfoBalance", &T::abilitiesInfoBalance)
                                      .Add("abilitiesParametersBalance", &T::abilitiesParametersBalance);
        return table;
    }
};

}  // namespace Quillory
