#include "CombatFixture.h"
#include "combat/CombatIdIndex.h"

using namespace CombatTesting;

namespace {

class CombatIdIndexTest : public CombatTest {};

// Ids come in the order the blocks are found, not sorted: every one is found, and the ids around
// them (before the first, between two, after the last) are not.
TEST_F(CombatIdIndexTest, FindsEveryIdWhateverOrderTheyCameIn) {
    CombatIdIndex<std::string, CombatComponent> byName;
    CombatIdIndex<int32_t, CombatComponent> byNumber;
    const std::vector<std::pair<std::string, int32_t>> ids = {
        {"m", 50}, {"b", 7}, {"z", 900}, {"", 0}, {"ab", 8}, {"mm", 51}, {"a", 6}};
    std::vector<CombatComponent*> blocks;
    for (const auto& [name, number] : ids) {
        blocks.push_back(Add<Probe>("P" + name, nullptr, name, number));
        EXPECT_TRUE(byName.Emplace(name, blocks.back()));
        EXPECT_TRUE(byNumber.Emplace(number, blocks.back()));
    }
    byName.Trim();
    for (size_t i = 0; i < ids.size(); ++i) {
        EXPECT_EQ(byName.Get(ids[i].first), blocks[i]) << ids[i].first;
        EXPECT_EQ(byNumber.Get(ids[i].second), blocks[i]) << ids[i].second;
    }
    for (const std::string absent : {" ", "aa", "c", "zz", "M"}) {
        EXPECT_FALSE(byName.Contains(absent)) << absent;
        EXPECT_EQ(byName.Get(absent), nullptr) << absent;
    }
    for (int32_t absent : {-1, 5, 9, 52, 901}) EXPECT_EQ(byNumber.Get(absent), nullptr) << absent;
    EXPECT_EQ(byName.Size(), ids.size());
}

// The first block under an id stays; Assign replaces it; a destroyed block reads as null while its
// id is still held (a later Emplace under it is refused, as a map's count saw it).
TEST_F(CombatIdIndexTest, FirstStaysAssignReplacesDestroyedReadsNull) {
    CombatIdIndex<int32_t, CombatComponent> index;
    auto* first = Add<Probe>("First", nullptr, "", 3);
    auto* second = Add<Probe>("Second", nullptr, "", 3);
    EXPECT_TRUE(index.Emplace(3, first));
    EXPECT_FALSE(index.Emplace(3, second));
    EXPECT_EQ(index.Get(3), first);
    index.Assign(3, second);
    EXPECT_EQ(index.Get(3), second);
    EXPECT_EQ(index.Size(), 1u);

    tw.world().DestroyImmediate(second->gameObject());
    EXPECT_EQ(index.Get(3), nullptr);
    EXPECT_TRUE(index.Contains(3));
    EXPECT_FALSE(index.Emplace(3, first));
    index.Assign(3, first);
    EXPECT_EQ(index.Get(3), first);

    index.Clear();
    EXPECT_FALSE(index.Contains(3));
    EXPECT_EQ(index.Size(), 0u);
}

// A text id is held by its hash and read back from the block: a destroyed block's id is still held
// (Emplace refused, Get null) while the ids beside it keep answering, and Assign under a text id
// replaces the block in place.
TEST_F(CombatIdIndexTest, TextIdOfDestroyedBlockStaysHeld) {
    CombatIdIndex<std::string, CombatComponent> index;
    const std::vector<std::string> ids = {"shield", "a", "a_rather_long_identifier_text", "shields", "b"};
    std::vector<CombatComponent*> blocks;
    for (const std::string& id : ids) {
        blocks.push_back(Add<Probe>("P" + id, nullptr, id, 1));
        EXPECT_TRUE(index.Emplace(id, blocks.back())) << id;
    }
    index.Trim();
    tw.world().DestroyImmediate(blocks[0]->gameObject());
    EXPECT_EQ(index.Get("shield"), nullptr);
    EXPECT_TRUE(index.Contains("shield"));
    EXPECT_FALSE(index.Emplace("shield", blocks[1]));
    for (size_t i = 1; i < ids.size(); ++i) EXPECT_EQ(index.Get(ids[i]), blocks[i]) << ids[i];

    auto* late = Add<Probe>("Late", nullptr, "shield", 1);
    index.Assign("shield", late);
    EXPECT_EQ(index.Get("shield"), late);
    EXPECT_EQ(index.Size(), ids.size());
}

}  // namespace
