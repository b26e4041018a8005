#pragma once
#include "economy/chests/LobbyChestView.h"

namespace Quillory {

// The big lobby chest (4006), filled by division tokens and locked until enough ranked battles;
// its tank is the division-token rewards still available.
class BigLobbyChestView : public LobbyChestView {
public:
    static void Register(Engine::ComponentRegistry& registry);

    Engine::Ref<Gui::Label> openLabel;
    Engine::Ref<Engine::GameObject> lockedObject;

    int32_t ChestItemId() const override { return 4006; }
    int32_t TokenItemId() const override { return 4001; }
    int32_t TokensPerChest() const override;
    int32_t TankCapacity() const override;
    int32_t TankCount() const override;
    void SubscribeTank() override;
    void UnsubscribeTank() override;
    void UpdateView() override;
    std::string_view ClassName() const override { return "BigLobbyChestView"; }

    void OnEnable() override;
    void OnDisable() override;

private:
    uint64_t tankToken_ = 0;
    Engine::Connection languageChanged_;
};

}  // namespace Quillory
