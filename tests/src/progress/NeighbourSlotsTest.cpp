/*
 * Covers three small progress slots: completed tutorials, tap rewards and the rotation of game
 * modes. Each test feeds a slot through Apply or its setters and compares the resulting tree or
 * getters. The first test also sends each tree through Save and a second slot, which ties the
 * stored form to the one in memory; the others pin down duplicates, missing lists, logging and
 * merging.
 */
#include <memory>
#include <string>
#include <vector>

#include "ProgressFixture.h"
#include "progress/slots/GameModesRotationSlot.h"
#include "progress/slots/TapRewardsSlot.h"
#include "progress/slots/TutorialsSlot.h"
#include "progress/slots/base/SlotHasher.h"

using Engine::Json;
using namespace Quillory;

using NeighbourSlotsTest = ProgressFixture;

// A tree applied to a fresh slot comes back unchanged from a slot that loaded the saved copy.
TEST_F(NeighbourSlotsTest, TreesSurviveApplyAndSave) {
    const struct {
        const char* name;
        // Called twice per case: once for the slot that is filled and saved, once for the slot
        // that has to load the result.
        std::function<std::unique_ptr<Slot>()> make;
        Json tree;
    } cases[] = {
        {"tutorials", [] { return Slot::Create<TutorialsSlot>(); }, Json{{"t", {3, 2, 8}}}},
        {"tap rewards", [] { return Slot::Create<TapRewardsSlot>(); },
         Json{{"CatsUpdateTime", 1700},
              {"SelectedCats", {9003, 9001}},
              {"GameSlots", {{{"SlotIndex", 1}, {"ChangeTime", 50}, {"RewardGained", 1}}}}}},
        {"tap rewards without lists", [] { return Slot::Create<TapRewardsSlot>(); },
         Json{{"CatsUpdateTime", 0}, {"SelectedCats", nullptr}, {"GameSlots", nullptr}}},
        {"rotation", [] { return Slot::Create<GameModesRotationSlot>(); },
         Json{{"s", {{"0", {{"r", 2}, {"d", 19000}}}, {"3", {{"r", 0}, {"d", 19001}}}}}}},
    };
    for (const auto& c : cases) {
        auto slot = c.make();
        slot->Apply(c.tree);
        EXPECT_EQ(slot->Data(), c.tree) << c.name;
        slot->Save();
        // This slot gets no Apply, so its tree can come only from the copy that Save wrote.
        EXPECT_EQ(c.make()->Data(), c.tree) << c.name;
    }
}

TEST_F(NeighbourSlotsTest, TutorialsKeepStoredDuplicatesAndAddEachIdOnce) {
    auto slot = Slot::Create<TutorialsSlot>();
    slot->Apply(Json{{"t", {2, 2}}});
    EXPECT_TRUE(slot->IsCompleted(2));
    // A stored list is taken as it is, duplicates included; the check for a known id is made when
    // a tutorial is marked, so the list stays {2, 2}.
    EXPECT_FALSE(slot->MarkCompleted(2));
    EXPECT_EQ(slot->Completed(), (std::vector<int32_t>{2, 2}));
    // A missing list and a value that is not a list both end as an empty list, and the ids from
    // the Apply before are gone.
    for (const Json& empty : {Json::object(), Json{{"t", 5}}}) {
        slot->Apply(empty);
        EXPECT_EQ(slot->Data(), (Json{{"t", Json::array()}})) << empty.dump();
    }
    slot->MarkCompleted(8);
    slot->MarkCompleted(3);
    // Ids stay in the order of completion, 8 before 3, and are not sorted.
    EXPECT_EQ(slot->Data(), (Json{{"t", {8, 3}}}));
}

// Loading the empty stored copy "{}" makes the record, as a clear does.
TEST_F(NeighbourSlotsTest, TapRewardsClearedRecordHasNoLists) {
    auto slot = Slot::Create<TapRewardsSlot>();
    slot->Apply(Json{{"CatsUpdateTime", 5}, {"SelectedCats", {1}}});
    slot->Clear();
    EXPECT_EQ(slot->CatsUpdateTime(), 0);
    // After a clear the lists are absent, which differs from being present and empty.
    EXPECT_FALSE(slot->SelectedCats());
    EXPECT_FALSE(slot->GameSlots());
    slot->Apply(Json::array());  // not a dictionary: ignored
    EXPECT_EQ(slot->CatsUpdateTime(), 0);
}

// The hash text is the base text; computing it writes it to the log.
TEST_F(NeighbourSlotsTest, TapRewardsCanonicalTextIsLogged) {
    auto slot = Slot::Create<TapRewardsSlot>();
    slot->Apply(Json{{"CatsUpdateTime", 5}, {"SelectedCats", {1}}});
    const std::string text = slot->GetCanonicalText();
    EXPECT_EQ(text, SlotHasher::CanonicalText(slot->Data()));
    EXPECT_TRUE(tw.HasLine(">>>> strHash 12 : " + text));
}

TEST_F(NeighbourSlotsTest, RotationMergeKeepsOtherPositions) {
    auto slot = Slot::Create<GameModesRotationSlot>();
    slot->SetSlotRotation(0, {1, 10});
    slot->SetSlotRotation(1, {2, 10});
    // Position 1 is overwritten, position 2 is added and position 0, which the argument does not
    // name, keeps {1, 10}.
    slot->Merge({{"1", {3, 11}}, {"2", {0, 11}}});
    EXPECT_EQ(slot->GetSlotRotation(0), (SlotRotation{1, 10}));
    EXPECT_EQ(slot->GetSlotRotation(1), (SlotRotation{3, 11}));
    EXPECT_EQ(slot->GetSlotRotation(2), (SlotRotation{0, 11}));
    slot->ReplaceAll({{"5", {1, 12}}});
    // ReplaceAll, unlike Merge, drops the positions it is not given, so "5" is the one left.
    EXPECT_FALSE(slot->GetSlotRotation(0));
    EXPECT_EQ(slot->Rotations().size(), 1u);
}
