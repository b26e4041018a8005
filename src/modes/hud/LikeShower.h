#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "core/pools/PoolItemDealer.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/ui/ClickTarget.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::Hud {

class BaseSpectatorUiController;
class LikeUI;

// The like icons: one floats up on the liking spectator's screen, on the liked player's and on
// every other spectator of that player; a change of target clears them.
class LikeShower : public Engine::Behaviour, public Gui::ClickTarget {
public:
    static void Register(Engine::ComponentRegistry& registry);
    static constexpr float kRise = 200.0f;
    static constexpr float kSpread = 30.0f;

    struct Statics {
        Engine::Ref<LikeShower> instance;
    };
    static LikeShower* Instance();

    Core::PoolItemDealer likePoolItem;
    Engine::Ref<Engine::Transform> spawnPoint;
    Engine::Ref<BaseSpectatorUiController> baseSpectatorUiController;

    void LikePlayer();
    void OnLikeReceived(const std::string& playerId);
    void ShowLike();
    void ClearLikes();
    size_t ShownCount() const;
    int32_t ShowCount() const { return shows_; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    bool InvokeClick(std::string_view method) override;

private:
    void Release(LikeUI* like);
    std::vector<Engine::Ref<LikeUI>> shown_;
    int32_t shows_ = 0;
    bool likesSubscribed_ = false;
};

}  // namespace Quillory::Hud
