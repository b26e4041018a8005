#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "modes/slots/GameModeSlot.h"
#include "modes/slots/GameModeSlotConfig.h"
#include "modes/slots/GameModesConfigData.h"
#include "platform/engine/Event.h"
#include "platform/engine/Routine.h"
#include "progress/catalog/ItemParams.h"
#include "progress/slots/GameModesRotationSlot.h"

namespace Quillory::GameModesSelection {

// Which modes the lobby offers: the single first-match slot until the game-modes unlock item is
// owned, then the configured slots, each showing one of its modes in a daily rotation counted from
// the configuration's start date. Rotations are stored in the progress slot "GameModesRotation";
// a slot whose mode changed gets a "new" badge marker. One per world, made on first use.
class GameModeSlotsController {
public:
    static constexpr int32_t kGameModesItemId = 1009;
    static constexpr int64_t kDaySeconds = 86400;
    static constexpr float kPeriodSeconds = 10.0f;

    // What the controller reads of its neighbours; each has a default on the real service.
    struct Links {
        std::function<int32_t()> gameModesItemCount;
        std::function<const GameModesConfigData*()> config;
        std::function<int64_t()> nowSeconds;  // server time or its estimate, Unix seconds
        std::function<bool()> serverTimeKnown;
        // The matchmaking window exists and its searching panel is hidden.
        std::function<bool()> matchmakingWindowIdle;
    };

    struct Statics {
        Engine::Event<int32_t> SlotUpdated;
        Engine::Event<> NewModesChanged;
        std::unique_ptr<GameModeSlotsController> instance;
        Links links;
    };

    struct Rotation {
        int32_t rotation = -1;
        // The next moment the slot's mode changes, Unix seconds (UTC).
        int64_t nextChange = 0;
    };

    GameModeSlotsController();
    ~GameModeSlotsController();
    GameModeSlotsController(const GameModeSlotsController&) = delete;
    GameModeSlotsController& operator=(const GameModeSlotsController&) = delete;

    static GameModeSlotsController& Instance();
    static GameModeSlotsController* Existing();
    static Statics& S();
    static Engine::Event<int32_t>& SlotUpdated() { return S().SlotUpdated; }
    static Engine::Event<>& NewModesChanged() { return S().NewModesChanged; }

    const std::vector<GameModeSlot>& FirstMatchSlots() const { return firstMatchSlots_; }
    const std::vector<GameModeSlot>& RotationSlots() const { return rotationSlots_; }
    const std::vector<GameModeSlot>& CurrentSlots() const;
    const GameModeSlot* GetSlot(int32_t position) const;
    bool HasSlots() const { return !CurrentSlots().empty(); }
    bool HasTeamSlot() const;
    bool HasNewModes() const;
    const std::vector<std::shared_ptr<GameModeSlotConfig>>* SlotConfigs() const;
    const GameModeSlotConfig* GetSlotConfig(int32_t position) const;
    int32_t StoredRotation(int32_t position) const;
    int32_t StoredUpdateDay(int32_t position) const;

    // The rotation of the slot at "now" against the start date, and the next change; -1 for no slot
    // or no modes, 0 for a single mode. Pure.
    static Rotation ComputeRotation(const GameModeSlotConfig* config, int64_t startDate, int64_t now);
    int32_t ComputeRotation(const GameModeSlotConfig* config) const;

    void UpdateSlots(bool force);
    // Forced update once the server time is known and the matchmaking window is idle.
    void RequestUpdate();
    void OnItemChanged(const ItemParamsPtr& item);
    // The party changed: in a squad, its first team slot becomes the selection.
    void OnLobbyUpdated();
    void Dispose();

private:
    bool UpdateStoredRotations(std::vector<int32_t>& changed);
    void RebuildRotationSlots(const std::vector<int32_t>& changed);
    void ApplySquadMode();
    Engine::Routine InitRoutine();
    Engine::Routine PeriodicRoutine();
    Engine::Routine UpdateRoutine(bool force);
    GameModesRotationSlot* RotationStore() const;
    void SubscribeConfigChanged();

    Engine::RoutineHandle init_;
    std::vector<GameModeSlot> firstMatchSlots_;
    Engine::RoutineHandle update_;
    std::vector<GameModeSlot> rotationSlots_;
    Engine::RoutineHandle periodic_;
    std::vector<int32_t> changedIndexes_;
    uint64_t configToken_ = 0;
    bool configSubscribed_ = false;
    uint64_t itemToken_ = 0;
    Engine::Event<>* squadEvent_ = nullptr;
    uint64_t squadToken_ = 0;
};

}  // namespace Quillory::GameModesSelection
