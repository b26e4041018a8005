/*
 * Turns the tap-rewards JSON document into typed settings. Current fetches the document and passes
 * it to FromJson, which reads each section through the two helpers. A section that is absent or
 * not an object stays empty, while one that is an object is filled even if its fields are missing.
 * Nothing is cached, so every call of Current that finds a document parses it again.
 */
#include "economy/TapRewardsSettings.h"

#include "net/config/ConfigDocument.h"
#include "net/config/RemoteConfigs.h"
#include "platform/engine/Debug.h"
#include "progress/catalog/ItemParamsJsonConverter.h"

namespace Quillory {

namespace {

int32_t IntOf(const Engine::Json& object, const char* key) {
    const auto it = object.find(key);
    // A missing or non-numeric field reads as 0, and a fraction loses its decimals: 2.9 gives 2.
    if (it == object.end() || !it->is_number()) return 0;
    if (it->is_number_integer()) return it->get<int32_t>();
    return static_cast<int32_t>(it->get<double>());
}

std::vector<ItemParamsPtr> ItemsOf(const Engine::Json& object) {
    std::vector<ItemParamsPtr> items;
    const auto it = object.find("Rewards");
    if (it == object.end() || !it->is_array()) return items;
    for (const auto& entry : *it) {
        ItemParamsPtr item = ItemParamsJsonConverter::ReadJson(entry);
        if (item) {
            items.push_back(std::move(item));
        } else {
            // The bad entry is logged and skipped, so the result can be shorter than the JSON
            // array.
            Engine::Debug::LogError("[tap-rewards] :: unreadable reward item " + entry.dump());
        }
    }
    return items;
}

}  // namespace

TapRewardsSettings TapRewardsSettings::FromJson(const Engine::Json& json) {
    TapRewardsSettings settings;
    if (!json.is_object()) return settings;
    if (auto it = json.find("Cats"); it != json.end() && it->is_object()) {
        CatsRewardsSettings cats;
        cats.RotationCount = IntOf(*it, "RotationCount");
        cats.RefreshInterval = IntOf(*it, "RefreshInterval");
        cats.Rewards = ItemsOf(*it);
        settings.Cats = std::move(cats);
    }
    if (auto it = json.find("GameSlots"); it != json.end() && it->is_object()) {
        settings.GameSlots = GameSlotsRewardsSettings{ItemsOf(*it)};
    }
    return settings;
}

std::optional<TapRewardsSettings> TapRewardsSettings::Current() {
    auto* config = RemoteConfigs::TapRewardsConfig<ConfigDocument>();
    const ConfigDocument* value = config ? config->Value() : nullptr;
    if (!value) return std::nullopt;
    return FromJson(value->json);
}

}  // namespace Quillory
