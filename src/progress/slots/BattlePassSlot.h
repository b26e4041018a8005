/*
 * Holds the battle-pass record behind a progress slot and lets callers read and change it. Loading
 * goes through ApplyDictionary and saving through Data, both by way of the converter, and the
 * accessors read the same record. The changes made here touch memory; they reach a tree when Data
 * is next called.
 */
#pragma once
#include <cstdint>

#include "progress/slots/BattlePassSaveConverter.h"
#include "progress/slots/base/DictionarySlot.h"

namespace Quillory {

// The battle-pass season state and the rewards received in it.
class BattlePassSlot : public DictionarySlot {
public:
    ProgressSlotId SlotId() const override { return ProgressSlotId::BattlePass; }
    std::string Name() const override { return "battle_pass_slot"; }
    void Initialize() override { record_ = {}; }
    Engine::Json Data() override { return converter_.ToTree(record_); }
    void Clear() override { record_ = {}; }

    bool EndMarked() const { return record_.seasonEndMarked; }
    int32_t CurrentSeason() const { return record_.currentSeason; }
    // Survives EndSeason, which sets the current season to 0.
    int32_t LastSeason() const { return record_.lastSeason; }
    bool IsActive() const { return record_.seasonActive; }
    bool FakeEnded() const { return record_.seasonFakeEnded; }
    // 0 in a fresh record and -1 once EndSeason has run.
    int64_t StartTime() const { return record_.seasonStartTime; }
    int64_t EndTime() const { return record_.seasonEndTime; }
    const BattlePassSaveData& Record() const { return record_; }

    // False when the track was recorded for the level already.
    bool AddReceivedReward(int32_t level, TypeReward track);
    bool IsRewardReceived(int32_t level, TypeReward track) const;
    void StartSeason(int64_t time, int32_t season);
    void EndSeason(int64_t time);
    // Neither mark has a method that removes it alone; StartSeason, Initialize, Clear or a load
    // resets them.
    void MarkFakeEnded() { record_.seasonFakeEnded = true; }
    void MarkEndMarked() { record_.seasonEndMarked = true; }

protected:
    void ApplyDictionary(const Engine::Json& dictionary) override;

private:
    BattlePassSaveData record_;
    BattlePassSaveConverter converter_;
};

}  // namespace Quillory
