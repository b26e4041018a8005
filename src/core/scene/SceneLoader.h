#pragma once
#include <functional>
#include <string>
#include <vector>

#include <tsl/ordered_map.h>

#include "core/scene/GameModeSelectionView.h"
#include "core/scene/LoadingContainer.h"
#include "core/singletons/DontDestroySingletonBehavior.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/SceneManager.h"
#include "platform/ui/Label.h"
#include "platform/ui/UITexture.h"

namespace Engine {
class ComponentRegistry;
}

namespace Core {

// Changes scenes behind a loading screen and a fade cover, one load at a time.
class SceneLoader : public DontDestroySingletonBehavior<SceneLoader> {
public:
    static void Register(Engine::ComponentRegistry& registry);

    using Callback = std::function<void()>;

    struct Statics {
        Engine::Event<> lobbyLoading;
        Engine::Event<> matchLoading;
        IGameModeSelections* selections = nullptr;
        IMatchControllerProbe* matchController = nullptr;
        // Disconnects the realtime service; false when its connection manager does not exist.
        std::function<bool()> disconnectRealtime;
        // Runs when a fade ends while a match controller exists (match-start sound, battle music).
        std::function<void()> matchFadeEnded;
    };

    // Serialised.
    Engine::Ref<Engine::GameObject> loadingUI;
    Engine::Ref<LoadingContainer> loadingMapNameContainer;
    Engine::Ref<Gui::Label> loadingMapName;
    Engine::Ref<Gui::Label> gameModeLabel;
    Engine::Ref<Gui::UITexture> fadeTexture;
    float fadeSpeed = 10.0f;

    void LoadScene(const std::string& sceneName, float delay, Callback callback = nullptr);
    void ForceLoadScene(const std::string& sceneName);
    void LoadLoaderScene();
    void LoadAuthorizationScene(Callback callback = nullptr);
    void LoadAfterBanScene();
    void LoadLobby();
    void ForceLoadLobby();
    void LoadLobbyQueued();
    void LoadMatchScene(bool force);
    void LoadGameMode(const GameModeSelectionView& selection, bool force);
    void ShowLoadingScreen(bool fade);
    void ShowMapNamePanel();
    void HideMapNamePanel();
    void HideLoadingScreen();
    bool IsLoadingScreenShown() const;
    bool IsIdle() const { return !loading_; }
    bool IsFading() const { return fading_; }
    // The fade cover's opacity (white cover over the whole screen).
    float CoverAlpha() const { return coverAlpha_; }
    const std::string& MapNameTitle() const { return mapNameTitle_; }

    static Engine::Event<>::Token AddLobbyLoadingHandler(std::function<void()> h);
    static void RemoveLobbyLoadingHandler(Engine::Event<>::Token t);
    static Engine::Event<>::Token AddMatchLoadingHandler(std::function<void()> h);
    static void RemoveMatchLoadingHandler(Engine::Event<>::Token t);
    static Statics& Hooks();

    void OnDestroy() override;

protected:
    void SingletonAwake() override;

private:
    Engine::Routine LoadRoutine(std::string sceneName, float delay);
    Engine::Routine Fade(bool into);
    Engine::Routine LoadLobbyQueuedRoutine();
    void StartLoad(const std::string& sceneName, float delay);
    void DisconnectRealtime(const char* tag);
    void OnSceneLoaded(Engine::Scene scene, Engine::LoadSceneMode mode);

    Engine::RoutineHandle runningLoad_;
    tsl::ordered_map<std::string, std::vector<Callback>> callbacks_;
    bool loading_ = false;
    bool fading_ = false;
    float coverAlpha_ = 0.0f;
    Engine::Connection sceneLoaded_;
    void SetCover(float alpha);
    std::string mapNameTitle_;
};

}  // namespace Core
