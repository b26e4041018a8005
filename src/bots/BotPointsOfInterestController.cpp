/*
 * Turns scene JSON into point records per game mode and answers queries by team key and type. The
 * setter in Register fills _pointsOfInterests through ReadModes; Awake then publishes the instance
 * in the world's statics and builds lookup_ for a single mode, which GetPoints reads. Setting the
 * list does not rebuild the lookup, so it has to be set before Awake, or BuildForGameMode has to
 * run again.
 */
#include "bots/BotPointsOfInterestController.h"

#include <string>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Json.h"
#include "platform/engine/World.h"

namespace BotAI {

namespace {
constexpr const char* kTag = "[BotPointsOfInterestController] ";

// Falls back to 0 when the key is absent or not an integer, so a missing "type" reads as Control
// and a missing "pointTeam" as Common.
int32_t Int(const Engine::Json& j, const char* key) {
    return j.is_object() && j.contains(key) && j[key].is_number_integer() ? j[key].get<int32_t>() : 0;
}

// Returns null both for an absent key and for a value that is not a list, but logs only the
// second, so a section may be left out quietly.
const Engine::Json* List(const Engine::Json& j, const char* key) {
    if (!j.is_object() || !j.contains(key)) return nullptr;
    if (!j[key].is_array()) {
        Engine::Debug::LogError(std::string(kTag) + "\"" + key + "\" is not a list");
        return nullptr;
    }
    return &j[key];
}

// A bad entry still gives a point: anything but an object becomes a free point at the origin.
std::shared_ptr<BotPointOfInterest> ReadPoint(const Engine::Json& j) {
    auto p = std::make_shared<BotPointOfInterest>();
    if (!j.is_object()) return p;
    try {
        if (j.contains("position")) p->position = j["position"].get<glm::vec3>();
    } catch (const std::exception&) {
        Engine::Debug::LogError(std::string(kTag) + "a point's position is not a vector; origin used");
    }
    if (j.contains("isBusy") && j["isBusy"].is_boolean()) p->isBusy = j["isBusy"].get<bool>();
    return p;
}

// Walks modes, team sections, type entries and points in document order. The enum casts are
// unchecked: a pointTeam of 7 is kept here and ends up under key 0 in BuildForGameMode.
std::vector<BotPointsOfInterestController::PointsOfInterestByGameMode> ReadModes(const Engine::Json& j) {
    using C = BotPointsOfInterestController;
    std::vector<C::PointsOfInterestByGameMode> modes;
    if (!j.is_array()) {
        Engine::Debug::LogError(std::string(kTag) + "_pointsOfInterests is not a list");
        return modes;
    }
    for (const auto& m : j) {
        C::PointsOfInterestByGameMode mode;
        mode.gameMode = static_cast<C::GameMode>(Int(m, "gameMode"));
        if (const auto* specials = List(m, "specialPoints")) {
            for (const auto& s : *specials) {
                C::SpecialPointsOfInterest special;
                special.pointTeam = static_cast<C::SpawnPointsType>(Int(s, "pointTeam"));
                if (const auto* byType = List(s, "pointsByType")) {
                    for (const auto& t : *byType) {
                        C::PointOfInterestByType entry;
                        entry.type = static_cast<PointOfInterestType>(Int(t, "type"));
                        if (const auto* points = List(t, "points")) {
                            for (const auto& p : *points) entry.points.push_back(ReadPoint(p));
                        }
                        special.pointsByType.push_back(std::move(entry));
                    }
                }
                mode.specialPoints.push_back(std::move(special));
            }
        }
        modes.push_back(std::move(mode));
    }
    return modes;
}
}  // namespace

BotPointsOfInterestController::Statics& BotPointsOfInterestController::S() {
    return Engine::World::Current().Statics<BotPointsOfInterestController>();
}

BotPointsOfInterestController* BotPointsOfInterestController::Instance() { return S().instance.Get(); }

void BotPointsOfInterestController::Awake() {
    auto& s = world()->Statics<BotPointsOfInterestController>();
    s.instance = this;
    // With no currentMode supplied, the lookup is built for GameMode::None.
    BuildForGameMode(s.currentMode ? s.currentMode() : GameMode::None);
}

void BotPointsOfInterestController::OnDestroy() {
    auto& s = world()->Statics<BotPointsOfInterestController>();
    // Clears the slot only if it still holds this controller, so one that awoke later stays
    // published.
    if (s.instance.Get() == this) s.instance = nullptr;
}

void BotPointsOfInterestController::BuildForGameMode(GameMode mode) {
    lookup_.clear();
    const PointsOfInterestByGameMode* entry = nullptr;
    for (const auto& m : _pointsOfInterests) {
        if (m.gameMode == mode) {
            // The first entry for the mode wins; a second one for the same mode is ignored.
            entry = &m;
            break;
        }
    }
    // The lookup was cleared above, so a mode without an entry leaves GetPoints with empty lists.
    if (!entry) return;
    for (const auto& special : entry->specialPoints) {
        const int32_t key = special.pointTeam == SpawnPointsType::FirstTeam    ? 1
                            : special.pointTeam == SpawnPointsType::SecondTeam ? 2
                                                                               : 0;
        auto& byType = lookup_[key];
        for (const auto& t : special.pointsByType) {
            auto& list = byType[t.type];
            // Appends, so sections of one team merge: two Common sections with 3 and 2 Grass
            // points give 5 under key 0. The shared pointers are copied, not the points.
            list.insert(list.end(), t.points.begin(), t.points.end());
        }
    }
}

BotPointsOfInterestController::PointList BotPointsOfInterestController::GetPoints(int32_t teamKey,
                                                                                  PointOfInterestType type) const {
    // Uses find because operator[] would insert an empty team and cannot be called on a const map.
    auto team = lookup_.find(teamKey);
    if (team == lookup_.end()) return {};
    auto list = team->second.find(type);
    return list == team->second.end() ? PointList{} : list->second;
}

void BotPointsOfInterestController::Register(Engine::ComponentRegistry& registry) {
    registry.Register<BotPointsOfInterestController>("BotPointsOfInterestController")
        .Setter("_pointsOfInterests", [](BotPointsOfInterestController& c, const Engine::Json& j) {
            c._pointsOfInterests = ReadModes(j);
        });
}

}  // namespace BotAI
