/*
 * Checks an offer's built product lines against the caller's item check, stopping at the first
 * refusal.
 */
#include "progress/catalog/ShopOfferRecord.h"

namespace Quillory {

bool ShopOfferRecord::HasAllItems(const ItemCheck& check) const {
    if (!offer || !offer->definition) return false;
    if (!offer->products || offer->products->empty()) return false;
    for (const auto& line : *offer->products) {
        // An empty check refuses the offer, since calling an empty std::function would throw.
        if (!check || !check(line.item)) return false;
    }
    return true;
}

}  // namespace Quillory
