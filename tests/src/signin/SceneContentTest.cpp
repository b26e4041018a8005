/*
 * Loads each listed scene or prefab into its own freshly bootstrapped world and checks what came
 * out. A table gives the path, which of two readers to use, and a predicate built from the
 * component-search template. For each row the loop prepares the world, the storage and a coroutine
 * runner, then instantiates the asset into a list of roots. The component, label and error-log
 * checks all work on that list and that world, so an error logged for one asset is not counted
 * against the next.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "bootstrap/Bootstrap.h"
#include "core/singletons/CoroutineRunner.h"
#include "core/sounds/InLobbyInterfaceSoundsController.h"
#include "devtools/DebugLogWindow.h"
#include "lobby/LobbyController.h"
#include "lobby/LobbyMainSlideController.h"
#include "lobby/PlayerNameInput.h"
#include "devtools/LogLabelEntryView.h"
#include "net/AfterBanSceneController.h"
#include "net/ConnectionLostChecker.h"
#include "net/QuietAuthorization.h"
#include "net/storage/StorageKeyDerivation.h"
#include "net/storage/Storager.h"
#include "net/versions/UpdatesChecker.h"
#include "net/versions/VersionBlocker.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/localisation/Localization.h"
#include "progress/sync/ProgressSyncManager.h"
#include "signin/AuthSceneController.h"
#include "support/TestWorld.h"
#include "ui/LoadingUi.h"
#include "ui/UILocalize.h"
#include "ui/accounts/StartNewGameWindow.h"
#include "ui/choice/ChooseProgressWindow.h"
#include "ui/choice/GameProgressView.h"
#include "ui/choice/ProgressChooseInLobby.h"
#include "ui/input/Slide.h"
#include "ui/input/SlideDot.h"
#include "ui/windows/ConfirmationWindow.h"
#include "ui/signin/AccountBlockedWindow.h"
#include "ui/signin/AuthInterfaceController.h"
#include "ui/signin/NewVersionBanner.h"

namespace {

const std::filesystem::path kAssets = std::filesystem::path(QUIL_SOURCE_DIR) / "assets";

using Roots = std::vector<Engine::GameObject*>;

// Each type must turn up under at least one root, but different types may sit under different
// roots, so a scene can spread its controllers over several top-level objects.
template <class... T>
bool Has(const Roots& roots) {
    // The argument is a typed null pointer that only carries the type into the generic lambda; it
    // is never dereferenced.
    auto one = [&](auto* probe) {
        using C = std::remove_pointer_t<decltype(probe)>;
        for (auto* r : roots) {
            if (!r->GetComponentsInChildren<C>(true).empty()) return true;
        }
        return false;
    };
    // The fold stops at the first type that is not found, so a false result says that something is
    // missing but not which component.
    return (one(static_cast<T*>(nullptr)) && ...);
}

// One row of the table. The predicate is stored as a std::function, so rows naming different
// component lists share one type.
struct Asset {
    const char* path;
    bool scene;  // a scene document ({"objects": [...]}) or a single template
    std::function<bool(const Roots&)> hasItsComponents;
};

}  // namespace

// Every asset of the sign-in scene, the after-ban scene and the lobby, read through its real reader:
// a missing path, an unknown component or field, an unresolved reference or a localisation key
// without English text fails.
TEST(SceneContent, EveryAssetOfTheSignInRoadLoadsThroughItsReader) {
    const std::vector<Asset> assets = {
        {"scenes/AuthorizationScene", true,
         Has<Quillory::AuthSceneController, Quillory::UI::AuthInterfaceController, Quillory::UI::AccountBlockedWindow,
             Quillory::ConnectionLostChecker, Quillory::QuietAuthorization, Quillory::UpdatesChecker,
             Quillory::VersionBlocker>},
        {"scenes/AfterBanScene", true, Has<Quillory::AfterBanSceneController>},
        {"scenes/Lobby", true,
         Has<Quillory::Sound::InLobbyInterfaceSoundsController, Quillory::ProgressChooseInLobby,
             Quillory::Lobby::LobbyController, Quillory::Lobby::LobbyMainSlideController,
             Quillory::Lobby::PlayerNameInput, Quillory::UI::ConfirmationWindow>},
        {"UI/Lobby/LobbySlide", false, Has<Quillory::UI::Slide>},
        {"UI/Lobby/LobbySlideDot", false, Has<Quillory::UI::SlideDot>},
        {"UI/LoadingUI", false, Has<Quillory::UI::LoadingUi>},
        {"UI/NewVersionWindow", false, Has<Quillory::UI::NewVersionBanner>},
        {"UI/AccountsInLobby/StartNewGame", false, Has<Quillory::UI::StartNewGameWindow>},
        {"Prefabs/ChooseProgressWindow", false, Has<Quillory::ChooseProgressWindow, Quillory::GameProgressView>},
        {"Debug/DebugLogWindow", false, Has<Quillory::DebugLogWindow, Quillory::LogLabelEntryView>},
    };
    for (const auto& a : assets) {
        // The ASSERT checks below return from the whole test, leaving the later rows unvisited;
        // this trace names the row that stopped it.
        SCOPED_TRACE(a.path);
        Testing::TestWorld tw;
        Bootstrap::SetUpWorld(tw.world(), kAssets);
        // The install time is a constant, so the key derivation gets the same input for every
        // asset on every run.
        ASSERT_TRUE(Quillory::Storager::TryInitialize(
            Quillory::Storing::StorageKeyDerivation::FromInstallTime(1600000000123)));
        // Must come before the asset is instantiated, so that the runner already exists when its
        // components are created.
        Engine::GameObject::Create("Runner")->AddComponent<Core::CoroutineRunner>();
        // The lobby and the start-new-game window open only once the sign-in has synchronised the
        // progress (both read the nickname).
        const std::string path = a.path;
        // The path was copied into a std::string because == on two const char pointers would
        // compare addresses, not text.
        if (path == "scenes/Lobby" || path == "UI/AccountsInLobby/StartNewGame") {
            Quillory::ProgressSyncManager::GetHooks().isFullySynchronized = [] { return true; };
        }
        auto& res = tw.world().resources();
        std::vector<Engine::GameObject*> roots;
        // A scene document yields one root for each entry of its "objects" array, while a template
        // yields exactly one; from here on both are handled alike.
        if (a.scene) {
            auto doc = res.LoadJson(a.path);
            ASSERT_TRUE(doc && doc->contains("objects"));
            for (const auto& tree : (*doc)["objects"]) roots.push_back(res.Instantiate(tree, nullptr, a.path));
        } else {
            auto t = res.LoadTemplate(a.path);
            ASSERT_TRUE(t);
            roots.push_back(res.Instantiate(*t));
        }
        std::vector<Quillory::UI::UILocalize*> texts;
        for (auto* root : roots) {
            // Stops on a null root before it is searched here and before the predicate below,
            // which dereferences every root without a check.
            ASSERT_NE(root, nullptr);
            for (auto* l : root->GetComponentsInChildren<Quillory::UI::UILocalize>(true)) texts.push_back(l);
        }
        EXPECT_TRUE(a.hasItsComponents(roots));
        // EXPECT rather than ASSERT, so one run reports all the missing keys of an asset.
        for (auto* l : texts) EXPECT_TRUE(Localisation::Localization::Has(l->key)) << "no English text for " << l->key;
        EXPECT_TRUE(tw.Lines(Engine::LogType::Error).empty())
            << (tw.Lines(Engine::LogType::Error).empty() ? "" : tw.Lines(Engine::LogType::Error)[0]);
    }
}
