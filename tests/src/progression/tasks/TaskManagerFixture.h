#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "TasksFixture.h"
#include "core/singletons/Singleton.h"
#include "match/stats/PlayerStatistics.h"
#include "net/ZenithTime.h"
#include "net/config/ConfigSystem.h"
#include "net/config/RemoteConfigs.h"
#include "net/storage/PrefsStorage.h"
#include "platform/engine/Resources.h"
#include "progress/config/MetaUnlockingConfig.h"
#include "progression/tasks/GameTaskActionTypes.h"
#include "progression/tasks/GameTasksManager.h"
#include "signin/AuthSceneController.h"

// An action the test reports through.
class ReportedAction : public Quillory::GameTaskActionAbstract {
public:
    void Subscribe() override {}
    void Unsubscribe() override {}
};

// The task world with the shipped unlock gate (3 ranked battles), a server clock, a signed-in
// player who has passed the gate, and quests documents delivered as the test gives them. Tasks of
// action type Wait report through ReportedAction.
class TaskManagerFixture : public TasksFixture {
public:
    static constexpr int64_t kJan1 = 1767225600;  // 2026-01-01T00:00:00Z
    static constexpr int64_t kDay = 86400;

    void SetUp() override {
        TasksFixture::SetUp();
        tw.world().resources().SetDataRoot(std::filesystem::path(QUIL_SOURCE_DIR) / "assets");
        using Quillory::RemoteConfigs;
        RemoteConfigs::SetValueType<Quillory::MetaUnlockingConfig>(RemoteConfigs::Row::MetaUnlocking);
        Core::Singleton<RemoteConfigs>::Init();
        SetServerTime(kJan1 + 10 * kDay + 3600);
        Quillory::AuthSceneController::S().isProgressSynchronized = true;
        Quillory::Match::PlayerStatistics::GetLinks().read = [this](const std::string& key) -> std::optional<int32_t> {
            const auto it = stats.find(key);
            return it == stats.end() ? std::nullopt : std::optional<int32_t>(it->second);
        };
        stats[Quillory::Match::PlayerStatistics::RankedBattles] = 3;
        SetTrophies(80);
        Quillory::GameTaskActionTypes::Add(Quillory::GameTaskActionType::Wait,
                                           [] { return std::make_unique<ReportedAction>(); });
        Quillory::GameTasksManager::GetLinks().isUiOpen = [this] { return uiOpen; };
    }
    // Empty progress slots for a player who still holds the gate's trophies.
    void ResetSlots() {
        Quillory::ProgressSlotRegistry::ClearAllSlots();
        SetTrophies(80);
    }
    void SetServerTime(int64_t seconds) {
        auto& time = Quillory::ZenithTime::S();
        time.synchronized = seconds > 0;
        time.serverSeconds = seconds;
    }
    void SetTrophies(int32_t n) {
        auto& inventory = Quillory::InventoryManager::Instance();
        const int32_t held = inventory.GetCount(*Quillory::ItemParams::Create(3003));
        if (n > held) inventory.Obtain(Quillory::ItemParams::Create(3003, n - held), nullptr, Quillory::ItemObtainSource::Dev);
        if (n < held) inventory.Spend(Quillory::ItemParams::Create(3003, held - n), Quillory::ItemSpendReason::Dev);
    }
    // A new copy of the quests document from the server, heard by the manager (created if need be).
    void Deliver(const Engine::Json& doc) {
        Quillory::GameTasksManager::Init();
        const Engine::Json payload{{"QuestsSystem_v_1", {{"val", doc.dump()}, {"hash", "h" + std::to_string(++deliveries)}}}};
        Quillory::ConfigSystem::Instance().OnConfigInfo(&payload);
    }
    void DeliverText(const std::string& text) {
        Quillory::GameTasksManager::Init();
        const Engine::Json payload{{"QuestsSystem_v_1", {{"val", text}, {"hash", "h" + std::to_string(++deliveries)}}}};
        Quillory::ConfigSystem::Instance().OnConfigInfo(&payload);
    }
    Quillory::GameTasksManager& Manager() {
        Quillory::GameTasksManager::Init();
        return *Quillory::GameTasksManager::Instance();
    }
    // A task record: {"i", "c", "ig", "r", "as"}; action type Wait unless given.
    static Engine::Json Record(int32_t id, int32_t complexity, int32_t group, int32_t needed = 3,
                               const char* reward = "1001:10") {
        Engine::Json r{{"i", id}, {"c", complexity}, {"d", "quest_desc_kill_players"}, {"ig", group},
                       {"as", {{"t", "Wait"}, {"n", needed}}}};
        if (reward) r["r"] = Engine::Json::array({reward});
        return r;
    }
    // The analytics event ids among the commands sent.
    std::vector<int32_t> EventIds() {
        std::vector<int32_t> ids;
        for (const auto& m : Sent()) {
            if (m["p"].is_object() && m["p"].contains("eid")) ids.push_back(m["p"]["eid"].get<int32_t>());
        }
        return ids;
    }

    std::map<std::string, int32_t> stats;
    bool uiOpen = false;
    int deliveries = 0;
};
