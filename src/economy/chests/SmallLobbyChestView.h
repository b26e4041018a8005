#pragma once
#include "economy/chests/LobbyChestView.h"

namespace Quillory {

// The small lobby chest (3006), filled by the tokens won in matches; its tank is the earnable
// tokens left.
class SmallLobbyChestView : public LobbyChestView {
public:
    static void Register(Engine::ComponentRegistry& registry);

    int32_t ChestItemId() const override { return 3006; }
    int32_t TokenItemId() const override { return 3001; }
    int32_t TokensPerChest() const override;
    int32_t TankCapacity() const override;
    int32_t TankCount() const override;
    void SubscribeTank() override;
    void UnsubscribeTank() override;
    std::string_view ClassName() const override { return "SmallLobbyChestView"; }

private:
    uint64_t tankToken_ = 0;
};

}  // namespace Quillory
