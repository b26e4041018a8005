#pragma once
#include <string>
#include <vector>

#include "../tasks/TaskManagerFixture.h"
#include "net/storage/PrefsStorage.h"
#include "progress/catalog/ItemObtainSource.h"
#include "progress/catalog/ItemSpendReason.h"
#include "progress/slots/BattlePassSlot.h"
#include "progression/battlepass/BattlePassManager.h"

// The task world (server clock, the shipped unlock gate passed, inventory and slots) with the
// battle-pass manager created and battle-pass documents delivered as the test builds them.
class BattlePassFixture : public TaskManagerFixture {
public:
    using Manager = Quillory::BattlePassManager;
    static constexpr int64_t kStart = kJan1;

    // A season of `levels` levels costing 10 tokens and 10 gems each; `blocks` are the block times
    // of the first levels (the rest 0). Free rewards 1001:(10*level), premium 7001:level.
    static Engine::Json Season(int32_t number, int64_t start, int64_t end, int32_t levels = 5,
                               const std::vector<int32_t>& blocks = {}) {
        Engine::Json lp = Engine::Json::object(), fr = Engine::Json::object(), pr = Engine::Json::object();
        for (int32_t l = 1; l <= levels; ++l) {
            const int32_t block = l <= static_cast<int32_t>(blocks.size()) ? blocks[static_cast<size_t>(l - 1)] : 0;
            lp[std::to_string(l)] = {{"lpt", 10}, {"lpg", 10}, {"lpb", block}};
            fr[std::to_string(l)] = {{"r", 1001}, {"c", 10 * l}};
            pr[std::to_string(l)] = {{"r", 7001}, {"c", l}};
        }
        return {{"ns", number}, {"n", "bp_season_test"}, {"s", start}, {"e", end}, {"m", 50}, {"p", 100},
                {"fr", fr},     {"pr", pr},               {"sr", {{"1", 3}, {"2", 5}}}, {"lp", lp}};
    }
    static Engine::Json Doc(std::vector<Engine::Json> seasons) { return {{"t", 10}, {"lbp", seasons}}; }

    void DeliverPass(const Engine::Json& doc) { DeliverPassText(doc.dump()); }
    void DeliverPassText(const std::string& text) {
        Manager::CreateInstance();
        const Engine::Json payload{{"BattlePass_v_1", {{"val", text}, {"hash", "bp" + std::to_string(++deliveries)}}}};
        Quillory::ConfigSystem::Instance().OnConfigInfo(&payload);
    }
    Manager& M() { return *Manager::Instance(); }
    Quillory::BattlePassSlot& Slot() {
        return *Quillory::ProgressSlotRegistry::GetAs<Quillory::BattlePassSlot>(Quillory::ProgressSlotId::BattlePass);
    }
    int32_t Owned(int32_t id) { return Quillory::InventoryManager::Instance().GetCount(*Quillory::ItemParams::Create(id)); }
    void Give(int32_t id, int32_t count) {
        Quillory::InventoryManager::Instance().Obtain(Quillory::ItemParams::Create(id, count), nullptr,
                                                      Quillory::ItemObtainSource::Dev);
        tw.Step(3);  // the visible change reaches the pass a frame later
    }
    int64_t Now() const { return Quillory::ZenithTime::S().serverSeconds; }
    // A running season 1 that began now (5 levels, `blocks` its time lock), started at level 1.
    void StartRunningSeason(const std::vector<int32_t>& blocks = {}, int32_t levels = 5) {
        seasonStart = Now();
        DeliverPass(Doc({Season(1, seasonStart, seasonStart + 100 * kDay, levels, blocks)}));
        ASSERT_NE(M().Season(), nullptr);
        ASSERT_TRUE(M().StartSeason());
        ASSERT_EQ(M().Level(), 1);
    }
    int64_t seasonStart = 0;
    void AdvanceTime(int64_t seconds) {
        SetServerTime(Quillory::ZenithTime::S().serverSeconds + seconds);
        tw.Step(70);  // the one-second watches run
    }
};
