#include "RewardsFixture.h"

using namespace Quillory;

namespace {

class NewCatObtainer : public RewardsFixture {};

TEST_F(NewCatObtainer, ANewCatOwnsItsFirstRankAndLevel) {
    Inv().Obtain(Ref(5002), nullptr, ItemObtainSource::Dev);  // Damager
    EXPECT_EQ(Count(2003, 5002), 1);
    EXPECT_EQ(Count(6003, 5002), 1);
    EXPECT_EQ(Rank(), 1);  // Bomber, from the fixture
}

// Trophies obtained for the selected cat grant each rank passed, once; the last rank stops it.
TEST_F(NewCatObtainer, TrophiesPastThresholdsGrantRanksOnce) {
    struct Step {
        int32_t trophies;
        int32_t rankAfter;
    };
    const Step steps[] = {{5, 1}, {5, 2}, {10, 2}, {45, 4}, {200, 4}};
    for (const Step& s : steps) {
        Inv().Obtain(Ref(7003, s.trophies, kCat), nullptr, ItemObtainSource::Battle);
        EXPECT_EQ(Rank(), s.rankAfter) << "after " << Trophies() << " trophies";
        EXPECT_LE(NewCatObtainerController::RankRise(), 0);
    }
}

}  // namespace
