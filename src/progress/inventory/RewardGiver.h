#pragma once
#include <functional>
#include <string>
#include <vector>

#include "progress/catalog/ItemObtainSource.h"
#include "progress/catalog/ItemParams.h"
#include "progress/sync/ProgressOperation.h"

namespace Quillory {

// Hands reward items to the player outside a match.
class RewardGiver {
  public:
    struct Hooks {
        // Shows the lobby's confirmation window from the localisation keys of its title, text and
        // confirm button.
        std::function<void(const std::string& title, const std::string& text, const std::string& confirm)>
            showConfirmation;
    };
    struct Statics {
        Hooks hooks;
    };
    static Hooks& GetHooks();

    static constexpr const char* kTitleKey = "key_0740";
    static constexpr const char* kTextKey = "key_0044";
    static constexpr const char* kConfirmKey = "key_0306";

    // Whether the reward was obtained; one that no longer fits is refused with a notice.
    static bool GiveReward(const ItemParamsPtr& reference, const ItemParamsPtr& sourceItem,
                           ItemObtainSource source, const std::string& context = std::string());
    // Every reward inside one progress batch, without a fit check.
    static void GiveRewards(const std::vector<ItemParamsPtr>& references, const ItemParamsPtr& sourceItem,
                            ItemObtainSource source, ProgressOperation operation,
                            const std::string& context = std::string());
};

}  // namespace Quillory
