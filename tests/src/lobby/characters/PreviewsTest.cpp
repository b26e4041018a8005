/*
 * Tests the lobby's 3D character preview and the rotator that spins a model by dragging. The
 * preview tests replace the world's skins data, show characters by name and skin, and check which
 * model object results; another transplants a mesh between two renderers and compares their bones.
 * The rotator test is one long sequence in which every step relies on the state left by the one
 * before: pause, drag, spin down, delay, return to rest.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "CharactersFixture.h"
#include "lobby/characters/CharacterPreview.h"
#include "lobby/characters/LobbyCharacterRotator.h"
#include "platform/engine/World.h"
#include "visuals/SkinsData.h"

using namespace Quillory;
using namespace Quillory::Lobby;

namespace {

class Previews : public CharactersFixture {
  protected:
    CharacterPreview* MakePreview() {
        auto* go = tw.world().CreateGameObject("preview");
        auto* p = go->AddComponent<CharacterPreview>();
        auto* point = tw.world().CreateGameObject("point");
        point->transform()->SetParent(go->transform(), false);
        p->characterPoint = point->transform();
        return p;
    }
    // Replaces the whole skins data of this test's world, so the preview finds just the skins
    // listed here.
    void SetSkins(std::vector<SkinInfo> skins) {
        auto data = std::make_shared<SkinsData>();
        data->skins = std::move(skins);
        tw.world().Statics<SkinsData>().instance = data;
    }
    static std::string Model(const CharacterPreview& p) {
        return p.currentCharacterObj ? p.currentCharacterObj->name() : std::string("none");
    }
    // glm takes this angle from an arcsine, so it reads correctly between -90 and 90 degrees; the
    // 40 degree turn checked below is within that range.
    static float Yaw(const Engine::Transform& t) { return glm::degrees(glm::eulerAngles(t.localRotation()).y); }
};

TEST_F(Previews, SkinNamesOnlyFromTheSkinsDataReachResourcePaths) {
    SkinInfo model;
    model.character = "Archer";
    model.type = SkinKind::NewModel;
    model.skinName = "ArcherAltSkin01";
    model.modelName = "Bomber";
    // The forged entry is in the skins data as well, so the cases below show that being listed
    // does not make a name with path parts acceptable.
    SkinInfo forged = model;
    forged.skinName = "Archer/../../secret";
    SetSkins({model, forged});
    auto* p = MakePreview();

    p->ShowCharacter("Archer", "");
    EXPECT_EQ(Model(*p), "Archer");
    Engine::GameObject* first = p->currentCharacterObj.Get();
    p->ShowCharacter("Archer", "");  // the same: no reload
    EXPECT_EQ(p->currentCharacterObj.Get(), first);

    const struct {
        const char* skin;
        const char* model;
        const char* shownSkin;
    } cases[] = {
        {"ArcherAltSkin01", "Bomber", "ArcherAltSkin01"},  // a whole model of its own
        {"DamagerAltSkin01", "Archer", ""},                // another character's skin is ignored
        {"Archer/../../secret", "Archer", ""},             // a forged name: the default look
        {"Archer\\..\\x", "Archer", ""},
        {"ArcherUnknownSkin", "Archer", ""},               // known nowhere
    };
    // One preview runs through the cases in order, so after the first one shows Bomber, the second
    // also proves the return to Archer's own model.
    for (const auto& c : cases) {
        p->ShowCharacter("Archer", c.skin);
        EXPECT_EQ(Model(*p), c.model) << c.skin;
        EXPECT_EQ(p->ShownSkin(), c.shownSkin) << c.skin;
    }
    // A refused name also takes away the model shown before, leaving no current object.
    p->ShowCharacter("../Archer", "");
    EXPECT_EQ(p->currentCharacterObj.Get(), nullptr);
    EXPECT_TRUE(tw.HasLineContaining("refused character name"));
}

TEST_F(Previews, MeshTransplantSizesTheBonesToTheSourceMesh) {
    auto bone = [&](const char* name) { return tw.world().CreateGameObject(name)->transform(); };
    auto* target = tw.world().CreateGameObject("target")->AddComponent<Render::SkinnedMeshRenderer>();
    auto* source = tw.world().CreateGameObject("source")->AddComponent<Render::SkinnedMeshRenderer>();
    target->sharedMesh = std::make_shared<Render::Mesh>();
    source->sharedMesh = std::make_shared<Render::Mesh>();
    Engine::Transform* hip = bone("Hip");
    Engine::Transform* head = bone("Head");
    target->bones = {hip, head};
    source->bones = {bone("HEAD"), bone("Tail"), bone("hip")};  // more bones than the target has
    CharacterPreview::TransplantMesh(*target, *source);
    EXPECT_EQ(target->sharedMesh, source->sharedMesh);
    ASSERT_EQ(target->bones.size(), 3u);
    // The bones follow the source's order, matched by name without regard to case: HEAD finds Head
    // and hip finds Hip. Tail has no match but keeps its place as null, because a skinned mesh
    // refers to its bones by index.
    EXPECT_EQ(target->bones[0].Get(), head);
    EXPECT_EQ(target->bones[1].Get(), nullptr);
    EXPECT_EQ(target->bones[2].Get(), hip);
    EXPECT_TRUE(tw.HasLineContaining("Can't find new mesh bone TAIL"));
}

TEST_F(Previews, RotatorCapsTheDragSpeedDecaysItAndReturnsToRest) {
    auto* go = tw.world().CreateGameObject("rotator");
    auto* r = go->AddComponent<LobbyCharacterRotator>();
    auto* model = tw.world().CreateGameObject("model")->transform();
    r->SetLobbyCharacter(model);

    // A fresh rotator does not turn until a pause has ended.
    r->OnPress(true);
    r->OnDrag({200, 0});
    EXPECT_EQ(r->Speed(), 0.0f);
    r->PauseRotation();
    // Touches are still blocked after 20 frames and must be allowed again within 60 more.
    tw.Step(20);
    EXPECT_FALSE(r->Allowed());
    ASSERT_TRUE(tw.StepUntil([&] { return r->Allowed(); }, 60));

    const struct {
        float dx;
        float speed;
    } drags[] = {
        {200, 40.0f},                      // 200 x 15 x pi/180 = 52.4, capped
        {-200, -40.0f},
        {100, 100 * 15 * 3.14159265f / 180},  // 26.18
        {-1, -15 * 3.14159265f / 180},
        {0, 0.0f},
    };
    r->OnPress(true);
    for (const auto& d : drags) {
        // Each drag sets the speed anew instead of adding to it, so -200 after 200 gives -40. The
        // vertical part, 7, has no effect.
        r->OnDrag({d.dx, 7});
        EXPECT_NEAR(r->Speed(), d.speed, 1e-3) << d.dx;
    }

    // Released while spinning at the cap: one frame turns 40 degrees and the speed decays by 4 x dt.
    r->OnDrag({200, 0});
    tw.Step(1);
    EXPECT_NEAR(std::abs(Yaw(*model)), 40.0f, 0.05f);
    // One frame is 1/60 second, so the speed falls from 40 to about 37.33.
    EXPECT_NEAR(r->Speed(), 40.0f * (1.0f - 4.0f / 60.0f), 1e-3);
    ASSERT_TRUE(tw.StepUntil([&] { return r->Speed() == 0.0f; }, 600));
    // The model still counts as rotated once the spin stops, until it has returned to rest.
    EXPECT_TRUE(r->Rotated());
    // A new drag within the return delay cancels the return.
    tw.Step(60);
    EXPECT_NE(model->localRotation(), glm::quat(1, 0, 0, 0));
    r->OnDrag({10, 0});
    ASSERT_TRUE(tw.StepUntil([&] { return r->Speed() == 0.0f; }, 600));
    // These 100 frames are about 1.67 seconds. Together with the 60 frames before the new drag
    // they exceed two seconds, so a delay that had not started over would have ended by now.
    tw.Step(100);  // under two seconds since this spin stopped
    EXPECT_NE(model->localRotation(), glm::quat(1, 0, 0, 0));
    ASSERT_TRUE(tw.StepUntil([&] { return !r->Rotated(); }, 600));
    EXPECT_EQ(model->localRotation(), glm::quat(1, 0, 0, 0));

    // Disabling allows touches at once and puts the model back.
    r->PauseRotation();
    EXPECT_FALSE(r->Allowed());
    r->SetEnabled(false);
    EXPECT_TRUE(r->Allowed());
}

}  // namespace
