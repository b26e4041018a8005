/*
 * Runs the first-steps match: creates its screen, flies the camera between two scene points,
 * starts the match when the flight ends, and finishes it with a victory after a kill. Initialize
 * comes first, then PrepareRoutine reports ready and launches Opening as a separate coroutine.
 * Delayed work goes through After, which keeps the handles so that OnDestroyed can stop what is
 * still waiting. Scene objects are found by unique tag, and most steps quietly do nothing when
 * their object is missing.
 */
#include "tutorial/FirstStepsTutorialGameModeController.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "core/scene/SceneLoader.h"
#include "core/singletons/CoroutineRunner.h"
#include "match/hud/AboveHeadUIContainer.h"
#include "match/player/camera/CameraMover.h"
#include "match/player/camera/PlayerCameraController.h"
#include "match/player/entity/PlayerBaseEntity.h"
#include "match/scene/GameController.h"
#include "match/world/SpawnSystemController.h"
#include "match/world/pickables/PickableItem.h"
#include "match/world/pickables/PickableManager.h"
#include "match/world/volumes/StartRoundCameraPoints.h"
#include "matchbase/InGameTargets.h"
#include "modes/BattleRoyaleEnergyPointsBalance.h"
#include "modes/BattleRoyaleGameModeController.h"
#include "modes/IPoolPreparation.h"
#include "modes/hud/InGameUI.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Services.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/realtime/RealtimeClient.h"
#include "platform/realtime/RealtimeView.h"
#include "tutorial/CompoundTagBehaviour.h"
#include "tutorial/CompoundTagRegistry.h"
#include "tutorial/FirstStepsTutorialUI.h"

namespace Quillory {

namespace {
using Match::PlayerBaseEntity;
constexpr const char* kWho = "FirstStepsTutorialGameModeController";
constexpr const char* kReturnCamTag = "tutorial_return_cam";

// Anything but an array of at least three entries gives the zero vector; entries past the third
// are ignored.
glm::vec3 Vec3(const Engine::Json& j) {
    if (!j.is_array() || j.size() < 3) return glm::vec3(0.0f);
    return {j[0].get<float>(), j[1].get<float>(), j[2].get<float>()};
}

// Null when no object holds the tag as a unique one, so callers must check.
Engine::GameObject* ContentOf(const std::string& tag) {
    auto* tagged = CompoundTagRegistry::Instance().GetUnique(tag);
    return tagged ? tagged->ContentObject() : nullptr;
}

PlayerBaseEntity* LocalPlayer() {
    auto* gc = Match::GameController::Instance();
    return gc ? gc->LocalPlayer() : nullptr;
}

// Looks the player up at the time of the call, so a timer that fires while there is no local
// player, or no container above its head, does nothing.
void ShowStartArrow(bool show) {
    auto* me = LocalPlayer();
    if (auto* above = me ? dynamic_cast<Match::AboveHeadUIContainer*>(me->AboveHeadContainer()) : nullptr)
        above->ShowStartArrow(show);
}
}  // namespace

void FirstStepsTutorialGameModeController::Register(Engine::ComponentRegistry& registry) {
    registry.Register<FirstStepsTutorialGameModeController>("FirstStepsTutorialGameModeController")
        .Field("cameraFov", &FirstStepsTutorialGameModeController::cameraFov)
        .Field("changeFovSpeed", &FirstStepsTutorialGameModeController::changeFovSpeed)
        .Field("changeFovCurve", &FirstStepsTutorialGameModeController::changeFovCurve)
        .Field("cameraMoveSpeed", &FirstStepsTutorialGameModeController::cameraMoveSpeed)
        .Field("cameraMoveTime", &FirstStepsTutorialGameModeController::cameraMoveTime)
        .Setter("cameraOffset", [](FirstStepsTutorialGameModeController& c, const Engine::Json& j) { c.cameraOffset = Vec3(j); })
        .Field("trainerCameraOffset", &FirstStepsTutorialGameModeController::trainerCameraOffset)
        .Field("changeOffsetSpeed", &FirstStepsTutorialGameModeController::changeOffsetSpeed)
        .Setter("crystalsSpawn",
                [](FirstStepsTutorialGameModeController& c, const Engine::Json& j) {
                    // Cleared first so that reading the field again replaces the list instead of
                    // extending it; a value that is not an array leaves it empty.
                    c.crystalsSpawn.clear();
                    if (!j.is_array()) return;
                    for (const auto& e : j) {
                        if (!e.is_object()) continue;
                        CrystalSpawnInfo info;
                        info.tag = e.value("tag", std::string());
                        // A missing time counts as 0 seconds.
                        info.timeFromStart = e.value("timeFromStart", 0.0f);
                        c.crystalsSpawn.push_back(std::move(info));
                    }
                })
        .Field("showArrowTime", &FirstStepsTutorialGameModeController::showArrowTime)
        .Field("hideArrowTime", &FirstStepsTutorialGameModeController::hideArrowTime);
}

// Null also when the running game mode's controller is of another type.
FirstStepsTutorialGameModeController* FirstStepsTutorialGameModeController::Current() {
    return dynamic_cast<FirstStepsTutorialGameModeController*>(Instance());
}

FirstStepsTutorialUI* FirstStepsTutorialGameModeController::Screen() const { return screen_.Get(); }

// Counts running handles rather than the list's size, because finished ones stay in the list until
// the next After.
size_t FirstStepsTutorialGameModeController::PendingActions() const {
    return static_cast<size_t>(std::count_if(actions_.begin(), actions_.end(), [](const auto& h) { return h.IsRunning(); }));
}

// Drops finished handles before adding the new one, so the list does not grow with every action
// ever scheduled. Actions may capture this because OnDestroyed stops those still pending; schedule
// through here and not on the runner directly, or that protection is lost.
void FirstStepsTutorialGameModeController::After(float seconds, std::function<void()> action) {
    std::erase_if(actions_, [](const Engine::RoutineHandle& h) { return !h.IsRunning(); });
    actions_.push_back(::Core::CoroutineRunner::RunAfterDelay(seconds, std::move(action)));
}

void FirstStepsTutorialGameModeController::ShowGroup(const std::string& tag) {
    if (auto* content = ContentOf(tag)) content->SetActive(true);
}

void FirstStepsTutorialGameModeController::Awake() {
    BaseGameModeController::Awake();
    // The handler captures this, so the connection is kept and cut in OnDestroyed.
    triggerEntered_ = CompoundTagBehaviour::S().TriggerEntered.Add(
        [this](CompoundTagBehaviour* tagged, Engine::Collider* other) { OnTaggedTriggerEntered(tagged, other); });
    for (const auto& crystal : crystalsSpawn) {
        Engine::GameObject* content = ContentOf(crystal.tag);
        // A crystal entry whose tag finds no object gets no timer here.
        if (!content) continue;
        content->SetActive(false);
        // Captures the tag and not the object, which is looked up again when the timer fires. The
        // delays run side by side: entries of 3 and 5 seconds fire 3 and 5 seconds from here, not
        // 3 and 8.
        After(crystal.timeFromStart, [this, tag = crystal.tag] { ShowGroup(tag); });
    }
    After(showArrowTime, [] { ShowStartArrow(true); });
    After(hideArrowTime, [] { ShowStartArrow(false); });
}

void FirstStepsTutorialGameModeController::OnDestroyed() {
    BaseGameModeController::OnDestroyed();
    triggerEntered_.Disconnect();
    flightEnd_.Disconnect();
    // While the world is quitting the runner is not called, and the handles are simply dropped.
    if (!world()->IsQuitting())
        for (auto& h : actions_) ::Core::CoroutineRunner::StopAndClear(h);
    actions_.clear();
}

// Whether such a zone should act is open; it only tells the local player apart.
void FirstStepsTutorialGameModeController::OnTaggedTriggerEntered(CompoundTagBehaviour* tagged, Engine::Collider* other) {
    if (!tagged || !tagged->Tag().ContainsExact(kReturnCamTag)) return;
    auto* targets = Match::InGameTargets::Instance();
    auto* entity = targets ? dynamic_cast<PlayerBaseEntity*>(targets->GetDamageableByCollider(other)) : nullptr;
    (void)(entity && entity == LocalPlayer());
}

void FirstStepsTutorialGameModeController::Initialize(bool afterReconnect) {
    // The screen is made once; a later Initialize finds it and keeps it.
    if (!screen_) {
        auto& resources = Engine::Resources::Current();
        const auto tpl = resources.Exists(FirstStepsTutorialUI::kTemplate) ? resources.LoadTemplate(FirstStepsTutorialUI::kTemplate) : nullptr;
        auto* ui = Hud::InGameUI::Instance();
        // Without the in-game interface, or without its slot for mode screens, the parent is null.
        Engine::Transform* parent = ui && ui->parentForGameModeUI ? ui->parentForGameModeUI.Get() : nullptr;
        Engine::GameObject* go = tpl ? resources.Instantiate(*tpl, parent) : nullptr;
        screen_ = go ? go->GetComponentInChildren<FirstStepsTutorialUI>(true) : nullptr;
        // A missing screen is logged and does not stop the mode; the later uses of the screen
        // check it for null.
        if (!screen_)
            Engine::Debug::LogError(std::string("[") + kWho + "] no screen \"" + FirstStepsTutorialUI::kTemplate + "\"", this);
    }
    // The spawn lists are built before the base class initializes the mode.
    if (auto* spawn = Match::SpawnSystemController::Instance()) spawn->BuildTeamSpawnLists();
    BaseGameModeController::Initialize(afterReconnect);
}

// The base preparation has to finish before the mode is marked ready. Opening is started and not
// awaited, so being ready does not wait for pools, camera or flight.
Engine::Routine FirstStepsTutorialGameModeController::PrepareRoutine(bool afterReconnect) {
    co_await BaseGameModeController::PrepareRoutine(afterReconnect);
    SetReady(true);
    StartCoroutine(Opening());
    for (const auto& crystal : crystalsSpawn) After(crystal.timeFromStart, [this, tag = crystal.tag] { ShowGroup(tag); });
}

// Waits in turn for the pools, the camera and the scene loader, then flies the camera and leaves
// the match start to the flight's end. Each wait polls once a frame and has no time limit, so the
// match does not start while one of them is unmet.
Engine::Routine FirstStepsTutorialGameModeController::Opening() {
    (void)Modes::BattleRoyaleEnergyPointsBalance::Instance();
    auto& pools = Engine::Services::Of(*world()).Get<Modes::IPoolPreparation>();
    pools.PreparePools();
    while (pools.PoolsPreparing()) co_await Engine::NextFrame{};
    co_await Engine::NextFrame{};
    while (!Match::PlayerCameraController::instance()) co_await Engine::NextFrame{};
    auto* camera = Match::PlayerCameraController::instance();
    camera->SetTargetOffset(cameraOffset);
    glm::vec3 start = camera->transform()->position();
    // With no usable points start and end stay equal: the error is logged, and the move still runs
    // so that its end can start the match.
    glm::vec3 end = start;
    auto* points = Match::StartRoundCameraPoints::Instance();
    if (points && points->firstTeamPoints.size() >= 2 && points->firstTeamPoints[0] && points->firstTeamPoints[1]) {
        const glm::vec3 a = points->firstTeamPoints[0]->position();
        const glm::vec3 b = points->firstTeamPoints[1]->position();
        // Only x and z come from the scene points; the height stays the camera's own. With the
        // camera at height 12 and a point at (3, 0, 5), the flight starts at (3, 12, 5).
        start = {a.x, start.y, a.z};
        end = {b.x, start.y, b.z};
    } else {
        Engine::Debug::LogError(std::string("[") + kWho + "] the scene has no two start camera points", this);
    }
    auto* mover = camera->GetComponent<Match::CameraMover>();
    // Puts the camera at the start before the one-second wait, so the wait is spent there and not
    // at its old place.
    if (mover) mover->Place(start, cameraFov, changeFovSpeed, cameraMoveSpeed);
    co_await ::Core::CoroutineRunner::GetWait(1.0f);
    if (auto* gc = Match::GameController::Instance()) gc->SetReadyToStart();
    while (::Core::SceneLoader::Instance() && !::Core::SceneLoader::Instance()->IsIdle()) co_await Engine::NextFrame{};
    if (auto* screen = screen_.Get()) screen->ShowVerticalTip(true, nullptr);
    // With no mover there is no flight whose end could start the match, so it starts at once.
    if (!mover) {
        StartMatch();
        co_return;
    }
    // The flight ends when the mover hands the camera back.
    flightEnd_ = mover->ZoomStarted.Add([this] {
        // Disconnected before the start so that a later zoom of the same mover cannot start the
        // match again.
        flightEnd_.Disconnect();
        StartMatch();
    });
    // Called after the subscription, so the end of the flight cannot be missed however short it
    // is.
    mover->Move(&changeFovCurve, start, end, cameraFov, changeFovSpeed, cameraMoveSpeed, cameraMoveTime);
}

void FirstStepsTutorialGameModeController::HandlePlayerEvent(PlayerBaseEntity* player) {
    BaseGameModeController::HandlePlayerEvent(player);
    // The base class handles the player first; the placement then runs on its own over several
    // frames.
    if (player) StartCoroutine(PlaceLocalPlayer(player));
}

// Asks the master for a spawn point, then checks each frame until one is assigned, moves the
// player there and reports ready. The player is held by a Ref because it may be destroyed during
// the wait.
Engine::Routine FirstStepsTutorialGameModeController::PlaceLocalPlayer(Engine::Ref<PlayerBaseEntity> player) {
    // Id and team are read before the wait, so the loop does not need the player for them.
    const std::string id = player->PlayerId();
    const int32_t team = player->PlayerTeam();
    const auto* view = player->GetComponent<Realtime::RealtimeView>();
    // A player with no realtime view is requested under the local actor's number.
    const int32_t owner = view ? view->OwnerActor() : Realtime::RealtimeClient::Of(*world()).LocalActor();
    if (auto* spawn = Match::SpawnSystemController::Instance()) spawn->RequestSpawnPointFromMaster(id, owner, team);
    while (true) {
        if (!player) co_return;
        // Looked up anew each frame, since the spawn system may appear or go away while this
        // waits.
        auto* spawn = Match::SpawnSystemController::Instance();
        if (spawn && spawn->HasAssignedSpawnPoint(id)) {
            const auto point = spawn->GetAssignedSpawnPoint(id, team);
            // An assignment that yields no point ends the routine, with the player unmoved and no
            // ready message sent.
            if (!point) co_return;
            Engine::Transform* body = player->mainTransform() ? player->mainTransform() : player->transform();
            body->SetPosition(point->Position());
            body->SetRotation(point->rotation);
            player->ApplyNetworkRotation(point->rotation);
            // Sent only after the body is in place, so ready implies that the player stands at its
            // spawn point.
            if (auto* gc = Match::GameController::Instance()) gc->SendPlayerIsReadyToStart();
            co_return;
        }
        co_await Engine::NextFrame{};
    }
}

void FirstStepsTutorialGameModeController::SubscribePlayerEvents() {
    BaseGameModeController::SubscribePlayerEvents();
    // The flag keeps a repeated call from adding the handler twice, which would score each gem
    // twice.
    if (fsSubscribed_) return;
    fsSubscribed_ = true;
    // Detached, so no handle ends this subscription; UnsubscribePlayerEvents removes it by naming
    // the same object and method.
    Match::PickableManager::S().AnyPicked.Add(this, &FirstStepsTutorialGameModeController::OnPickableCollected).Detach();
}

void FirstStepsTutorialGameModeController::UnsubscribePlayerEvents() {
    BaseGameModeController::UnsubscribePlayerEvents();
    if (!fsSubscribed_) return;
    fsSubscribed_ = false;
    Match::PickableManager::S().AnyPicked.Remove(this, &FirstStepsTutorialGameModeController::OnPickableCollected);
}

void FirstStepsTutorialGameModeController::OnPickableCollected(Match::PickableItem* item, PlayerBaseEntity* player) {
    if (!item || !player) return;
    // Only the two gem types count; other pickables change neither score nor buffs here.
    if (item->pickableType != Match::PickableType::Gem && item->pickableType != Match::PickableType::GemTutor) return;
    // Buffs are applied only for a player that is ours, while the score goes to whichever player
    // collected the gem, one point per item.
    if (player->IsMine()) Modes::BattleRoyaleGameModeController::ApplyEnergyBuffs(player);
    AddScore(player->PlayerId(), Modes::ScoreType::CurrentGems, 1);
}

// Each non-local death runs the victory once; its actions stop with the controller.
void FirstStepsTutorialGameModeController::OnPlayerKilled(PlayerBaseEntity* victim, IDamageDealer* killer) {
    BaseGameModeController::OnPlayerKilled(victim, killer);
    // The base class has already seen the death; a missing victim or the local player's own death
    // goes no further.
    if (!victim || victim == LocalPlayer()) return;
    // All three delays count from the death: the victory object at 1 second, the match result at
    // 2, the black background and the lobby load at 4.
    After(1.0f, [this] {
        if (auto* screen = screen_.Get(); screen && screen->victoryObj) screen->victoryObj->SetActive(true);
    });
    After(2.0f, [this] { FinishMatch(Match::MatchResult::Victory); });
    After(4.0f, [this] {
        if (auto* screen = screen_.Get(); screen && screen->blackBGObj) screen->blackBGObj->SetActive(true);
        if (auto* loader = ::Core::SceneLoader::Instance()) loader->ForceLoadLobby();
    });
}

void FirstStepsTutorialGameModeController::FocusCameraOnTrainer() {
    // The flag is set on the first call and not cleared here, so the camera move runs once and
    // later calls do nothing.
    if (trainerFocus_) return;
    trainerFocus_ = true;
    StartCoroutine(TrainerFocus());
}

// Eases the camera's offset toward the goal by a share of the remaining way each frame, so it
// slows as it nears. Ends when close enough or when the camera is gone.
Engine::Routine FirstStepsTutorialGameModeController::TrainerFocus() {
    // Only the z part of the goal can be non-zero; any sideways or vertical offset is eased away.
    const glm::vec3 goal = glm::vec3(0.0f, 0.0f, 1.0f) * trainerCameraOffset;
    while (auto* camera = Match::PlayerCameraController::instance()) {
        const glm::vec3 offset = camera->TargetOffset();
        const glm::vec3 d = offset - goal;
        // Compares the squared distance, so the move stops within about 0.03 units of the goal;
        // easing by shares might otherwise go on for very long.
        if (d.x * d.x + d.y * d.y + d.z * d.z <= 0.001f) co_return;
        // Capped at 1 so that a long frame cannot overshoot. At speed 2 a frame of 0.1 seconds
        // covers a fifth of the remaining way, and one of 0.5 seconds or more lands on the goal.
        const float t = std::min(1.0f, changeOffsetSpeed * Engine::Time::deltaTime());
        camera->SetTargetOffset(offset + (goal - offset) * t);
        co_await Engine::NextFrame{};
    }
}

}  // namespace Quillory
