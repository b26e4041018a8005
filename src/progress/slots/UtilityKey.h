#pragma once
#include <cstdint>

namespace Quillory {

// Keys of the utility dictionary; None is never stored.
enum class UtilityKey : int32_t { None = 0, AvailableTokens = 1, LastTokensRestoring = 2, ShopTakenGifts = 3, PurchaseHistory = 4 };

// Ids of the utility-id set; any integer but None is a valid id.
enum class UtilityId : int32_t { None = 0 };

}  // namespace Quillory
