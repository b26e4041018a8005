/*
 * Moves and resizes the zone and damages players outside it. Register reads the scenarios,
 * SelectScenario copies one, and StartZone launches two coroutines: SyncedStagesRoutine derives
 * the stage from server time each frame and applies it through ApplyStageProgress, while
 * OutsideCheckRoutine tests positions and starts or stops a ZoneDamageRoutine when a player
 * crosses the edge. Both sides share currentStage_, which also decides the damage. SelectScenario
 * and StartZone may come in either order, because the stages wait for a scenario.
 */
#include "matchbase/BattleRoyaleZone.h"

#include <algorithm>
#include <cmath>

#include "core/settings/Defs.h"
#include "matchbase/IDamageable.h"
#include "matchbase/IRegisteredUnits.h"
#include "matchbase/InGameTargets.h"
#include "platform/engine/Cast.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Json.h"
#include "platform/engine/JsonText.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/realtime/RealtimeClient.h"
#include "platform/realtime/RealtimeRoom.h"
#include "platform/render/Material.h"

namespace Quillory::Match {

namespace {
constexpr const char* kTag = "[BattleRoyaleZone] ";

// Requests the object at path and stores it, once resolved, where slot points. The slot is a
// function and not an address because the owner's vectors still grow during loading, which could
// leave an element address dangling. A null slot drops the reference.
template <class T>
void ReferenceAt(Engine::Component& owner, const Engine::Json& path, std::function<Engine::Ref<T>*(Engine::Component&)> slot) {
    if (!path.is_string()) return;
    Engine::Resources::Current().DeferReference(
        &owner, path.get<std::string>(),
        [slot](Engine::Component& c, Engine::Object* target) {
            if (auto* ref = slot(c)) *ref = Engine::Cast<T>(target);
        },
        Engine::ReferenceKind<T>());
}

float Num(const Engine::Json& j, const char* key, float fallback) {
    auto it = j.find(key);
    return it != j.end() && it->is_number() ? it->get<float>() : fallback;
}
}  // namespace

// The loader casts integers to this type without a range check, so a value such as 7 can occur and
// gets the text after the switch.
const char* PointOfInterestTypeName(PointOfInterestType type) {
    switch (type) {
        case PointOfInterestType::Control: return "Control";
        case PointOfInterestType::Attack: return "Attack";
        case PointOfInterestType::Defence: return "Defence";
        case PointOfInterestType::Grass: return "Grass";
        case PointOfInterestType::CamperSpot: return "CamperSpot";
    }
    return "Unknown";
}

BattleRoyaleZone::Statics& BattleRoyaleZone::S() { return Engine::World::Current().Statics<BattleRoyaleZone>(); }

BattleRoyaleZone* BattleRoyaleZone::Instance() {
    auto* w = Engine::World::CurrentOrNull();
    return w ? w->Statics<BattleRoyaleZone>().instance.Get() : nullptr;
}

void BattleRoyaleZone::Register(Engine::ComponentRegistry& registry) {
    registry.Register<BattleRoyaleZone>("BattleRoyaleZone")
        .Reference("_mainZoneTransform", &BattleRoyaleZone::_mainZoneTransform)
        .Reference("zoneCollideDetector", &BattleRoyaleZone::zoneCollideDetector)
        .Reference("upCircleMesh", &BattleRoyaleZone::upCircleMesh)
        .Setter("zoneScenarios", [](BattleRoyaleZone& zone, const Engine::Json& j) {
            zone.zoneScenarios.clear();
            if (!j.is_array()) return;
            for (size_t si = 0; si < j.size(); ++si) {
                const auto& sj = j[si];
                ZoneScenario scenario;
                scenario.firstZoneSize = Num(sj, "firstZoneSize", 1.0f);
                // Pushed for each array element, even one without stages, so that si means the
                // same entry in the JSON and in zoneScenarios; the lookups below rely on it.
                zone.zoneScenarios.push_back(scenario);
                if (auto stages = sj.find("zoneStages"); stages != sj.end() && stages->is_array()) {
                    for (size_t k = 0; k < stages->size(); ++k) {
                        const auto& st = (*stages)[k];
                        ZoneStage stage;
                        stage.damagePercenteFromMaxHealth = Num(st, "damagePercenteFromMaxHealth", 0.0f);
                        stage.scale = Num(st, "scale", 1.0f);
                        stage.moveTime = Num(st, "moveTime", 0.0f);
                        stage.pauseTime = Num(st, "pauseTime", 0.0f);
                        zone.zoneScenarios[si].zoneStages.push_back(stage);
                        if (auto p = st.find("pointToMove"); p != st.end()) {
                            ReferenceAt<Engine::Transform>(zone, *p, [si, k](Engine::Component& c) -> Engine::Ref<Engine::Transform>* {
                                auto& z = static_cast<BattleRoyaleZone&>(c);
                                // Runs when the reference is resolved; if the list has become
                                // shorter by then, null makes ReferenceAt skip the store.
                                if (si >= z.zoneScenarios.size() || k >= z.zoneScenarios[si].zoneStages.size()) return nullptr;
                                return &z.zoneScenarios[si].zoneStages[k].pointToMove;
                            });
                        }
                    }
                }
                if (auto pts = sj.find("finalZoneBotPointsOFInterests"); pts != sj.end() && pts->is_array()) {
                    for (size_t k = 0; k < pts->size(); ++k) {
                        const auto& pj = (*pts)[k];
                        FinalZoneBotInterestPoints entry;
                        entry.pointType = static_cast<PointOfInterestType>(pj.value("pointType", 0));
                        zone.zoneScenarios[si].finalZoneBotPointsOFInterests.push_back(entry);
                        if (auto p = pj.find("point"); p != pj.end()) {
                            ReferenceAt<Engine::Transform>(zone, *p, [si, k](Engine::Component& c) -> Engine::Ref<Engine::Transform>* {
                                auto& z = static_cast<BattleRoyaleZone&>(c);
                                if (si >= z.zoneScenarios.size() || k >= z.zoneScenarios[si].finalZoneBotPointsOFInterests.size()) return nullptr;
                                return &z.zoneScenarios[si].finalZoneBotPointsOFInterests[k].point;
                            });
                        }
                    }
                }
            }
        });
}

// Fills the links, publishes the instance and measures the circle. A link set before Awake wins
// and an empty one takes the world's default, so defaults assigned later do not reach this zone.
void BattleRoyaleZone::Awake() {
    auto& s = world()->Statics<BattleRoyaleZone>();
    const Links& d = s.defaults;
    if (!links.isOfflineMode) links.isOfflineMode = d.isOfflineMode;
    if (!links.currentMode) links.currentMode = d.currentMode;
    if (!links.roundInProgress) links.roundInProgress = d.roundInProgress;
    if (!links.isLocalPlayer) links.isLocalPlayer = d.isLocalPlayer;
    if (!links.showZoneWarning) links.showZoneWarning = d.showZoneWarning;
    if (!links.showTutorialArrow) links.showTutorialArrow = d.showTutorialArrow;
    s.instance = this;
    if (_mainZoneTransform) stageStartPosition_ = _mainZoneTransform->position();
    if (Render::MeshRenderer* circle = upCircleMesh.Get()) {
        const float mainScale = _mainZoneTransform ? _mainZoneTransform->localScale().x : 1.0f;
        const float width = circle->bounds().extents.x * 2.0f;
        // With extents.x of 50 the circle is 100 wide; under a main scale of 4 this gives 25, so
        // ApplyStageProgress turns size 0.5 into a local scale of 12.5. A zero scale or width
        // keeps the initial 1 and avoids the division.
        if (mainScale != 0 && width > 0) circleWidthPerUnit_ = width / mainScale;
        zoneMaterial_ = circle->material();
        circle->gameObject()->SetActive(false);
    }
    if (zoneMaterial_) zoneMaterial_->SetFloat(std::string_view("_Offset"), 1.0f);
}

void BattleRoyaleZone::Start() { StartCoroutine(RegisterRoutine()); }

// Polls each frame, since InGameTargets may come up after this object.
Engine::Routine BattleRoyaleZone::RegisterRoutine() {
    while (!InGameTargets::Instance()) co_await Engine::NextFrame{};
    InGameTargets::Instance()->RegisterDealer(*this);
}

void BattleRoyaleZone::Update() {
    if (zoneMaterial_) {
        zoneMaterial_->SetFloat(std::string_view("_TimeIn"), static_cast<float>(Engine::Time::realtimeSinceStartup()));
    }
}

void BattleRoyaleZone::OnDestroy() {
    auto& s = world()->Statics<BattleRoyaleZone>();
    if (s.instance == this) s.instance = nullptr;
    Stop();
    if (auto* targets = InGameTargets::Instance()) targets->UnregisterDealer(kDealerId);
}

// The first valid index is final: later calls return at once, so the scenario cannot change under
// running stages.
void BattleRoyaleZone::SelectScenario(int32_t index) {
    if (scenarioSelected_) return;
    if (index < 0 || index >= ScenarioCount()) {
        // An answer outside the list would index past it: ignored, the zone waits for a valid one.
        Engine::Debug::LogError(std::string(kTag) + "scenario index " + std::to_string(index) + " is out of range (" +
                                std::to_string(ScenarioCount()) + " scenarios)");
        return;
    }
    currentScenarioIndex_ = index;
    // This is a copy. References resolved into zoneScenarios afterwards do not reach it, so the
    // points must be filled in before the selection.
    currentScenario_ = zoneScenarios[static_cast<size_t>(index)];
    stageStartSize_ = currentScenario_.firstZoneSize;
    pointsOfInterest_.clear();
    for (const auto& entry : currentScenario_.finalZoneBotPointsOFInterests) {
        // An entry without a point object is left out, so a type can end up with no points at all.
        // Heights are flattened to 0.
        if (!entry.point) continue;
        const glm::vec3 p = entry.point->position();
        pointsOfInterest_[entry.pointType].push_back(glm::vec3(p.x, 0, p.z));
    }
    scenarioSelected_ = true;
}

// Can be called again: Stop first ends the earlier pair of coroutines, so that two pairs do not
// drive the zone together. The outside check begins even while the stages still wait for a
// scenario.
void BattleRoyaleZone::StartZone() {
    times_.clear();
    Stop();
    started_ = true;
    stagesRunning_ = true;
    stagesRoutine_ = StartCoroutine(SyncedStagesRoutine());
    checkRoutine_ = StartCoroutine(OutsideCheckRoutine());
}

// Leaves the zone at its present size and place. Damage routines are held separately in
// damageRoutines_ and are not touched here; they deal damage only while roundInProgress answers
// true.
void BattleRoyaleZone::Stop() {
    if (stagesRoutine_) StopCoroutine(stagesRoutine_);
    if (checkRoutine_) StopCoroutine(checkRoutine_);
    stagesRoutine_ = nullptr;
    checkRoutine_ = nullptr;
    stagesRunning_ = false;
}

// Two stages need six numbers: [100,130,140,140,170,180] becomes {100,130,140} and {140,170,180}.
// Equal neighbours pass, as a stage without a pause produces them. One bad number rejects the
// whole text, so the caller never gets a partly filled timetable.
std::optional<std::vector<ZoneStageTimes>> BattleRoyaleZone::ParseTimetable(const std::string& text, size_t stages) {
    const Engine::Json j = Engine::JsonText::Parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_array() || j.size() != stages * 3) return std::nullopt;
    std::vector<ZoneStageTimes> out;
    double last = -INFINITY;
    std::vector<double> values;
    for (const auto& v : j) {
        if (!v.is_number()) return std::nullopt;
        const double d = v.get<double>();
        if (!std::isfinite(d) || d < last) return std::nullopt;
        last = d;
        values.push_back(d);
    }
    for (size_t i = 0; i + 2 < values.size(); i += 3) out.push_back({values[i], values[i + 1], values[i + 2]});
    return out;
}

// Takes the room's timetable if it is usable and otherwise builds one from the server clock. At
// server time 100, a stage with moveTime 30 and pauseTime 10 gives 100, 130, 140, and the next
// stage starts at 140. Offline, the room is neither read nor written.
void BattleRoyaleZone::BuildTimetable() {
    times_.clear();
    auto& client = Realtime::RealtimeClient::Of(*world());
    const bool offline = links.isOfflineMode && links.isOfflineMode();
    const size_t stages = currentScenario_.zoneStages.size();
    const Realtime::RealtimeRoom* room = client.CurrentRoom();
    if (!offline && room) {
        if (const Realtime::RealtimeValue* zi = room->properties.Find(kRoomProperty)) {
            const auto parsed = zi->Type() == Realtime::ValueType::String ? ParseTimetable(zi->AsString(), stages)
                                                                          : std::nullopt;
            if (parsed) {
                times_ = *parsed;
                return;
            }
            // A timetable this client cannot walk would leave it out of step anyway: build its own.
            Engine::Debug::LogError(std::string(kTag) + "room property \"zi\" is not a timetable of " +
                                    std::to_string(stages) + " stages; the timetable is built here");
        }
    }
    double t = client.ServerTime();
    Engine::Json numbers = Engine::Json::array();
    for (const auto& stage : currentScenario_.zoneStages) {
        ZoneStageTimes st;
        st.timeStampStartMove = t;
        st.timeStampEndMove = st.timeStampStartMove + stage.moveTime;
        st.timeStampEndPause = st.timeStampEndMove + stage.pauseTime;
        t = st.timeStampEndPause;
        times_.push_back(st);
        numbers.push_back(st.timeStampStartMove);
        numbers.push_back(st.timeStampEndMove);
        numbers.push_back(st.timeStampEndPause);
    }
    if (!offline && room && !room->properties.Find(kRoomProperty)) {
        // Written only while absent, so two clients that start together cannot replace each other's
        // timetable; the room's value is then read back and used.
        const Realtime::RealtimeTable expected{{kRoomProperty, Realtime::RealtimeValue()}};
        client.SetRoomProperties({{kRoomProperty, Realtime::RealtimeValue(numbers.dump())}}, &expected);
        // The times built above drive the zone until the room's value arrives, so the stages need
        // not wait for the write.
        awaitingRoomTimetable_ = true;
    }
}

// Called each frame while awaitingRoomTimetable_ is set. The flag stays set until the property
// appears and is cleared by the first value seen, usable or not. New times take effect in the same
// frame, because the caller then finds its stage anew.
void BattleRoyaleZone::AdoptRoomTimetable() {
    auto& client = Realtime::RealtimeClient::Of(*world());
    const Realtime::RealtimeRoom* room = client.CurrentRoom();
    if (!room) return;
    const Realtime::RealtimeValue* zi = room->properties.Find(kRoomProperty);
    if (!zi) return;
    awaitingRoomTimetable_ = false;
    const auto parsed = zi->Type() == Realtime::ValueType::String
                            ? ParseTimetable(zi->AsString(), currentScenario_.zoneStages.size())
                            : std::nullopt;
    if (parsed) {
        times_ = *parsed;
    } else {
        Engine::Debug::LogError(std::string(kTag) + "room property \"zi\" is not a timetable of " +
                                std::to_string(currentScenario_.zoneStages.size()) +
                                " stages; the local timetable stays");
    }
}

void BattleRoyaleZone::ShowCircle() {
    if (Render::MeshRenderer* circle = upCircleMesh.Get()) {
        if (!circle->gameObject()->activeSelf()) circle->gameObject()->SetActive(true);
    }
}

Engine::Transform* BattleRoyaleZone::ScaledTransform() const {
    return zoneCollideDetector ? zoneCollideDetector->transform() : nullptr;
}

// Finds the stage from the clock, not by counting waits, so a client that joins late or stalls
// still lands in the right one. With a single stage 100, 130, 140, the zone is half moved at 115,
// pauses with progress 1 at 135, and the routine ends at 141.
Engine::Routine BattleRoyaleZone::SyncedStagesRoutine() {
    // Started before the scenario is known, the timetable waits for it.
    while (!scenarioSelected_) co_await Engine::NextFrame{};
    BuildTimetable();
    if (zoneCollideDetector) zoneCollideDetector->gameObject()->SetActive(true);
    auto& client = Realtime::RealtimeClient::Of(*world());
    while (true) {
        if (awaitingRoomTimetable_) AdoptRoomTimetable();
        const double now = client.ServerTime();
        currentStage_ = 0;
        ShowCircle();
        size_t i = 0;
        bool pausing = false;
        for (; i < times_.size() && i < currentScenario_.zoneStages.size(); ++i) {
            const ZoneStageTimes& st = times_[i];
            if (now <= st.timeStampEndMove) break;
            if (now <= st.timeStampEndPause) {
                pausing = true;
                break;
            }
            const ZoneStage& stage = currentScenario_.zoneStages[i];
            // This stage is over, so its end becomes the start of the next. The height stays as
            // Awake stored it, and a stage without a point leaves the position unchanged.
            stageStartSize_ = stage.scale;
            if (stage.pointToMove) {
                const glm::vec3 p = stage.pointToMove->position();
                stageStartPosition_ = glm::vec3(p.x, stageStartPosition_.y, p.z);
            }
        }
        // No stage is left. currentStage_ is 0 again at this point, so IsPastFirstStage depends on
        // stagesRunning_ being false.
        if (i >= times_.size() || i >= currentScenario_.zoneStages.size()) {
            stagesRunning_ = false;
            stagesRoutine_ = nullptr;
            co_return;
        }
        currentStage_ = static_cast<int32_t>(i);
        const ZoneStageTimes& st = times_[i];
        const double span = st.timeStampEndMove - st.timeStampStartMove;
        // A stage without move time counts as fully moved, which also avoids dividing by zero. The
        // subtraction is done in double because large server times would lose their fractions in
        // float.
        const float t = pausing || span <= 0 ? 1.0f : static_cast<float>((now - st.timeStampStartMove) / span);
        ApplyStageProgress(t);
        co_await Engine::NextFrame{};
    }
}

// Places and sizes the zone at fraction t of the current stage: from size 1 to scale 0.5, a t of
// 0.5 gives 0.75. Without pointToMove the zone keeps its place and only changes size.
void BattleRoyaleZone::ApplyStageProgress(float t) {
    const ZoneStage* stage = CurrentStage();
    if (!stage) return;
    t = std::clamp(t, 0.0f, 1.0f);
    // In a demo build the zone closes completely from the second stage on.
    const float targetSize = Core::Defs::IsDemoBuild() && currentStage_ > 0 ? 0.0f : stage->scale;
    currentSize_ = stageStartSize_ + (targetSize - stageStartSize_) * t;
    glm::vec3 target = stageStartPosition_;
    if (stage->pointToMove) {
        const glm::vec3 p = stage->pointToMove->position();
        target = glm::vec3(p.x, stageStartPosition_.y, p.z);
    }
    // The warning and the event go out every frame, during pauses too, so receivers must cope with
    // repeats; BattleRoyaleVaneZone does so by remembering that it has shown its object.
    if (links.showZoneWarning) links.showZoneWarning(stageStartPosition_, target);
    world()->Statics<BattleRoyaleZone>().ZoneMoving.Raise(stageStartPosition_, target);
    if (_mainZoneTransform) _mainZoneTransform->SetPosition(stageStartPosition_ + (target - stageStartPosition_) * t);
    if (Engine::Transform* scaled = ScaledTransform()) {
        const float s = currentSize_ * circleWidthPerUnit_;
        scaled->SetLocalScale(glm::vec3(s, s, s));
    }
    if (zoneMaterial_) zoneMaterial_->SetFloat(std::string_view("_Offset"), currentSize_);
}

// Null before a scenario is selected or when the index lies past its stages, so callers must test
// it. The pointer leads into currentScenario_.
const ZoneStage* BattleRoyaleZone::CurrentStage() const {
    if (!scenarioSelected_ || currentStage_ < 0 ||
        static_cast<size_t>(currentStage_) >= currentScenario_.zoneStages.size()) {
        return nullptr;
    }
    return &currentScenario_.zoneStages[static_cast<size_t>(currentStage_)];
}

Engine::Routine BattleRoyaleZone::OutsideCheckRoutine() {
    while (true) {
        CheckOutside();
        co_await Engine::WaitForSeconds(kCheckPeriod);
    }
}

void BattleRoyaleZone::CheckOutside() {
    InGameTargets* targets = InGameTargets::Instance();
    if (!targets) return;
    // The registry is read on every check, not once at the start, so that players registered later
    // (a reconnected local player, bots spawned late) are tested and hurt like the others.
    const std::vector<IRegisteredPlayer*> players = targets->PlayersList();
    const bool training = links.currentMode && links.currentMode() == GameMode::BattleRoyaleTraining;
    for (IRegisteredPlayer* player : players) {
        if (!player) continue;
        auto* dealer = Engine::Cast<CombatConstructionSystem::IDamageDealer>(player);
        CombatConstructionSystem::IDamageable* damageable = player->Damageable();
        // Each client handles only the entities it owns, so that the same player is not hurt once
        // per client. A killed one is skipped with its flag unchanged.
        if (!dealer || !damageable || !dealer->IsMine() || damageable->IsKilled()) continue;
        Engine::Transform* body = damageable->mainTransform();
        if (!body) continue;
        const glm::vec3 position = body->position();
        const std::string id = player->PlayerId();
        const bool outside = IsOutside(position);
        // The first lookup creates the flag as false: a player first seen inside causes no call,
        // while one first seen outside starts the damage.
        bool& flag = outsideFlags_[id];
        if (outside != flag) {
            flag = outside;
            SetPlayerOutside(outside, id);
        }
        if (training && links.isLocalPlayer && links.isLocalPlayer(*player)) {
            // In the first stage the arrow appears at the edge, later only from 6 units beyond it.
            // With radius 50 and distance 53 the value is -3, which is enough in the first stage
            // but not afterwards.
            const float limit = IsPastFirstStage() ? -6.0f : 0.0f;
            if (DistanceToEdge(position) <= limit && links.showTutorialArrow) links.showTutorialArrow();
        }
    }
}

// Coming back inside erases the routine, so the next exit waits the full kFirstDamageDelay again.
// A handle whose routine has ended is replaced and not taken for a running one.
void BattleRoyaleZone::SetPlayerOutside(bool outside, const std::string& playerId) {
    auto it = damageRoutines_.find(playerId);
    if (outside) {
        if (it != damageRoutines_.end() && it->second.IsRunning()) return;
        damageRoutines_[playerId] = StartCoroutine(ZoneDamageRoutine(playerId));
    } else if (it != damageRoutines_.end()) {
        StopCoroutine(it->second);
        damageRoutines_.erase(it);
    }
}

bool BattleRoyaleZone::IsDamaging(const std::string& playerId) const {
    auto it = damageRoutines_.find(playerId);
    return it != damageRoutines_.end() && it->second.IsRunning();
}

// The id is taken by value because the coroutine can outlive the caller's string. Each tick looks
// the player up again, so no pointer is held across a wait. The loop has no exit of its own;
// SetPlayerOutside with false stops it.
Engine::Routine BattleRoyaleZone::ZoneDamageRoutine(std::string playerId) {
    co_await Engine::WaitForSeconds(kFirstDamageDelay);
    while (true) {
        InGameTargets* targets = InGameTargets::Instance();
        IRegisteredPlayer* player = targets ? targets->GetPlayerById(playerId) : nullptr;
        CombatConstructionSystem::IDamageable* damageable = player ? player->Damageable() : nullptr;
        const ZoneStage* stage = CurrentStage();
        // An unset roundInProgress link counts as no round. Failing any of these tests only skips
        // the tick; the routine goes on waiting.
        if (damageable && !damageable->IsKilled() && stage && links.roundInProgress && links.roundInProgress()) {
            const float maxHealth = damageable->Parameters().maxHealth();
            damageable->ApplyDamage(maxHealth * stage->damagePercenteFromMaxHealth, this, nullptr);
            if (links.currentMode && links.currentMode() == GameMode::BattleRoyaleTraining && links.isLocalPlayer &&
                links.isLocalPlayer(*player)) {
                TrainingZoneDamage.Raise();
            }
        }
        co_await Engine::WaitForSeconds(kDamagePeriod);
    }
}

float BattleRoyaleZone::Radius() const {
    const float own = transform()->localScale().x;
    const float main = _mainZoneTransform ? _mainZoneTransform->localScale().x : 1.0f;
    return 0.5f * own * main;
}

// Compares squares, which spares a square root. Height counts too, so the zone acts as a sphere,
// and a position exactly on the edge is inside.
bool BattleRoyaleZone::IsOutside(glm::vec3 position) const {
    const glm::vec3 d = position - transform()->position();
    const float r = Radius();
    return r * r < glm::dot(d, d);
}

bool BattleRoyaleZone::IsFarOutside(glm::vec3 position, float margin) const {
    const glm::vec3 d = position - transform()->position();
    const float r = Radius();
    return r * r < glm::dot(d, d) - margin;
}

// Positive inside and negative outside: radius 50 gives 20 at distance 30 and -3 at distance 53.
float BattleRoyaleZone::DistanceToEdge(glm::vec3 position) const {
    return Radius() - glm::length(position - transform()->position());
}

glm::vec3 BattleRoyaleZone::CurrentCenter() const {
    return _mainZoneTransform ? _mainZoneTransform->position() : transform()->position();
}

// Where the current stage is heading, or the present centre if there is no stage or it has no
// point.
glm::vec3 BattleRoyaleZone::CurrentStageCenter() const {
    const ZoneStage* stage = CurrentStage();
    return stage && stage->pointToMove ? stage->pointToMove->position() : CurrentCenter();
}

// Also true while no stages run, so before StartZone and after Stop.
bool BattleRoyaleZone::IsPastFirstStage() const { return !stagesRunning_ || currentStage_ > 0; }

// Returns a copy of the points SelectScenario collected. Before a selection, or when the scenario
// has no resolved point of this type, it logs an error and returns an empty list, so callers must
// handle that.
std::vector<glm::vec3> BattleRoyaleZone::GetFinalZonePoints(PointOfInterestType type) const {
    auto it = pointsOfInterest_.find(type);
    if (it != pointsOfInterest_.end()) return it->second;
    Engine::Debug::LogError(std::string("НА ЭТОЙ КАРТЕ НЕТ ТОЧЕК ДЛЯ БОТОВ СВЯЗАННЫХ С ЗОНОЙ ТИПА: ") +
                            PointOfInterestTypeName(type));
    return {};
}

}  // namespace Quillory::Match
