#pragma once
#include <cstdint>
#include <string>

#include "progress/data/ConfigTable.h"
#include "progress/data/MemberTable.h"

namespace Quillory {

// Where an offer with this lobby slot id sits in the lobby's row of offer slots, and its look.
struct OfferLobbySlotEntry {
    std::string prefab;
    int32_t num = 1;
    std::string styleID;

    static const DataSystem::MemberTable<OfferLobbySlotEntry>& Members() {
        static const auto table = DataSystem::MemberTable<OfferLobbySlotEntry>()
                                      .Add("prefab", &OfferLobbySlotEntry::prefab)
                                      .Add("num", &OfferLobbySlotEntry::num)
                                      .Add("styleID", &OfferLobbySlotEntry::styleID);
        return table;
    }
};

// Lobby slot id -> entry; a missing id logs and gives an empty entry.
class OffersLobbySlotsConfig : public ConfigTable<std::string, OfferLobbySlotEntry> {
public:
    std::string TypeName() const override { return "OffersLobbySlotsConfig"; }
};

}  // namespace Quillory
