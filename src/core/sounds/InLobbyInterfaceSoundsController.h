/*
 * Offers the lobby's interface sounds as small named methods, so that callers need not know event
 * paths. Each parameterless Play method passes one path constant to the private Play, which fires
 * it as a one-shot and keeps nothing. Just the music is held as an instance, since it must be
 * stopped later. A controller is published per world and lives from Awake to OnDestroy; some
 * sounds are triggered by its own subscriptions, the others by direct calls.
 */
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/collections/EventSubscriptions.h"
#include "platform/audio/EventInstance.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::Sound {

// The numbers are written out so that a stored integer keeps its meaning if the entries are
// reordered.
enum class ButtonSoundType : int32_t { Default = 0, NoSound = 1, Back = 2 };

// Lobby music and the lobby's interface sounds, each a one-shot at the origin.
class InLobbyInterfaceSoundsController : public Engine::Behaviour {
public:
    // These paths are compiled in, unlike lobbyMusicEventPath, and each must match an event in the
    // audio project exactly. The folder is part of the path: ProfileLevelUp sits under
    // "event:/Music" while the others are under "event:/UI".
    static constexpr const char* SlidesSwipe = "event:/UI/slides_swipe";
    static constexpr const char* ButtonClick = "event:/UI/button_click";
    static constexpr const char* ButtonBack = "event:/UI/button_back";
    static constexpr const char* CurrencyAdd = "event:/UI/currency_add";
    static constexpr const char* ButtonPlay = "event:/UI/button_play";
    static constexpr const char* BattlePassNewLevel = "event:/UI/lobby_new_lvl_battlePass";
    static constexpr const char* BattlePassProgressUp = "event:/UI/lobby_battlePass_progress_up";
    static constexpr const char* TrophyRoadProgressUp = "event:/UI/lobby_trophyroad_progress_up";
    static constexpr const char* ChestProgressUp = "event:/UI/lobby_chest_progress_up";
    static constexpr const char* SelectNewPlayer = "event:/UI/lobby_select_new_player";
    static constexpr const char* ChestReady = "event:/UI/lobby_chest_ready";
    static constexpr const char* GalleryPlayerSwipe = "event:/UI/gallery_player_swipe";
    static constexpr const char* ProfileLevelUp = "event:/Music/gallery_profile_lvlup";
    static constexpr const char* GalleryStatsNew = "event:/UI/gallery_stats_new";
    static constexpr const char* CatLevelUp = "event:/UI/gallery_player_lvlup";
    static constexpr const char* GalleryPanelOpen = "event:/UI/gallery_panel_open";
    static constexpr const char* TrophyRoadGetReward = "event:/UI/trophyroad_get_reward";
    static constexpr const char* BattlePassBuyLevel = "event:/UI/battlepass_buy_lvl";
    static constexpr const char* BattlePassGetLevel = "event:/UI/battlepass_get_lvl";
    static constexpr const char* BattlePassBuyGold = "event:/UI/battlepass_buy_gold";
    static constexpr const char* ChestOpen = "event:/UI/chest_open";
    static constexpr const char* ChestNextReward = "event:/UI/chest_next_reward";
    static constexpr const char* NewCatReward = "event:/UI/new_cat_reward";

    struct Statics {
        Engine::Ref<InLobbyInterfaceSoundsController> instance;
    };
    // Null when there is no current world or no live lobby controller in it, for example before
    // Awake has run, so callers have to check the result.
    static InLobbyInterfaceSoundsController* Instance();
    static void Register(Engine::ComponentRegistry& registry);

    // Filled through Register and read once in Awake; a later change does not affect the music
    // already created.
    std::string lobbyMusicEventPath;

    // None of these methods looks at the sound option. Awake mutes the audio system instead, so a
    // call is valid whatever the setting is.
    void PlaySlidesSwipe() { Play(SlidesSwipe); }
    void PlayButtonClick() { Play(ButtonClick); }
    void PlayButtonBack() { Play(ButtonBack); }
    void PlayCurrencyAdd() { Play(CurrencyAdd); }
    void PlayButtonPlay() { Play(ButtonPlay); }
    void PlayBattlePassNewLevel() { Play(BattlePassNewLevel); }
    void PlayBattlePassProgressUp() { Play(BattlePassProgressUp); }
    void PlayTrophyRoadProgressUp() { Play(TrophyRoadProgressUp); }
    void PlayChestProgressUp() { Play(ChestProgressUp); }
    void PlaySelectNewPlayer() { Play(SelectNewPlayer); }
    void PlayChestReady() { Play(ChestReady); }
    // Once per chest the inventory obtains.
    void PlayChestObtained() { Play(ChestReady); }
    void PlayGalleryPlayerSwipe() { Play(GalleryPlayerSwipe); }
    void PlayProfileLevelUp() { Play(ProfileLevelUp); }
    void PlayGalleryStatsNew() { Play(GalleryStatsNew); }
    void PlayCatLevelUp() { Play(CatLevelUp); }
    void PlayGalleryPanelOpen() { Play(GalleryPanelOpen); }
    void PlayTrophyRoadGetReward() { Play(TrophyRoadGetReward); }
    void PlayBattlePassBuyLevel() { Play(BattlePassBuyLevel); }
    void PlayBattlePassGetLevel() { Play(BattlePassGetLevel); }
    void PlayBattlePassBuyGold() { Play(BattlePassBuyGold); }
    void PlayChestOpen() { Play(ChestOpen); }
    void PlayChestNextReward() { Play(ChestNextReward); }
    void PlayNewCatReward() { Play(NewCatReward); }
    // Maps a button's configured type to its sound, so button code can pass the type on without a
    // branch of its own.
    void PlayButtonSound(ButtonSoundType soundType);

    void Awake() override;
    void OnDestroy() override;

private:
    // Static because it needs just the path and the current audio system, no member of the
    // controller.
    static void Play(const char* path);
    void OnDeferredItemChanged(int32_t itemId);
    Audio::EventInstance music_;
    // Holds handlers that capture this, so it must be emptied before the component goes away.
    Core::EventSubscriptions subscriptions_;
};

}  // namespace Quillory::Sound
