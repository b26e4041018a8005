/*
 * Looks up token rewards by mode setup, token type and finishing place, and converts the config to
 * and from JSON. The rewards nest in that order, setup first, then type, then a list with one
 * amount per place. GetTokensForPlace logs what it can't find, while TryGetTokensList just returns
 * false.
 */
#include "modes/ModeTokensRewardsConfig.h"

#include "platform/engine/Debug.h"

namespace Quillory::Modes {

int32_t ModeTokensRewardsConfig::GetTokensForPlace(const std::string& tokensType, const std::string& setup,
                                                   int32_t place) const {
    const auto s = modeSetupRewards.find(setup);
    if (s == modeSetupRewards.end()) {
        Engine::Debug::LogError("Can't find tokens rewards for \"" + setup + "\" game mode setup!");
        return 0;
    }
    const auto t = s->second.find(tokensType);
    if (t == s->second.end()) {
        Engine::Debug::LogError("Cant find \"" + tokensType + "\" tokens type in " + setup + " gameModeSetup");
        return 0;
    }
    const Amounts& list = t->second;
    const auto length = static_cast<int32_t>(list.size());
    if (length < place) {
        Engine::Debug::LogError("Place \"" + std::to_string(place) + "\" is out of range to getting " + tokensType +
                                " reward in " + setup + " gameModeSetup! Place clamped to " + std::to_string(length));
        // Places past the end get the last amount. With amounts 50, 30, 10, place 5 becomes 3 and
        // yields 10. An empty list turns the place into 0, which the return below answers with 0.
        place = length;
    }
    // Places count from 1, hence the shift by one; zero or a negative place earns nothing and
    // isn't logged.
    return place > 0 ? list[static_cast<size_t>(place - 1)] : 0;
}

bool ModeTokensRewardsConfig::TryGetTokensList(const std::string& tokensType, const std::string& setup,
                                               Amounts* list) const {
    if (!list) return false;
    const auto s = modeSetupRewards.find(setup);
    if (s == modeSetupRewards.end()) return false;
    const auto t = s->second.find(tokensType);
    if (t == s->second.end()) return false;
    // Appends, so whatever the caller's list already holds stays in front.
    list->insert(list->end(), t->second.begin(), t->second.end());
    return true;
}

void to_json(Engine::Json& j, const ModeTokensRewardsConfig& c) {
    // Starting from an explicit object makes an empty table serialize as {} and not as null.
    Engine::Json setups = Engine::Json::object();
    for (const auto& [setup, types] : c.modeSetupRewards) {
        Engine::Json t = Engine::Json::object();
        for (const auto& [type, amounts] : types) t[type] = amounts;
        setups[setup] = std::move(t);
    }
    j = Engine::Json{{"rankUp", c.rankUp},
                     {"mvp", c.mvp},
                     {"tokensGettingLimit", c.tokensGettingLimit},
                     {"tokensRestoringTime", c.tokensRestoringTime},
                     {"tokensRestoringCount", c.tokensRestoringCount},
                     {"modeSetupRewards", std::move(setups)}};
}

void from_json(const Engine::Json& j, ModeTokensRewardsConfig& c) {
    auto read = [&j](const char* key, int32_t& field) {
        // A missing or null key leaves the field at the value it had before.
        if (auto it = j.find(key); it != j.end() && !it->is_null()) field = it->get<int32_t>();
    };
    read("rankUp", c.rankUp);
    read("mvp", c.mvp);
    read("tokensGettingLimit", c.tokensGettingLimit);
    read("tokensRestoringTime", c.tokensRestoringTime);
    read("tokensRestoringCount", c.tokensRestoringCount);
    // Unlike the numbers above, the reward table is emptied first, so input without this key
    // leaves no rewards at all.
    c.modeSetupRewards.clear();
    if (auto it = j.find("modeSetupRewards"); it != j.end() && !it->is_null()) {
        for (const auto& [setup, types] : it->items()) {
            ModeTokensRewardsConfig::SetupRewards rewards;
            for (const auto& [type, amounts] : types.items()) rewards[type] = amounts.get<ModeTokensRewardsConfig::Amounts>();
            c.modeSetupRewards[setup] = std::move(rewards);
        }
    }
}

}  // namespace Quillory::Modes
