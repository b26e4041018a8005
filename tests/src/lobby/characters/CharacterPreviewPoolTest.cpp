/*
 * Checks how the lobby's screens share character previews: a character has one pool entry, each
 * screen holds it under its own usage source, and the camera runs while at least one hold is left.
 * The test goes from an idle pool through shared holds and growth to a scene load, each stage
 * building on the entries left by the one before.
 */
#include <gtest/gtest.h>

#include "CharactersFixture.h"
#include "lobby/characters/CharacterPreview.h"
#include "lobby/characters/CharacterPreviewPool.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"

using namespace Quillory::Lobby;

namespace {

class PreviewPool : public CharactersFixture {
protected:
    static bool CameraOn(const CharacterPreviewEntry& e) { return e.preview->camera->enabled(); }
    // The pointer leads into the pool's own container, so it should not be kept across a request
    // that may add an entry; the test stops using it before the pool grows.
    static const CharacterPreviewEntry* EntryOf(const std::string& id) {
        for (const auto& e : CharacterPreviewPool::Instance()->previewPool)
            if (e.characterId == id) return &e;
        return nullptr;
    }
};

TEST_F(PreviewPool, ScreensShareAnEntryPerCharacterAndReleaseTheirHold) {
    CharacterPreviewPool* pool = CharacterPreviewPool::Instance();
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(pool->gameObject()->name(), "CharacterPreviewPool");
    EXPECT_EQ(pool->transform()->position(), glm::vec3(0, -1000, 0));
    ASSERT_EQ(pool->previewPool.size(), 5u);
    for (const auto& e : pool->previewPool) EXPECT_FALSE(CameraOn(e));

    auto road = CharacterPreviewPool::GetPreviewTexture("Archer", PreviewUsageSource::TrophyRoad);
    auto pass = CharacterPreviewPool::GetPreviewTexture("Archer", PreviewUsageSource::BattlePass);
    ASSERT_TRUE(road);
    EXPECT_EQ(road, pass) << "one entry for both screens";
    const CharacterPreviewEntry* archer = EntryOf("Archer");
    ASSERT_NE(archer, nullptr);
    EXPECT_EQ(archer->preview->ShownName(), "Archer");
    // Release names only the screen, not a character, so it gives up what that screen holds.
    CharacterPreviewPool::Release(PreviewUsageSource::TrophyRoad);
    EXPECT_TRUE(CameraOn(*archer)) << "the battle pass still holds it";
    CharacterPreviewPool::Release(PreviewUsageSource::BattlePass);
    EXPECT_FALSE(CameraOn(*archer));
    EXPECT_EQ(archer->characterId, "Archer") << "the entry keeps its character";

    // A sixth character adds an entry 120 units to the side.
    for (const char* c : {"Bomber", "Damager", "Necro", "Rocat", "Sam"})
        CharacterPreviewPool::GetPreviewTexture(c, PreviewUsageSource::TrophyRoad);
    // Archer keeps its entry although nobody holds it, so four of the five new characters fill the
    // free entries and the fifth needs a new one: 5 + 1 = 6.
    ASSERT_EQ(pool->previewPool.size(), 6u);
    EXPECT_FLOAT_EQ(pool->previewPool.back().preview->transform()->position().x, 120.0f);

    // A scene load switches every preview off, held or not.
    tw.world().Scenes().sceneLoaded.Raise(Engine::Scene{}, Engine::LoadSceneMode::Single);
    for (const auto& e : pool->previewPool) {
        EXPECT_FALSE(CameraOn(e));
        EXPECT_TRUE(e.sources.empty());
    }
}

}  // namespace
