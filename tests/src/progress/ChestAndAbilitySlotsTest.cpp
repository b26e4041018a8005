/*
 * Feeds JSON to the chest history and ability slots and checks what they keep, what they log and
 * what survives a bad entry. Both take a full replacement through Apply, but they differ on empty
 * lists: the history accepts them, the abilities treat them as an error.
 */
#include "ProgressFixture.h"
#include "progress/slots/AbilitiesSlot.h"
#include "progress/slots/ChestsOpenHistorySlot.h"

using Engine::Json;
using namespace Quillory;

namespace {

using ChestAndAbilitySlotsTest = ProgressFixture;


}  // namespace

TEST_F(ChestAndAbilitySlotsTest, HistoryKeepsOnlyWhatEachKeyUses) {
    // Each key has its own rule: tco keeps only its first number, os keeps the whole list in
    // order, and the unknown key x keeps an empty list.
    auto slot = Fresh<ChestsOpenHistorySlot>(Json::parse(R"({"tco":[12,99],"os":[3,1,2],"sccc":[],"x":[5]})"));
    EXPECT_EQ(slot->ToJson(), R"({"tco":[12],"os":[3,1,2],"sccc":[],"x":[]})");
    EXPECT_EQ(slot->HistoryJson(), slot->ToJson());
    slot->Apply(Json::parse(R"({"tco":[]})"));
    EXPECT_TRUE(tw.logs().empty());
    slot->Apply(Json::parse(R"({"tco":5})"));
    EXPECT_TRUE(tw.HasLine("Parsing ChestsOpenHistorySlotError: Incorrect data format!"));
    EXPECT_EQ(slot->Data(), Json::object());
    // Reading stops at the bad element, and the 1 read before it stays.
    slot->Apply(Json::parse(R"({"os":[1,"x"]})"));
    EXPECT_TRUE(tw.HasLineContaining("Parsing ChestsOpenHistorySlotError: Input string"));
    EXPECT_EQ(slot->Data(), (Json{{"os", {1}}}));
    slot->SetHistoryList("tco", {4});
    EXPECT_EQ(slot->Data()["tco"], (Json{4}));
}

TEST_F(ChestAndAbilitySlotsTest, AbilitiesApplyAndItsErrors) {
    // Abilities form a set, so the second 5 disappears.
    auto slot = Fresh<AbilitiesSlot>(Json::parse(R"({"2002":[5,5,7]})"));
    EXPECT_EQ(slot->ToJson(), R"({"2002":[5,7]})");
    slot->Apply(Json::parse(R"({"2002":[]})"));
    EXPECT_TRUE(tw.HasLine("Parsing AbilitiesSlotError: Incorrect data format!"));
    EXPECT_EQ(slot->Data(), Json::object());
    slot->Apply(Json::parse(R"({"abc":[1]})"));
    EXPECT_TRUE(tw.HasLineContaining("Parsing AbilitiesSlotError: Input string"));
    EXPECT_EQ(slot->Data(), Json::object());
}

TEST_F(ChestAndAbilitySlotsTest, EquipAndUnequip) {
    auto slot = Slot::Create<AbilitiesSlot>();
    EXPECT_TRUE(slot->Equip(2002, 5));
    EXPECT_FALSE(slot->Equip(2002, 5));
    EXPECT_FALSE(slot->Unequip(2002, 9));
    EXPECT_FALSE(slot->Unequip(3002, 9));
    // The third argument is the ability to replace: 5 goes out as 6 comes in.
    EXPECT_TRUE(slot->Equip(2002, 6, 5));
    EXPECT_EQ(slot->Data(), (Json{{"2002", {6}}}));
    // The result is a copy, and asking for an unknown cat must not create an entry for it.
    auto copy = slot->GetAbilities(4002);
    copy.insert(1);
    EXPECT_TRUE(slot->GetAbilities(4002).empty());
    EXPECT_FALSE(slot->Data().contains("4002"));
}
