/*
 * Loads the shipped templates and configuration from the assets folder into a test world and
 * checks that they fit the code that reads them. No match is run: the composition root prepares
 * the world, objects are built straight from their templates, and links, clips, pools, marks and
 * skins are inspected. Several tests finish by requiring an empty error log, which catches faults
 * that a reader reports without failing. The last test turns this round and feeds in bad values to
 * see them reported.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "combat/visuals/ColorStoragerCombatSystem.h"
#include "bootstrap/Bootstrap.h"
#include "match/player/entity/IPlayerBalance.h"
#include "match/player/entity/IPlayerRules.h"
#include "platform/engine/Services.h"
#include "combat/CombatParametersEffectsStorage.h"
#include "combat/marks/CombactEffectMarksListSO.h"
#include "core/pools/PoolManagerRecords.h"
#include "match/player/camera/CameraMover.h"
#include "match/player/camera/PlayerCameraController.h"
#include "match/player/animation/PlayerAnimationController.h"
#include "match/player/entity/PlayerBaseEntity.h"
#include "match/player/entity/PlayerCharacterView.h"
#include "match/player/weapons/BaseBullet.h"
#include "match/hud/PreShootVisualContainer.h"
#include "match/player/weapons/MultiShotgunWeapon.h"
#include "match/player/weapons/ShotgunWeapon.h"
#include "match/player/weapons/SnowballBullet.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorOverrideController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "support/TestWorld.h"
#include "visuals/PlayerCharacterSkin.h"
#include "visuals/SkinsData.h"

using namespace Quillory::Match;

namespace {

// The source directory comes in as a compile-time macro, so the tests find the assets whatever
// directory they are started from.
const std::filesystem::path kAssets = std::filesystem::path(QUIL_SOURCE_DIR) / "assets";

class PlayerContentTest : public ::testing::Test {
  protected:
    // Uses the composition root's own world set-up, so templates are read with the same
    // registrations and services that it provides.
    void SetUp() override { Bootstrap::SetUpWorld(tw.world(), kAssets); }
    // A missing path is recorded as a failure and gives null, so callers check the result before
    // using it. Call it with the test world current, as the tests here do.
    Engine::GameObject* Build(const std::string& path) {
        auto& res = tw.world().resources();
        EXPECT_TRUE(res.Exists(path)) << path;
        auto t = res.LoadTemplate(path);
        if (!t) return nullptr;
        return res.Instantiate(*t);
    }
    void ExpectNoErrors() {
        // The text after << is evaluated only when the check fails, which means the list has at
        // least one line whenever front() runs.
        EXPECT_TRUE(tw.Lines(Engine::LogType::Error).empty()) << tw.Lines(Engine::LogType::Error).front();
    }
    Testing::TestWorld tw;
};

// Builds each main template and checks the references between its components. These are resolved
// by the template reader, so a wrong link would show up as a null here.
TEST_F(PlayerContentTest, PlayerCharacterAndCameraTemplatesBuildWithTheirLinks) {
    Engine::World::Scope s(tw.world());
    Engine::GameObject* player = Build("Player");
    ASSERT_NE(player, nullptr);
    auto* entity = player->GetComponent<PlayerBaseEntity>();
    ASSERT_NE(entity, nullptr);
    EXPECT_NE(entity->networkController, nullptr);
    EXPECT_NE(entity->characterController, nullptr);

    Engine::GameObject* cat = Build("PlayerCharacters/Bomber");
    ASSERT_NE(cat, nullptr);
    auto* view = cat->GetComponent<PlayerCharacterView>();
    ASSERT_NE(view, nullptr);
    auto* gun = dynamic_cast<ShotgunWeapon*>(view->weapon.Get());
    ASSERT_NE(gun, nullptr);
    EXPECT_NE(view->characterCollider, nullptr);
    ASSERT_NE(gun->shootPoint, nullptr);
    EXPECT_NE(gun->aimPoint, nullptr);
    EXPECT_EQ(gun->shotgunBulletCount, 6);
    // The muzzle position is compared exactly, because the three numbers are read from the
    // template and not calculated.
    EXPECT_EQ(gun->shootPoint->localPosition(), glm::vec3(0, 0.5f, 0.6f));

    Engine::GameObject* camera = Build("PlayerCamera");
    ASSERT_NE(camera, nullptr);
    auto* rig = camera->GetComponent<PlayerCameraController>();
    ASSERT_NE(rig, nullptr);
    EXPECT_NE(rig->camera, nullptr);
    // The mover has to point at the camera controller on its own object, not merely at some
    // controller.
    EXPECT_EQ(camera->GetComponent<CameraMover>()->playerCamera, rig);

    ASSERT_NE(Build("InGameUI"), nullptr);
    ExpectNoErrors();
}

// Every training character's view carries its animation controller, whose state machine on the
// model plays the characters' clips over the shared graph: the attack moments come from those clips.
TEST_F(PlayerContentTest, EveryTrainingCharacterAnimatesThroughItsStateMachineDocument) {
    Engine::World::Scope s(tw.world());
    for (const char* cat : {"Archer", "Bomber", "Damager", "Necro", "Rocat", "Sam"}) {
        SCOPED_TRACE(cat);
        Engine::GameObject* go = Build(std::string("PlayerCharacters/") + cat);
        ASSERT_NE(go, nullptr);
        auto* view = go->GetComponent<PlayerCharacterView>();
        ASSERT_NE(view, nullptr);
        PlayerAnimationController* animation = view->animationController.Get();
        ASSERT_NE(animation, nullptr);
        ASSERT_NE(animation->animator.Get(), nullptr);
        EXPECT_EQ(animation->animator->gameObject()->name(), "Model");
        // The cast succeeds only if the animator runs an override controller, which is what places
        // a character's own clips over the shared graph.
        auto overrides = std::dynamic_pointer_cast<Animation::AnimatorOverrideController>(
            animation->animator->runtimeAnimatorController());
        ASSERT_TRUE(overrides);
        for (const char* clip : {"ShootUpLayer", "ShootAlternativeUpLayer", "AbilityShootUpLayer"}) {
            ASSERT_TRUE(overrides->Get(clip)) << clip;
            bool shoots = false;
            // Goes through all the events of the clip and keeps true once one matches. A clip
            // without a ShootEvent would play without marking a moment of attack.
            for (const auto& e : overrides->Get(clip)->events()) shoots = shoots || e.functionName == "ShootEvent";
            EXPECT_TRUE(shoots) << clip;
        }
        // The layer index counts from zero, so the number of layers must be greater than the index
        // and not just equal to it.
        EXPECT_GT(animation->animator->layerCount(), PlayerAnimationController::kAbilityLayer);
        // The length the controller reports must be that of the character's own clip, not of the
        // clip in the shared graph.
        EXPECT_FLOAT_EQ(animation->ShootAnimationLength(), overrides->Get("ShootUpLayer")->length());
    }
    ExpectNoErrors();
}

TEST_F(PlayerContentTest, TheCompositionRootSuppliesTheEntitysBalanceAndModeLinks) {
    Engine::World::Scope s(tw.world());
    Engine::GameObject* player = Build("Player");
    ASSERT_NE(player, nullptr);
    auto* entity = player->GetComponent<PlayerBaseEntity>();
    ASSERT_NE(entity, nullptr);
    auto& services = Engine::Services::Of(tw.world());
    EXPECT_TRUE(services.IsBound<Quillory::Match::IPlayerBalance>());
    EXPECT_TRUE(services.IsBound<Quillory::Match::IPlayerRules>());
    // Without a balance document there is no row (the entity logs it and keeps the defaults).
    EXPECT_FALSE(services.Get<Quillory::Match::IPlayerBalance>().StatsRow("NoSuchCat", 1).has_value());
}

// Pool records refer to templates by path, so a renamed template would otherwise be noticed only
// when the pool first needed it.
TEST_F(PlayerContentTest, PoolRecordsNameTemplatesThatExist) {
    Engine::World::Scope s(tw.world());
    auto& res = tw.world().resources();
    for (const char* asset :
         {"PoolMainRecords", "PoolUIRecords", "PoolBulletsRecords", "PoolExplosionsRecords"}) {
        auto records = res.Load<Core::PoolManagerRecords>(asset);
        ASSERT_NE(records, nullptr) << asset;
        EXPECT_FALSE(records->records.empty()) << asset;
        for (const auto& r : records->records) {
            // Each template is built and not just looked up, so faults inside it also reach the
            // error log that is checked at the end.
            EXPECT_NE(Build(r.templatePath), nullptr) << asset << " " << r.recordName;
        }
    }
    auto bullets = res.Load<Core::PoolManagerRecords>("PoolBulletsRecords");
    Engine::GameObject* bullet = Build(bullets->records.front().templatePath);
    ASSERT_NE(bullet, nullptr);
    // The first bullet record serves as a sample: its template must carry a component derived from
    // BaseBullet.
    EXPECT_NE(bullet->GetComponent<BaseBullet>(), nullptr);
    ExpectNoErrors();
}

TEST_F(PlayerContentTest, CombatConfigurationAssetsReadThroughTheirReaders) {
    Engine::World::Scope s(tw.world());
    auto* effects = CombatConstructionSystem::CombatParametersEffectsStorage::Instance();
    ASSERT_NE(effects, nullptr);
    EXPECT_NE(effects->Get("DamageUp"), nullptr);
    auto* marks = CombatConstructionSystem::CombactEffectMarksListSO::Instance();
    ASSERT_NE(marks, nullptr);
    // The marks the player actor reads by name.
    for (const char* name : {"Stun", "LockInput", "LethargicStun", "CriticalDamage"}) {
        EXPECT_NE(marks->GetMark(name), nullptr) << name;
    }
    // Finding a mark by name is not enough. Its type must agree as well, or a correctly named mark
    // would cause a different effect.
    EXPECT_EQ(marks->GetMark("Stun")->combatEffectType, CombatConstructionSystem::CombatEffectType::Stun);
    EXPECT_EQ(marks->GetMark("LockInput")->combatEffectType,
              CombatConstructionSystem::CombatEffectType::LockInput);
    auto& res = tw.world().resources();
    auto tags = res.LoadJson("CombatBuffTagsStorager");
    // The first half guards the second, since the document may be missing altogether.
    ASSERT_TRUE(tags && tags->contains("tags"));
    for (const auto& t : tags->at("tags")) {
        // Both ends are allowed: 0 and 14 pass, while -1 and 15 fail and print the whole entry.
        const int type = t.at("buffType").get<int>();
        EXPECT_TRUE(type >= 0 && type <= 14) << t.dump();
    }
    auto colors = res.LoadJson("ColorStoragerCombatSystem");
    ASSERT_TRUE(colors && colors->contains("colors"));
    const auto& table = CombatConstructionSystem::ColorStoragerCombatSystem::Instance();
    for (const auto& c : colors->at("colors")) {
        EXPECT_EQ(c.at("colorEntries").size(), 4u) << c.dump();
        // Compares the raw document with the table the code loaded from it, so an entry skipped by
        // the reader is found by its name.
        EXPECT_TRUE(table.Contains(c.at("name").get<std::string>())) << c.dump();
    }
    ExpectNoErrors();
}

// Every training character has at least two skins, and a character wearing one draws with the
// skin's own materials (and, for a mesh skin, with its mesh).
TEST_F(PlayerContentTest, EveryTrainingCharacterHasTwoSkinsThatDrawWithTheirMaterials) {
    Engine::World::Scope s(tw.world());
    auto& skins = Quillory::SkinsData::Instance();
    // Counts mesh checks over all the characters, so the test can tell that its mesh branch was
    // entered at all.
    int meshSkins = 0;
    for (const char* character : {"Archer", "Bomber", "Damager", "Sam", "Necro", "Rocat"}) {
        const auto own = skins.GetSkinsOfCharacter(character);
        ASSERT_GE(own.size(), 2u) << character;
        for (const auto& skin : own) {
            // A new character is built for each skin, so nothing left by the previous one can make
            // the next look right.
            Engine::GameObject* cat = Build(std::string("PlayerCharacters/") + character);
            ASSERT_NE(cat, nullptr);
            auto* view = cat->GetComponent<PlayerCharacterView>();
            ASSERT_NE(view, nullptr);
            Quillory::PlayerCharacterSkin::Apply(*view, skin.skinName);
            bool drawn = false;
            for (auto* r : view->MainRenderers()) {
                // Only skinned renderers are examined. Others are passed over, which is why the
                // drawn flag is needed to notice a view without a suitable one.
                if (!dynamic_cast<Render::SkinnedMeshRenderer*>(r)) continue;
                // The number of materials is compared before the first one is used. A skin that
                // lists two must leave exactly two on the renderer.
                ASSERT_EQ(r->sharedMaterials().size(), skin.materialNamesForBattle.size()) << skin.skinName;
                ASSERT_NE(r->sharedMaterial(), nullptr) << skin.skinName;
                EXPECT_EQ(r->sharedMaterial()->name(), skin.skinName);
                // A mesh skin also brings its model's mesh, through its links.
                if (skin.type == Quillory::SkinKind::NewMesh) {
                    const auto& mesh = static_cast<Render::SkinnedMeshRenderer*>(r)->sharedMesh;
                    ASSERT_NE(mesh, nullptr) << skin.skinName << " brought no mesh";
                    EXPECT_GT(mesh->vertexCount(), 0) << skin.skinName;
                    ++meshSkins;
                }
                drawn = true;
            }
            EXPECT_TRUE(drawn) << skin.skinName;
        }
    }
    // Without this line the test would pass even if no skin had reached the mesh checks.
    EXPECT_GE(meshSkins, 1) << "no shipped mesh skin";
    ExpectNoErrors();
}

}  // namespace

// The weapons' and the mobs' warning fields read from a template: a value of the wrong shape is
// reported with the field's name and the component keeps its default.
TEST_F(PlayerContentTest, BadWeaponAndWarningFieldsAreReportedAndDefaulted) {
    Engine::World::Scope s(tw.world());
    // One component type with a single field set to an unsuitable value.
    struct Case {
        const char* type;
        const char* field;
        Engine::Json value;
    };
    // The cases cover a text in place of a list, a list whose entry names an unknown pool group, a
    // number in place of a list, and a list in place of a single link.
    const std::vector<Case> cases = {
        {"MultiShotgunWeapon", "bullets", "ShotgunBullet"},
        {"MultiShotgunWeapon", "bullets", Engine::Json::array({{{"poolRecordGroup", "NoSuchGroup"}}})},
        {"PreShootVisualContainer", "objectsVisualPreShoot", 3},
        {"SnowballBullet", "tweenScale", Engine::Json::array()},
    };
    for (const Case& c : cases) {
        // Cleared for each case, so that an error from the previous one is not counted again.
        tw.ClearLogs();
        // Wraps the value in the smallest usable template: one object with one component and
        // nothing else that could log an error.
        const Engine::Json doc = {{"name", "Probe"}, {"components", {{{"type", c.type}, {c.field, c.value}}}}};
        Engine::GameObject* go = tw.world().resources().Instantiate(doc, nullptr, "probe");
        ASSERT_NE(go, nullptr) << c.type;
        const auto errors = tw.Lines(Engine::LogType::Error);
        // Exactly one error is allowed. None would mean the value was swallowed silently, and two
        // would mean the same fault was reported twice.
        ASSERT_EQ(errors.size(), 1u) << c.type << " " << c.field;
        // The field name is expected in quotes, so for the second case the line must name
        // 'bullets' even though the fault lies in an entry inside that list.
        EXPECT_NE(errors[0].find(std::string("'") + c.field + "'"), std::string::npos) << errors[0];
        // The probe carries one of the three types, so the lookups for the other two give null and
        // their blocks are skipped. The block that does run checks that the field kept its empty
        // default.
        if (auto* gun = go->GetComponent<MultiShotgunWeapon>()) {
            EXPECT_TRUE(gun->bullets.empty());
        }
        if (auto* warn = go->GetComponent<PreShootVisualContainer>()) {
            EXPECT_TRUE(warn->objectsVisualPreShoot.empty());
        }
        if (auto* ball = go->GetComponent<SnowballBullet>()) {
            EXPECT_EQ(ball->tweenScale.Get(), nullptr);
        }
    }
}
