/*
 * Exercises the looks of bullets: length scaling, sorting order, switching on and off, and the
 * colours of each side. The fixture fills a look's renderer lists while its object is inactive and
 * activates it afterwards, which gives the look the base values that later scaling starts from. No
 * frame is stepped, so each effect must be there when the call returns.
 */
#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/particles/ParticleSystemRenderer.h"
#include "platform/particles/TrailRenderer.h"
#include "support/TestWorld.h"
#include "visuals/BulletSingleVisualSettings.h"
#include "visuals/BulletVisualSettings.h"

using Particles::ParticleSystemRenderer;

namespace {

class BulletVisualSettingsTest : public ::testing::Test {
protected:
    Testing::TestWorld tw;

    // Builds a look with one renderer in each of its three lists and hands them out through the
    // pointers. The base values are length 1.5 for the particle, and length 2.0 and pivot y 0.5
    // for the trail particle.
    template <class Look>
    Look* Make(ParticleSystemRenderer** particle, ParticleSystemRenderer** trail, Particles::TrailRenderer** line) {
        auto* go = tw.world().CreateGameObject("Look");
        // Stays inactive until the lists are full; activated earlier, the look would find no
        // renderers to take base values from.
        go->SetActive(false);
        auto* look = go->AddComponent<Look>();
        *particle = tw.world().CreateGameObject("P", go->transform())->AddComponent<ParticleSystemRenderer>();
        (*particle)->lengthScale = 1.5f;
        *trail = tw.world().CreateGameObject("T", go->transform())->AddComponent<ParticleSystemRenderer>();
        (*trail)->lengthScale = 2.0f;
        (*trail)->pivot = {0.1f, 0.5f, 0.0f};
        *line = tw.world().CreateGameObject("L", go->transform())->AddComponent<Particles::TrailRenderer>();
        look->particleRenderers.emplace_back(*particle);
        look->trailParticleRenderers.emplace_back(*trail);
        look->listTrails.emplace_back(*line);
        go->SetActive(true);
        return look;
    }
};

TEST_F(BulletVisualSettingsTest, LengthScaleStartsFromTheConfiguredValuesEveryTime) {
    ParticleSystemRenderer *p, *t;
    Particles::TrailRenderer* line;
    auto* look = Make<Quillory::BulletVisualSettings>(&p, &t, &line);
    look->SetLengthScale(2);
    look->SetLengthScale(2);
    // The second call does not build on the first: 1.5 * 2 = 3.0, not 6.0, and for the trail 2.0 *
    // 2 = 4.0, not 8.0.
    EXPECT_FLOAT_EQ(p->lengthScale, 3.0f);
    EXPECT_FLOAT_EQ(t->lengthScale, 4.0f);
    look->SetLengthScale(3);
    // The trail's pivot scales with the length in y only: 0.5 * 3 = 1.5, while x and z stay.
    EXPECT_EQ(t->pivot, glm::vec3(0.1f, 1.5f, 0.0f));
    look->SetSortingOrder(7);
    EXPECT_EQ(p->sortingOrder, 7);
    EXPECT_EQ(t->sortingOrder, 0) << "trail particles keep their order";
    // A renderer added later has no base and is left alone.
    auto* late = tw.world().CreateGameObject("Late")->AddComponent<ParticleSystemRenderer>();
    look->particleRenderers.emplace_back(late);
    look->SetLengthScale(4);
    // Scaled, it would read 2.0 * 4 = 8.0.
    EXPECT_FLOAT_EQ(late->lengthScale, 2.0f);
}

TEST_F(BulletVisualSettingsTest, SwitchingALookClearsItsTrailsAndCanHideThem) {
    ParticleSystemRenderer *p, *t;
    Particles::TrailRenderer* line;
    auto* look = Make<Quillory::BulletVisualSettings>(&p, &t, &line);
    struct Case {
        bool active, hideTrails;
        bool objectOn, trailsOn;
    };
    // The object follows `active` alone; the trails are on only when the look is active and does
    // not hide them.
    const Case cases[] = {{true, false, true, true}, {true, true, true, false}, {false, false, false, false},
                          {false, true, false, false}};
    for (const Case& c : cases) {
        // Switched off first, so an enabled trail afterwards proves that SetActive turned it on.
        line->SetEnabled(false);
        look->SetActive(c.active, c.hideTrails);
        EXPECT_EQ(look->gameObject()->activeSelf(), c.objectOn);
        EXPECT_EQ(line->enabled(), c.trailsOn) << c.active << c.hideTrails;
        EXPECT_EQ(line->positionCount(), 0);
        EXPECT_EQ(look->IsActive(), c.active);
    }
}

TEST_F(BulletVisualSettingsTest, ASingleLookTakesTheSidesColoursOnlyWhenSwitchedOn) {
    ParticleSystemRenderer *p, *t;
    Particles::TrailRenderer* line;
    auto* look = Make<Quillory::BulletSingleVisualSettings>(&p, &t, &line);
    auto* ps = tw.world().CreateGameObject("PS")->AddComponent<Particles::ParticleSystem>();
    Quillory::BulletVisualParticleSCol start;
    start.particleSystem = ps;
    start.startColorTemmeate = Render::Color(0, 0, 1, 1);
    start.startColorEnemy = Render::Color(1, 0, 0, 1);
    look->listBulletColorParticlesSCol.push_back(start);
    Quillory::BulletVisualParticleSColRandomTwo two;
    auto* ps2 = tw.world().CreateGameObject("PS2")->AddComponent<Particles::ParticleSystem>();
    two.particleSystem = ps2;
    two.sColorOneEnemy = Render::Color(1, 0, 0, 1);
    two.sColorTwoEnemy = Render::Color(0.5f, 0, 0, 1);
    look->listParticlesSColBetweenTwo.push_back(two);

    // The second argument, which hides trails in the test above, also picks the side here: false
    // takes the enemy colours and true the teammate ones.
    look->SetActive(true, false);
    EXPECT_EQ(ps->main.startColor.color, Render::Color(1, 0, 0, 1));
    EXPECT_EQ(ps2->main.startColor.mode, Particles::ParticleSystemGradientMode::TwoColors);
    // In two-colour mode the second enemy colour ends up as the upper one.
    EXPECT_EQ(ps2->main.startColor.colorMax, Render::Color(0.5f, 0, 0, 1));
    look->SetActive(false, true);
    EXPECT_EQ(ps->main.startColor.color, Render::Color(1, 0, 0, 1)) << "switching off keeps the colours";
    EXPECT_FALSE(look->IsActive());
    look->SetActive(true, true);
    EXPECT_EQ(ps->main.startColor.color, Render::Color(0, 0, 1, 1));
}

}  // namespace
