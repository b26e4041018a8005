#pragma once
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/engine/Json.h"

namespace Quillory {

// The view template names of one group of offers.
struct OfferGroupSettings {
    std::string name;
    std::string shopBigViewPrefabName;
    std::string lobbyBannerPrefabName;
    std::string lobbySlotPrefabName;
};

// The offer groups' view settings, read once per world from the asset "OffersGroupsSettingsStorage".
class OffersGroupsSettingsStorage {
public:
    static constexpr const char* kResource = "OffersGroupsSettingsStorage";
    struct Statics {
        std::shared_ptr<OffersGroupsSettingsStorage> loaded;
    };

    OfferGroupSettings defaultSettings;
    std::vector<OfferGroupSettings> settingsList;

    static OffersGroupsSettingsStorage& Current();
    // Entries that cannot be read are logged and left out.
    static OffersGroupsSettingsStorage FromJson(const Engine::Json& json);

    // The settings of a group; the defaults for no name or an unknown one (logged).
    const OfferGroupSettings& GetGroupSettings(const std::string& name);
    const OfferGroupSettings& DefaultSettings() const { return defaultSettings; }

private:
    std::unordered_map<std::string, OfferGroupSettings> groupsSettings_;
    bool built_ = false;
};

}  // namespace Quillory
