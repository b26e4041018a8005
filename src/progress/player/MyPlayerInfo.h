#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/WebSocketCallback.h"
#include "platform/engine/Event.h"
#include "platform/engine/Json.h"
#include "platform/engine/Routine.h"
#include "progress/player/INicknameFilter.h"
#include "progress/player/LevelUpResult.h"
#include "progress/player/PlayerDataDiffStore.h"
#include "progress/slots/base/MyPlayerInfo.h"

namespace Quillory {
class CatItem;
}

namespace Quillory::Player {

// The local player as every screen reads and changes it: identity (the base), registration,
// nickname and avatar, level, experience and trophies (owned items), the selected cat and skins, the
// public record uploaded with "update_player", and the level-up. Per world; main thread only.
class MyPlayerInfo : public Quillory::MyPlayerInfo {
public:
    struct Statics {
        bool setUp = false;
        bool initialized = false;
        bool newPlayer = false;
        std::optional<bool> firstNewPlayer;
        std::map<int32_t, Engine::Json> pendingUploads;
        std::optional<PlayerDataDiffStore> saved;
        std::optional<std::string> registrationVersion;
        double registrationTime = -1.0;
        std::optional<std::string> selectedCharacter;
        std::string selectedSkin;
        std::optional<std::string> currentSkin;
        WebSocketCallback uploadHandler;
        Engine::RoutineHandle firstUpload;
        Engine::Event<> NicknameChanged;
        Engine::Event<int32_t> AvatarChanged;
        std::optional<std::vector<std::string>> avatarTextures;
        Engine::Event<> SelectedCharacterChanged;
        // Raised by every level-up; the level-up window shows it.
        Engine::Event<const LevelUpResult&> LeveledUp;
        // Unset: nicknames are kept as given.
        std::unique_ptr<INicknameFilter> nicknameFilter;
    };

    static constexpr const char* kVersionKey = "VersionRegistrationKey";
    static constexpr const char* kTimeKey = "VersionTimeKey";
    static constexpr const char* kSelectedCharacterKey = "SelectedCharacter";
    static constexpr const char* kCurrentSkinKey = "CurrentSkin";
    static constexpr size_t kRecordNickUnits = 20;

    // The static set-up (handlers, the saved copy, one trophy recalculation); later calls do nothing.
    static void SetUp();
    // Subscribes the level-up to the release of deferred experience (once).
    static void Init();
    // The lobby's shown event.
    static void OnLobbyShown();

    // Registration.
    static bool HasRegistration(const std::string& playerId);
    static void SetRegistration(const std::optional<std::string>& version, const std::optional<double>& time);
    static void ClearRegistration(const std::string& playerId);
    static std::optional<std::string> RegistrationVersion(const std::string& playerId);
    static double RegistrationTime(const std::string& playerId);

    static void SetNewPlayer(bool value);
    static bool IsNewPlayer();
    static bool WasNewPlayerAtFirstSignIn();

    static int32_t Level();
    static int32_t Experience();
    static int32_t ExperienceForNextLevel();
    static int32_t Trophies();
    static int32_t HighestTrophies();
    static int32_t SeasonHighestTrophies();

    static std::string Nickname();
    static bool HasNickname();
    static void SetNickname(const std::string& nickname);
    static void SetNicknameFilter(std::unique_ptr<INicknameFilter> filter);
    static int32_t AvatarId();
    static void SetAvatar(int32_t index);
    // The avatar textures by index: the characters' profile icons, one per character the catalogue
    // defines, in catalogue order; made once.
    static const std::vector<std::string>& AvatarTextures();
    // The current avatar's texture; empty when its index has none.
    static std::string AvatarTexture();
    static std::string AvatarTexture(int32_t index);

    static std::string SelectedCharacter();
    static void SetSelectedCharacter(const std::string& catName);
    static std::shared_ptr<CatItem> SelectedCatItem();
    static std::vector<int32_t> SelectedCatAbilities();
    static const std::string& SelectedSkin();
    static void SetSelectedSkin(const std::string& skin);
    static std::string CurrentSkin();
    static void SetCurrentSkin(const std::string& skin);

    static Engine::Json BuildRecord();
    static void Upload(bool full);
    static void OnUploadReply(const Engine::Json* reply);
    static Engine::Json CatsSummary();
    static Engine::Json SavedPublicRecord();
    static const std::map<int32_t, Engine::Json>& PendingUploads();
    static PlayerDataDiffStore& SavedCopy();

    static void RecalculateTrophies();
    static bool TryLevelUp();

    static Engine::Event<>& NicknameChanged();
    static Engine::Event<int32_t>& AvatarChanged();
    static Engine::Event<>& SelectedCharacterChanged();
    static Engine::Event<const LevelUpResult&>& LeveledUp();

    static const std::vector<std::string>& DefaultNicknames();

private:
    static Statics& S();
    static void OnAuthorized();
    static Engine::Routine FirstUploadRoutine();
    static int32_t OwnedCount(int32_t id);
    static int32_t Statistic(const char* key);
};

}  // namespace Quillory::Player
