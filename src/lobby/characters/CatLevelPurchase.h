#pragma once
#include <cstdint>
#include <memory>

namespace Engine {
class Transform;
}
namespace Quillory {
class CatItem;
}

namespace Quillory::Lobby {

// Buys a character's next level for its cards and coins in one `BuyCatLevel` batch; the player's
// experience for it is obtained in the same exchange, so a refused exchange gives nothing.
class CatLevelPurchase {
public:
    static constexpr int32_t kCards = 2004;
    static constexpr int32_t kCoins = 1001;
    static constexpr int32_t kExperience = 4003;
    static constexpr int32_t kLevel = 6003;

    struct Result {
        bool bought = false;
        int32_t level = 0;
        int32_t cards = 0;
        int32_t coins = 0;
        int32_t experience = 0;  // 0 when the experience could not be added
    };

    // On success: analytics event 20, the experience handed to the deferred changes and shown
    // flying from `start` under `parent`.
    static Result Buy(const std::shared_ptr<CatItem>& cat, Engine::Transform* parent, Engine::Transform* start);
};

}  // namespace Quillory::Lobby
