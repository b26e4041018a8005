#include "core/scene/SceneLoader.h"

#include <algorithm>
#include <cmath>

#include "core/settings/Defs.h"
#include "core/singletons/CoroutineRunner.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/localisation/Localization.h"

namespace Core {

namespace {
constexpr const char* kAuthorizationScene = "AuthorizationScene";
}

SceneLoader::Statics& SceneLoader::Hooks() { return Engine::World::Current().Statics<SceneLoader>(); }

void SceneLoader::SingletonAwake() {
    sceneLoaded_ = world()->Scenes().sceneLoaded.Add(
        [this](Engine::Scene s, Engine::LoadSceneMode m) { OnSceneLoaded(s, m); });
}

void SceneLoader::OnDestroy() {
    sceneLoaded_.Disconnect();
}

void SceneLoader::OnSceneLoaded(Engine::Scene scene, Engine::LoadSceneMode) {
    auto it = callbacks_.find(scene.name);
    if (it == callbacks_.end()) return;
    auto list = std::move(it.value());
    callbacks_.erase(it);
    for (auto& cb : list) {
        if (cb) cb();
    }
}

void SceneLoader::LoadScene(const std::string& sceneName, float delay, Callback callback) {
    if (runningLoad_.IsRunning()) return;  // dropped, callback included
    if (callback) callbacks_[sceneName].push_back(std::move(callback));
    StartLoad(sceneName, delay);
}

void SceneLoader::ForceLoadScene(const std::string& sceneName) {
    if (runningLoad_) StopCoroutine(runningLoad_);
    StartLoad(sceneName, 0.0f);
}

void SceneLoader::StartLoad(const std::string& sceneName, float delay) {
    runningLoad_ = StartCoroutine(LoadRoutine(sceneName, delay));
}

void SceneLoader::LoadLoaderScene() {
    HideMapNamePanel();
    LoadScene("Loader", 0.0f);
}

void SceneLoader::LoadAuthorizationScene(Callback callback) {
    HideMapNamePanel();
    LoadScene(kAuthorizationScene, 0.0f, std::move(callback));
}

void SceneLoader::LoadAfterBanScene() {
    HideMapNamePanel();
    LoadScene("AfterBanScene", 0.0f);
}

void SceneLoader::DisconnectRealtime(const char* tag) {
    auto& d = Hooks().disconnectRealtime;
    const bool done = d && d();
    if (!done && Defs::IsVerboseLogging) {
        Engine::Debug::LogWarning(std::string(tag) + "RealtimeConnectionManager: null");
    }
}

void SceneLoader::LoadLobby() {
    HideMapNamePanel();
    Hooks().lobbyLoading.Raise();
    LoadScene("Lobby", 0.0f);
    DisconnectRealtime("[SceneLoader.LoadLobby] ");
}

void SceneLoader::ForceLoadLobby() {
    HideMapNamePanel();
    Hooks().lobbyLoading.Raise();
    ForceLoadScene("Lobby");
    DisconnectRealtime("[SceneLoader.ForceLoadLobby] ");
}

void SceneLoader::LoadLobbyQueued() { StartCoroutine(LoadLobbyQueuedRoutine()); }

Engine::Routine SceneLoader::LoadLobbyQueuedRoutine() {
    while (runningLoad_.IsRunning()) co_await Engine::NextFrame{};
    Hooks().lobbyLoading.Raise();
    LoadScene("Lobby", 0.0f);
    DisconnectRealtime("[SceneLoader.LoadLobbyQueuedCoroutine] ");
}

void SceneLoader::LoadMatchScene(bool force) {
    Hooks().matchLoading.Raise();
    std::string map;
    if (auto* sel = Hooks().selections) {
        if (auto s = sel->CurrentSelection()) map = s->map;
    }
    if (force) {
        ForceLoadScene(map);
    } else {
        LoadScene(map, 0.0f);
    }
    ShowLoadingScreen(false);
}

void SceneLoader::LoadGameMode(const GameModeSelectionView& selection, bool force) {
    if (auto* sel = Hooks().selections) sel->SetCommonSelection(selection);
    LoadMatchScene(force);
}

void SceneLoader::ShowLoadingScreen(bool fade) {
    std::optional<GameModeSelectionView> s;
    if (auto* sel = Hooks().selections) s = sel->CurrentSelection();
    if (s && s->gameMode != 0 && s->title && !s->title->empty()) {
        mapNameTitle_ = *s->title;
        if (loadingMapName) loadingMapName->SetText(mapNameTitle_);
        ShowMapNamePanel();
    } else {
        mapNameTitle_.clear();
        if (loadingMapName) loadingMapName->SetText("");
        HideMapNamePanel();
    }
    if (fade) StartCoroutine(Fade(true));
    if (loadingUI) loadingUI->SetActive(true);
}

void SceneLoader::ShowMapNamePanel() {
    if (!loadingMapNameContainer) return;
    using Localisation::Localization;
    std::optional<GameModeSelectionView> s;
    if (auto* sel = Hooks().selections) s = sel->CurrentSelection();
    loadingMapNameContainer->Show();
    loadingMapNameContainer->SetGameMode(Localization::Get("key_0070"));
    std::string description = Localization::Get("key_0657");
    const int32_t teamSize = s ? s->teamSize : 0;
    if (teamSize == 1) description += "\n" + Localization::Get("key_0655");
    if (teamSize == 2) description += "\n" + Localization::Get("key_0656");
    loadingMapNameContainer->SetDescription(description);
    loadingMapNameContainer->SetMapName(s && s->description ? *s->description : std::string());
}

void SceneLoader::HideMapNamePanel() {
    if (loadingMapNameContainer) loadingMapNameContainer->Hide();
}

void SceneLoader::SetCover(float alpha) {
    coverAlpha_ = alpha;
    if (fadeTexture) fadeTexture->SetColor(Gui::Color{1.0f, 1.0f, 1.0f, alpha});
}

void SceneLoader::HideLoadingScreen() {
    if (loadingUI) loadingUI->SetActive(false);
}

bool SceneLoader::IsLoadingScreenShown() const { return loadingUI && loadingUI->activeSelf(); }

Engine::Routine SceneLoader::LoadRoutine(std::string sceneName, float delay) {
    loading_ = true;
    const bool fadeIn = sceneName != kAuthorizationScene && !IsLoadingScreenShown();
    if (loadingUI) loadingUI->SetActive(true);
    SetCover(1.0f);
    while (fading_) co_await Engine::NextFrame{};
    // Fades run as routines of their own: a forced load that stops this one leaves a fade to finish.
    if (fadeIn) co_await StartCoroutine(Fade(true));

    world()->Scenes().LoadScene(sceneName, Engine::LoadSceneMode::Single);
    co_await Engine::NextFrame{};

    if (auto* mc = Hooks().matchController; mc && mc->Exists()) {
        while (mc->Exists() && !mc->MatchStateSet()) co_await Engine::NextFrame{};
    }
    if (delay > 0) co_await CoroutineRunner::GetWait(delay);
    co_await Engine::NextFrame{};
    co_await Engine::NextFrame{};

    loading_ = false;
    co_await StartCoroutine(Fade(false));
    HideLoadingScreen();
    runningLoad_ = Engine::RoutineHandle();
}

Engine::Routine SceneLoader::Fade(bool into) {
    fading_ = true;
    const float target = into ? 1.0f : 0.0f;
    SetCover(into ? 0.0f : 1.0f);
    while (std::fabs(coverAlpha_ - target) > 0.01f) {
        const float step = fadeSpeed * Engine::Time::deltaTime();
        SetCover(coverAlpha_ < target ? std::min(target, coverAlpha_ + step) : std::max(target, coverAlpha_ - step));
        co_await Engine::NextFrame{};
    }
    SetCover(target);
    fading_ = false;
    if (auto* mc = Hooks().matchController; mc && mc->Exists() && Hooks().matchFadeEnded) Hooks().matchFadeEnded();
}

Engine::Event<>::Token SceneLoader::AddLobbyLoadingHandler(std::function<void()> h) {
    return Hooks().lobbyLoading.Add(std::move(h)).Detach();
}
void SceneLoader::RemoveLobbyLoadingHandler(Engine::Event<>::Token t) { Hooks().lobbyLoading.Remove(t); }
Engine::Event<>::Token SceneLoader::AddMatchLoadingHandler(std::function<void()> h) {
    return Hooks().matchLoading.Add(std::move(h)).Detach();
}
void SceneLoader::RemoveMatchLoadingHandler(Engine::Event<>::Token t) { Hooks().matchLoading.Remove(t); }

void SceneLoader::Register(Engine::ComponentRegistry& registry) {
    registry.Register<SceneLoader>("SceneLoader")
        .Reference("loadingUI", &SceneLoader::loadingUI)
        .Reference("loadingMapNameContainer", &SceneLoader::loadingMapNameContainer)
        .Reference("loadingMapName", &SceneLoader::loadingMapName)
        .Reference("gameModeLabel", &SceneLoader::gameModeLabel)
        .Reference("fadeTexture", &SceneLoader::fadeTexture)
        .Field("fadeSpeed", &SceneLoader::fadeSpeed);
}

}  // namespace Core
