/*
 * Holds the fixed table that ties an event id to its slot names, and looks entries up by id.
 * Senders pass bare values, and the slot list of the entry decides under which name each value
 * goes out. The order of names inside an entry is therefore part of the contract with the sending
 * code.
 */
#include "progress/analytics/AnalyticsEventCatalog.h"

namespace Quillory::Analytics {

namespace {

using Spec = AnalyticsEventCatalog::Spec;

// The array size is deduced from the list, so adding an entry needs no count. An entry takes at
// most nine names, and SlotCount stops at the first empty one, so names must be contiguous. Ids
// have gaps (2 is followed by 5), so an id is not an index.
constexpr std::array kEvents{
    Spec{2, "SendOfferPurchase", {"ip1", "ip2", "ip3", "ip5", "sp1", "sp2", "sp3", "sp4", "jp1"}},
    Spec{5, "SendCurrencyObtained", {"ip1", "ip2", "sp1", "sp2"}},
    Spec{6, "SendCurrencySpent", {"ip1", "ip2", "sp1", "sp2"}},
    Spec{7, "SendMatchStart", {"ip1", "ip2", "ip3", "ip4", "ip5", "ip6", "sp1", "sp2"}},
    Spec{8, "SendMatchReward", {"ip1", "ip2", "ip3", "ip5", "ip6", "sp1", "sp2", "jo", "jp2"}},
    Spec{9, "SendMatchEnd", {"ip1", "ip2", "ip3", "ip4", "ip5", "ip6", "sp1", "sp2"}},
    Spec{10, "SendEvent10", {"ip1", "sp1", "sp2"}},
    Spec{11, "SendOffersCreated", {"ip1", "ip2", "ip3", "sp1", "sp2", "sp3", "jp1"}},
    Spec{12, "SendShopVisit", {"ip1", "ip2", "ip3", "sp1", "sp2", "jp1"}},
    Spec{13, "SendOfferBuyAttempt", {"ip1", "ip2", "sp2", "sp3", "jp1"}},
    Spec{14, "SendDailyGiftItem", {"ip1", "ip2", "sp1", "sp2"}},
    Spec{16, "SendChestObtained", {"ip1", "ip2", "sp1", "sp2"}},
    Spec{17, "SendChestOpened", {"ip1", "ip2", "ip3", "ip4", "ip5", "ip6", "sp1", "sp2", "jp1"}},
    Spec{18, "SendItemObtained", {"ip1", "ip2", "ip3", "ip4", "sp1", "sp2", "sp3", "sp4"}},
    // Sent by SendCatCardsObtained.
    Spec{19, "SendCardObtained", {"ip1", "ip2", "ip3", "ip4", "ip5", "ip6", "sp1", "sp2", "sp3"}},
    Spec{20, "SendEvent20", {"ip1", "ip2", "ip3", "ip4", "ip5", "sp1", "sp2"}},
    Spec{22, "SendCatRankUp", {"ip1", "ip2", "sp1", "sp2"}},
    Spec{23, "SendLevelUp", {"ip1", "ip2", "ip3"}},
    Spec{25, "SendTrophyRoadReward", {"ip1", "ip2", "ip3", "sp1", "sp2", "sp3"}},
    // The reward summary (ip4, ip5, sp4) comes right after the season.
    Spec{26, "SendItemsEvent", {"ip1", "ip2", "ip3", "ip4", "ip5", "sp4", "ip6", "sp1", "sp3"}},
    Spec{27, "SendBattlePassTaskEvent", {"ip1", "ip2", "ip3", "ip4", "ip5", "sp4", "sp1", "sp3"}},
    Spec{28, "SendTaskProgress", {"ip1", "ip2", "ip3", "ip4", "ip5", "ip6"}},
    Spec{29, "SendBattlePassLevelUp", {"ip1", "ip2", "ip3", "ip4", "ip5", "ip6", "sp1", "sp2", "sp3"}},
    Spec{30, "SendBattlePassBought", {"ip1", "ip2", "ip3", "sp1"}},
    Spec{31, "SendEvent31", {"sp1", "sp2"}},
    Spec{32, "SendEvent32", {"ip1", "ip2", "sp1", "sp2", "sp3", "sp4"}},
    Spec{33, "SendMatchSearchStopped", {"ip1", "sp1", "sp2"}},
    Spec{38, "SendModeChosen", {"ip1", "sp1", "jp1"}},
    Spec{40, "SendEvent40", {"ip1", "ip2", "sp1"}},
    Spec{41, "SendBadConnection", {"ip1"}},
};

}  // namespace

// The span points into constant static storage and stays valid for the whole run.
std::span<const AnalyticsEventCatalog::Spec> AnalyticsEventCatalog::All() { return kEvents; }

// A linear scan returns the first match, so ids must stay unique. Find(5) gives the second entry
// and Find(3) gives null. The pointer refers into the table and must not be deleted.
const AnalyticsEventCatalog::Spec* AnalyticsEventCatalog::Find(int32_t id) {
    for (const auto& spec : kEvents) {
        if (spec.id == id) return &spec;
    }
    return nullptr;
}

}  // namespace Quillory::Analytics
