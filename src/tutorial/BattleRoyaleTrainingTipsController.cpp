/*
 * Shows training tips during a battle royale match and blinks the grass or traps that a tip is
 * about. While active, Update polls the zone, the grass and the number of players alive, and event
 * handlers report kills and trap buttons. Every trigger goes through TryShowTip, which alone
 * decides whether a tip may appear and records when and how often it did. At most one tip is
 * current at a time. Activate and Deactivate must stay paired, because the handlers refer to this
 * component.
 */
#include "tutorial/BattleRoyaleTrainingTipsController.h"

#include <algorithm>

#include "match/player/entity/PlayerBaseEntity.h"
#include "match/scene/GameController.h"
#include "match/world/grass/GrassCollider.h"
#include "match/world/grass/GrassGroup.h"
#include "match/world/traps/ActivateTrapButton.h"
#include "match/world/traps/BaseActiveSceneTrap.h"
#include "matchbase/BattleRoyaleZone.h"
#include "matchbase/IDamageDealer.h"
#include "modes/BaseGameModeController.h"
#include "modes/BattleRoyaleGameModeController.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/localisation/Localization.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "tutorial/TrainerTipsController.h"
#include "visuals/PlayerGrassVisualController.h"

namespace Quillory {

namespace {
constexpr std::string_view kBlinkProperty = "_EmissionAddColor";

Match::PlayerBaseEntity* LocalPlayer() {
    auto* gc = Match::GameController::Instance();
    return gc ? gc->LocalPlayer() : nullptr;
}

void AddRenderers(std::vector<Engine::Ref<Render::Renderer>>& out, Engine::GameObject* go) {
    if (!go) return;
    // Renderers without a material are left out, as the blink works by setting a material colour.
    for (Render::Renderer* r : go->GetComponentsInChildren<Render::Renderer>(true))
        if (r->material()) out.emplace_back(r);
}
// The first grass patch of the loaded scenes the player stands in.
Match::GrassCollider* PatchHolding(const Engine::Component& self, Match::PlayerBaseEntity* me) {
    // Searches every root object of the world, so it is costly; Update calls it only in the frame
    // in which the grass tip appears.
    for (Engine::GameObject* root : self.world()->RootObjects()) {
        for (Match::GrassCollider* patch : root->GetComponentsInChildren<Match::GrassCollider>(false)) {
            for (Match::PlayerBaseEntity* o : patch->Occupants())
                if (o == me) return patch;
        }
    }
    return nullptr;
}
}  // namespace

void BattleRoyaleTrainingTipsController::Register(Engine::ComponentRegistry& registry) {
    registry.Register<BattleRoyaleTrainingTipsController>("BattleRoyaleTrainingTipsController")
        .Field("tipsInterruptionTime", &BattleRoyaleTrainingTipsController::tipsInterruptionTime)
        .Field("tipsShowDelay", &BattleRoyaleTrainingTipsController::tipsShowDelay)
        .Field("tipsSetting", &BattleRoyaleTrainingTipsController::tipsSetting)
        .Field("trapsBlinkColor", &BattleRoyaleTrainingTipsController::trapsBlinkColor)
        .Field("grassBlinkColor", &BattleRoyaleTrainingTipsController::grassBlinkColor)
        .Field("trapsBlinkTime", &BattleRoyaleTrainingTipsController::trapsBlinkTime)
        .Field("trapsBlinkCount", &BattleRoyaleTrainingTipsController::trapsBlinkCount);
}

void BattleRoyaleTrainingTipsController::IndexSettings() {
    // Awake, Activate and TryShowTip all call this, so none of them relies on the others having
    // run first.
    if (indexed_) return;
    indexed_ = true;
    for (const TipSettings& s : tipsSetting) {
        // emplace keeps the first entry of a type; a duplicate is logged and ignored.
        if (!settings_.emplace(s.tipType, s).second)
            Engine::Debug::LogError("Training Tips settings dublicate " + TipTypeName(s.tipType) + "!");
    }
}

void BattleRoyaleTrainingTipsController::Awake() { IndexSettings(); }

int32_t BattleRoyaleTrainingTipsController::ShownCount(TipType type) const {
    // A plain find, so that asking for a count does not create a record.
    const auto it = shown_.find(type);
    return it == shown_.end() ? 0 : it->second.count;
}

void BattleRoyaleTrainingTipsController::Activate() {
    IndexSettings();
    // A second call must not subscribe the handlers twice.
    if (active_) return;
    active_ = true;
    // Deactivate builds the same key from this to remove both handlers.
    const auto key = Engine::EventKey::Of(this);
    Match::ActivateTrapButton::AddButtonPressedHandler(this, &BattleRoyaleTrainingTipsController::OnTrapButton);
    Match::PlayerBaseEntity::S().AnyPlayerKilled.Add(key, [this](Match::PlayerBaseEntity* victim,
                                                                 CombatConstructionSystem::IDamageDealer* killer) {
        OnPlayerKilled(victim, killer);
    }).Detach();
    Modes::BaseGameModeController::S().MatchFinished.Add(key, [this](Match::MatchResult) { OnMatchFinished(); }).Detach();
}

void BattleRoyaleTrainingTipsController::Deactivate() {
    if (!active_) return;
    active_ = false;
    const auto key = Engine::EventKey::Of(this);
    Match::ActivateTrapButton::RemoveButtonPressedHandler(this, &BattleRoyaleTrainingTipsController::OnTrapButton);
    Match::PlayerBaseEntity::S().AnyPlayerKilled.Remove(key);
    Modes::BaseGameModeController::S().MatchFinished.Remove(key);
}

void BattleRoyaleTrainingTipsController::OnMatchFinished() {
    Deactivate();
    if (auto* banner = TrainerTipsController::Instance()) banner->Hide(true);
}

// Handlers left behind would call into a destroyed component.
void BattleRoyaleTrainingTipsController::OnDestroy() { Deactivate(); }

// Returns true only when this call put the tip up, which callers use to start a blink once. The
// checks run from the general delay to the tip's own limits, and nothing is counted until all have
// passed.
bool BattleRoyaleTrainingTipsController::TryShowTip(TipType type) {
    IndexSettings();
    const float now = Engine::Time::time();
    // With tipsShowDelay 3 and a tip hidden at second 10, new tips are refused until second 13. A
    // negative value on either side turns the check off.
    if (lastHide_ >= 0.0f && tipsShowDelay >= 0.0f && now - lastHide_ < tipsShowDelay) return false;
    const auto it = settings_.find(type);
    if (it == settings_.end()) {
        Engine::Debug::LogError("There is no tip settings for " + TipTypeName(type));
        return false;
    }
    // Update asks again every frame, so a tip already showing must not be restarted or counted
    // again.
    if (type == current_) return false;
    if (current_ != TipType::None) {
        const auto cur = settings_.find(current_);
        const float showTime = cur == settings_.end() ? -1.0f : cur->second.showTime;
        // With showTime 5 and tipsInterruptionTime 1, another tip may take over after 4 seconds. A
        // current tip with a negative showTime cannot be replaced this way.
        if (showTime < 0.0f || now - currentShownAt_ < showTime - tipsInterruptionTime) return false;
    }
    const TipSettings& s = it->second;
    Shown& record = shown_[type];
    // With maxShowCount 2 the counts 0 and 1 pass and 2 is refused; 0 blocks the tip entirely and
    // a negative value sets no limit.
    if (s.maxShowCount >= 0 && record.count >= s.maxShowCount) return false;
    // The cooldown runs from the moment the tip was last shown, not from when it was hidden.
    if (s.showCooldown >= 0.0f && record.lastShown >= 0.0f && now - record.lastShown < s.showCooldown) return false;
    current_ = type;
    currentShownAt_ = now;
    ++record.count;
    record.lastShown = now;
    if (auto* banner = TrainerTipsController::Instance()) banner->ShowTip(Localisation::Localization::Get(s.localizationKey));
    return true;
}

void BattleRoyaleTrainingTipsController::HideCurrentTip() {
    // Update calls this each frame outside the zone conditions; without this return lastHide_
    // would keep moving and the delay in TryShowTip might never run out.
    if (current_ == TipType::None) return;
    if (auto* banner = TrainerTipsController::Instance()) banner->Hide(false);
    current_ = TipType::None;
    lastHide_ = Engine::Time::time();
}

void BattleRoyaleTrainingTipsController::Update() {
    if (!active_) return;
    auto* me = LocalPlayer();
    auto* zone = Match::BattleRoyaleZone::Instance();
    if (me && zone) {
        const float d = zone->DistanceToEdge(me->transform()->position());
        // Entered only when no tip or this very tip is up, so the hide below cannot remove a tip
        // of another kind.
        if (current_ == TipType::None || current_ == TipType::NearZone) {
            if (d > 0.0f && d < kNearZoneDistance && zone->Radius() > kNearZoneMinRadius) TryShowTip(TipType::NearZone);
            else HideCurrentTip();
        }
        // When the player crosses the edge, the block above has just hidden the near tip, so with
        // a positive tipsShowDelay this one appears only after that delay.
        if (current_ == TipType::None || current_ == TipType::InZone) {
            if (d < 0.0f) TryShowTip(TipType::InZone);
            else HideCurrentTip();
        }
    }
    if (me) {
        auto* grass = PlayerGrassVisualController::Of(*me);
        // The blink hangs on the tip having just appeared, so standing in the grass does not
        // restart it every frame.
        if (grass && grass->IsInGrass() && TryShowTip(TipType::InGrass)) {
            if (auto* patch = PatchHolding(*this, me)) {
                if (auto* group = patch->grassGroup.Get()) {
                    std::vector<Engine::Ref<Render::Renderer>> targets;
                    for (const auto& r : group->substrateRenderers)
                        if (r && r->material()) targets.push_back(r);
                    Blink(std::move(targets), grassBlinkColor);
                }
            }
        }
    }
    if (auto* mode = Modes::BattleRoyaleGameModeController::BrInstance()) {
        // The count includes the local player while alive: 2 alive leaves one opponent and 6
        // leaves five. Only these exact counts trigger, so a jump from 7 to 5 shows nothing.
        if (mode->AlivePlayersCount() == 2) TryShowTip(TipType::LeftPlayers1);
        else if (mode->AlivePlayersCount() == 6) TryShowTip(TipType::LeftPlayers5);
    }
    if (current_ != TipType::None) {
        const auto cur = settings_.find(current_);
        // A negative showTime means no timeout here.
        if (cur != settings_.end() && cur->second.showTime >= 0.0f &&
            Engine::Time::time() - currentShownAt_ >= cur->second.showTime) {
            HideCurrentTip();
        }
    }
}

void BattleRoyaleTrainingTipsController::OnPlayerKilled(Match::PlayerBaseEntity*,
                                                        CombatConstructionSystem::IDamageDealer* killer) {
    if (!active_ || !killer) return;
    // The cast gives null for a killer that is not a player, and such kills show no tip.
    auto* by = dynamic_cast<Match::PlayerBaseEntity*>(killer->Damageable());
    if (by && by->IsLocalPlayer()) TryShowTip(TipType::KillPlayer);
}

void BattleRoyaleTrainingTipsController::OnTrapButton(Match::ActivateTrapButton* button, Match::PlayerBaseEntity* player) {
    if (!active_ || !button || !player || !player->IsLocalPlayer()) return;
    const std::string& tag = button->TypeTag();
    const bool handled = std::any_of(handledButtons_.begin(), handledButtons_.end(),
                                     [button](const auto& b) { return b.Get() == button; });
    if (tag == "dont_show" || handled) return;
    // One handled button covers all others with the same tag; buttons with an empty tag are
    // tracked one by one.
    if (!tag.empty() && handledTypeTags_.count(tag)) return;
    // The button is marked as handled only after the tip was shown, so a refused tip can still
    // come with a later press.
    if (!TryShowTip(button->IsSelfActivatingTrap() ? TipType::Trap : TipType::TrapButton)) return;
    handledButtons_.emplace_back(button);
    if (!tag.empty()) handledTypeTags_.insert(tag);
    std::vector<Engine::Ref<Render::Renderer>> targets;
    AddRenderers(targets, button->gameObject());
    for (const auto& trap : button->traps)
        if (trap) AddRenderers(targets, trap->gameObject());
    Blink(std::move(targets), trapsBlinkColor);
}

void BattleRoyaleTrainingTipsController::Blink(std::vector<Engine::Ref<Render::Renderer>> targets, Render::Color goal) {
    if (targets.empty()) return;
    StartCoroutine(BlinkRoutine(std::move(targets), goal));
}

// The list is taken by value because the coroutine outlives the call; a reference would dangle
// after the first wait.
Engine::Routine BattleRoyaleTrainingTipsController::BlinkRoutine(std::vector<Engine::Ref<Render::Renderer>> targets,
                                                                 Render::Color blink) {
    Render::Color current = Render::Color::Black();
    Render::Color goal = blink;
    // A trapsBlinkTime of 0.5 gives speed 2, so each half takes about half a second. Zero or less
    // gives a speed so high that a normal frame completes the half.
    const float speed = trapsBlinkTime > 0.0f ? 1.0f / trapsBlinkTime : 1e6f;
    // One blink is two halves, up to the colour and back to black, so 3 blinks make 6 passes and
    // end on black.
    for (int32_t half = 0; half < 2 * trapsBlinkCount; ++half) {
        float progress = 0.0f;
        while (progress < 1.0f) {
            progress = std::min(1.0f, progress + speed * Engine::Time::deltaTime());
            // Blends from the last colour, not from the start of the half, so the change runs
            // ahead of linear: progress 0.2 and then 0.4 gives 20 and then 52 percent. At progress
            // 1 the goal is reached exactly.
            current = Render::Color::Lerp(current, goal, progress);
            // Each reference is tested every frame, since a renderer can disappear between frames.
            for (const auto& r : targets)
                if (r)
                    if (auto m = r->material()) m->SetColor(kBlinkProperty, current);
            co_await Engine::NextFrame{};
        }
        goal = goal == Render::Color::Black() ? blink : Render::Color::Black();
    }
}

}  // namespace Quillory
