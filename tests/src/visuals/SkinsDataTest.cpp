/*
 * Checks that a skin lookup by name gives the first match and a lookup by character gives the
 * whole group, on the shipped asset and on a small hand-made list.
 */
#include <gtest/gtest.h>

#include "support/TestWorld.h"
#include "visuals/SkinsData.h"

using Quillory::SkinInfo;
using Quillory::SkinsData;

namespace {

SkinInfo Skin(const std::string& character, const std::string& name, const std::string& model) {
    SkinInfo s;
    s.character = character;
    s.skinName = name;
    s.modelName = model;
    return s;
}

TEST(SkinsDataTest, LookupsByNameAndByCharacter) {
    Testing::TestWorld tw;
    const SkinInfo* shipped = SkinsData::Instance().GetSkin("ArcherAltSkin02");
    ASSERT_NE(shipped, nullptr) << "the shipped asset";
    EXPECT_EQ(shipped->character, "Archer");
    SkinsData data;
    // "Ninja" is listed twice under Zirir: the name lookup has to settle on "first", while the
    // character lookup keeps both entries and returns 2 + 1 = 3.
    data.skins = {Skin("Zirir", "Ninja", "first"), Skin("Bomber", "Gold", "g"), Skin("Zirir", "Ninja", "second"),
                  Skin("Zirir", "Pirate", "p")};
    ASSERT_NE(data.GetSkin("Ninja"), nullptr);
    EXPECT_EQ(data.GetSkin("Ninja")->modelName, "first");
    EXPECT_EQ(data.GetSkin("ninja"), nullptr);
    EXPECT_EQ(data.GetSkin("Nobody"), nullptr);
    const auto zirir = data.GetSkinsOfCharacter("Zirir");
    ASSERT_EQ(zirir.size(), 3u);
    EXPECT_EQ(zirir[2].skinName, "Pirate");
    EXPECT_TRUE(data.GetSkinsOfCharacter("Archer").empty());
    EXPECT_EQ(data.skinsByCharacter.count("Archer"), 0u) << "an empty answer is not stored";
    // The two keys are Zirir and Bomber; the Archer query above added none.
    EXPECT_EQ(data.skinsByCharacter.size(), 2u);
}

}  // namespace
