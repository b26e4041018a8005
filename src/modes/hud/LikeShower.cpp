/*
 * Sends likes and shows an icon for those received. LikePlayer only sends; the icon appears once
 * OnLikeReceived gets a player id that matches the watched target or the local player. ShowLike
 * then takes an icon from the pool, starts its tweens and notes it in shown_, the list of icons
 * that are out. An icon goes back either through Release, when its alpha tween ends, or through
 * ClearLikes, when the spectated target changes, and leaving shown_ is what prevents a double
 * return.
 */
#include "modes/hud/LikeShower.h"

#include <algorithm>

#include "core/tools/RandomSource.h"
#include "match/player/entity/PlayerBaseEntity.h"
#include "matchbase/InGameTargets.h"
#include "modes/hud/BaseWatchModeUiController.h"
#include "modes/hud/LikeUI.h"
#include "modes/hud/WatchModeController.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/tween/TweenAlpha.h"
#include "platform/tween/TweenPosition.h"

namespace Quillory::Hud {

namespace {
// Scales an integer draw to the range from lo to hi. For -30 and 30, a draw of 524288, half of
// kSteps, gives 0. Integers of this size convert to float exactly.
float Uniform(float lo, float hi) {
    constexpr int32_t kSteps = 1 << 20;
    return lo + (hi - lo) * static_cast<float>(Core::RandomSource::Shared().Next(kSteps)) / float(kSteps);
}
}  // namespace

LikeShower* LikeShower::Instance() {
    auto* w = Engine::World::CurrentOrNull();
    return w ? w->Statics<LikeShower>().instance.Get() : nullptr;
}

void LikeShower::Awake() {
    world()->Statics<LikeShower>().instance = this;
    // The key is built from the object and the method, so OnDestroy can rebuild it to remove this
    // lambda.
    BaseSpectatorUiController::S().TargetChanged.Add(Engine::EventKey::Of(this, &LikeShower::ClearLikes),
                                                     [this] { ClearLikes(); }).Detach();
}

void LikeShower::Start() {
    auto* spectators = SpectatorController::Instance();
    // The lookup happens once, so the controller has to exist by now for likes to be received. The
    // flag tells OnDestroy whether there is a handler to remove.
    if (!spectators) return;
    likesSubscribed_ = true;
    spectators->AddLikeReceivedHandler(Engine::EventKey::Of(this, &LikeShower::OnLikeReceived),
                                       [this](const std::string& id) { OnLikeReceived(id); });
}

void LikeShower::OnDestroy() {
    auto& s = world()->Statics<LikeShower>();
    if (s.instance == this) s.instance = nullptr;
    world()->Statics<BaseSpectatorUiController>().TargetChanged.Remove(Engine::EventKey::Of(this, &LikeShower::ClearLikes));
    if (likesSubscribed_) {
        if (auto* spectators = SpectatorController::Instance()) {
            spectators->RemoveLikeReceivedHandler(Engine::EventKey::Of(this, &LikeShower::OnLikeReceived));
        }
    }
}

void LikeShower::LikePlayer() {
    const auto* spectator = baseSpectatorUiController.Get();
    auto* target = spectator ? spectator->LikeableTarget() : nullptr;
    auto* spectators = SpectatorController::Instance();
    if (target && spectators) spectators->SendLike(target->PlayerId());
}

void LikeShower::OnLikeReceived(const std::string& playerId) {
    const auto* registry = Match::InGameTargets::Instance();
    if (!registry) return;
    auto* player = dynamic_cast<Match::PlayerBaseEntity*>(registry->GetPlayerById(playerId));
    if (!player) return;
    const auto* spectator = baseSpectatorUiController.Get();
    // For a spectator of player A, a like for A shows an icon and a like for B does not. The liked
    // player sees it without any spectator interface.
    if ((spectator && spectator->LikeableTarget() == player) || player->IsLocalPlayer()) ShowLike();
}

void LikeShower::ShowLike() {
    // Counts requests, including those that show nothing because the pool item is empty or yields
    // no icon.
    ++shows_;
    if (likePoolItem.IsEmpty()) return;
    auto* like = likePoolItem.Get<LikeUI>(spawnPoint.Get());
    if (!like) return;
    if (auto* picture = like->likeTexture.Get()) {
        // Drawn into locals because the evaluation order of function arguments is not fixed, which
        // would make the colour differ between compilers for the same random sequence.
        const float r = Uniform(0, 1), g = Uniform(0, 1), b = Uniform(0, 1);
        picture->SetColor(Gui::Color(r, g, b, 1.0f));
    }
    like->gameObject()->SetActive(true);
    Engine::Ref<LikeUI> ref = like;
    Engine::Ref<LikeShower> self = this;
    for (const auto& t : like->likeTweeners) {
        auto* tween = t.Get();
        if (!tween) continue;
        // The end of the fade decides when the icon is returned. An icon without an alpha tween
        // stays out until ClearLikes.
        if (dynamic_cast<Tweening::TweenAlpha*>(tween)) {
            tween->SetOnFinished([ref, self] {
                if (self && ref) self->Release(ref.Get());
            });
        } else if (auto* move = dynamic_cast<Tweening::TweenPosition*>(tween)) {
            // One x for both ends makes the icon rise straight up by kRise, at a random offset of
            // up to kSpread to either side. The ends are set before the tween is rewound and
            // played.
            const float x = Uniform(-kSpread, kSpread);
            move->from = glm::vec3(x, 0, 0);
            move->to = glm::vec3(x, kRise, 0);
        }
        tween->ResetToBeginning();
        tween->PlayForward();
    }
    shown_.emplace_back(like);
}

void LikeShower::Release(LikeUI* like) {
    const auto it = std::find_if(shown_.begin(), shown_.end(), [like](const auto& r) { return r.Get() == like; });
    // Returning an icon that is already back does nothing.
    if (it == shown_.end()) return;
    shown_.erase(it);
    likePoolItem.Return(like->gameObject());
}

void LikeShower::ClearLikes() {
    // The list is emptied before any icon is returned, so a Release arriving meanwhile finds
    // nothing and cannot return the same icon twice.
    auto shown = std::move(shown_);
    shown_.clear();
    for (const auto& r : shown) {
        if (r) likePoolItem.Return(r->gameObject());
    }
}

size_t LikeShower::ShownCount() const {
    // Skips references whose icon no longer exists.
    return static_cast<size_t>(std::count_if(shown_.begin(), shown_.end(), [](const auto& r) { return bool(r); }));
}

bool LikeShower::InvokeClick(std::string_view method) {
    if (method != "LikePlayer") return false;
    LikePlayer();
    return true;
}

void LikeShower::Register(Engine::ComponentRegistry& registry) {
    registry.Register<LikeShower>("LikeShower")
        .Setter("likePoolItem", [](LikeShower& c, const Engine::Json& j) { Core::from_json(j, c.likePoolItem); })
        .Reference("spawnPoint", &LikeShower::spawnPoint)
        .Reference("baseSpectatorUiController", &LikeShower::baseSpectatorUiController);
}

}  // namespace Quillory::Hud
