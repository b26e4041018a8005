#include "bootstrap/Bootstrap.h"

#include "core/platform/TouchManager.h"
#include "core/pools/PoolManager.h"
#include "core/scene/DeactivateSelf.h"
#include "core/scene/FirstSceneController.h"
#include "core/scene/Loader.h"
#include "core/scene/LoadingContainer.h"
#include "core/scene/ObjectActivator.h"
#include "core/scene/SampleIdentifierComponent.h"
#include "core/scene/SceneLoader.h"
#include "core/scene/TransformReseter.h"
#include "core/scene/TransformSync.h"
#include "core/settings/Defs.h"
#include "core/settings/IPreferenceTexts.h"
#include "core/settings/Settings.h"
#include "core/settings/StoredOption.h"
#include "core/singletons/CoroutineRunner.h"
#include "core/singletons/RuntimeEventManager.h"
#include "core/sounds/GameInterfaceMusicController.h"
#include "core/sounds/InGameInterfaceSoundsController.h"
#include "core/sounds/InLobbyInterfaceSoundsController.h"
#include "core/sounds/PlaySound.h"
#include "core/sounds/PlayerSoundsController.h"
#include "core/time/HollTime.h"
#include "devtools/DebugLogWindow.h"
#include "devtools/LogLabelEntryView.h"
#include "economy/InAppController.h"
#include "lobby/LobbyController.h"
#include "lobby/StorageExplanation.h"
#include "net/AfterBanSceneController.h"
#include "net/AuthorizationManager.h"
#include "net/ConnectionLostChecker.h"
#include "net/LogController.h"
#include "net/OfflineModController.h"
#include "net/QuietAuthorization.h"
#include "net/SignInNeighbours.h"
#include "net/config/ConfigSystem.h"
#include "net/config/RemoteConfigs.h"
#include "net/storage/PrefsStorage.h"
#include "net/storage/StorageKeyDerivation.h"
#include "net/storage/Storager.h"
#include "net/storage/StoredBool.h"
#include "net/storage/StoredFloat.h"
#include "net/versions/UpdatesChecker.h"
#include "net/versions/VersionBlocker.h"
#include "net/versions/VersionImageCache.h"
#include "net/versions/VersionListCheck.h"
#include "platform/crypto/SecureRandom.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"
#include "platform/localisation/Localization.h"
#include "platform/navigation/NavigationComponents.h"
#include "platform/particles/ParticleComponents.h"
#include "platform/physics/PhysicsComponents.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/realtime/RealtimeView.h"
#include "platform/render/RenderComponents.h"
#include "platform/services/ExpansionFileDownloader.h"
#include "platform/ui/ToolkitComponents.h"
#include "platform/ui/UIDrawCall.h"
#include "progress/config/AbilitiesBelongingToCatsConfig.h"
#include "progress/config/AbilityParametersTable.h"
#include "progress/config/CharactersBalanceConfig.h"
#include "progress/config/CharactersInfoConfig.h"
#include "progress/config/CharactersLevelingConfig.h"
#include "progress/config/CharactersRanksConfig.h"
#include "progress/config/InGameAbilitiesConfig.h"
#include "progress/config/MetaUnlockingConfig.h"
#include "progress/config/PlayerLevelingBalance.h"
#include "progress/choice/ChooseProgressWindow.h"
#include "progress/choice/GameProgressView.h"
#include "progress/choice/ProgressChooseInLobby.h"
#include "progress/choice/ProgressConflictResolver.h"
#include "progress/inventory/InventoryManager.h"
#include "progress/inventory/RewardGiver.h"
#include "progress/slots/ProgressSlotRegistry.h"
#include "progress/slots/base/MyPlayerInfo.h"
#include "progress/sync/ProgressSyncManager.h"
#include "progress/sync/ProgressSyncSwitch.h"
#include "signin/AuthSceneController.h"
#include "signin/SignInAccountLinks.h"
#include "social/friends/RemoveFriend.h"
#include "ui/BackSystem.h"
#include "ui/LoadingUi.h"
#include "ui/UILocalize.h"
#include "ui/WindowsManager.h"
#include "ui/signin/AccountBlockedWindow.h"
#include "ui/signin/AuthInterfaceController.h"
#include "ui/signin/InterruptReconnectButton.h"
#include "ui/signin/NewVersionBanner.h"

namespace Bootstrap {

namespace {

// The client's data folder of this world, when it has one.
struct WorldFolders {
    std::optional<std::filesystem::path> data;
};

// The core's view of the preference texts, through the encrypted store.
class PrefsTexts : public Core::IPreferenceTexts {
public:
    bool HasKey(const std::string& key) override { return Quillory::PrefsStorage::Instance().HasString(key); }
    std::string GetString(const std::string& key, const std::string& def) override {
        return Quillory::PrefsStorage::Instance().GetStringOrDefault(key, def);
    }
    void SetString(const std::string& key, const std::string& value) override {
        Quillory::PrefsStorage::Instance().SetString(key, value);
    }
};

void InitializeStorage() {
    const auto& folder = Engine::World::Current().Get<WorldFolders>().data;
    if (folder) {
        Quillory::Storager::TryInitialize(Quillory::Storing::StorageKeyDerivation::DeriveMasterKey(*folder));
        return;
    }
    // No data folder: a key of this run only, as nothing outlives it.
    std::vector<uint8_t> secret(32);
    Crypto::SecureRandom::Fill(secret);
    Quillory::Storager::TryInitialize(Quillory::Storing::StorageKeyDerivation::FromPassword(secret));
}

}  // namespace

namespace {

// The sign-in's links to the local player, the progress stream and the sign-in scene.
void ConnectSignIn() {
    using Quillory::MyPlayerInfo;
    using Quillory::ProgressSyncManager;
    auto& n = Quillory::SignInNeighbours::Current();
    // The server's sign-in reply reaches the local player.
    n.localPlayerId = [] { return MyPlayerInfo::PlayerId(); };
    n.setLocalPlayerId = [](const std::string& id) { MyPlayerInfo::SetPlayerId(id); };
    n.hasRegistration = [] { return MyPlayerInfo::HasRegistrationInfo(MyPlayerInfo::PlayerId()); };
    n.setRegistration = [](const std::optional<std::string>& version, const std::optional<std::string>& time) {
        MyPlayerInfo::SetRegistrationInfo(version, time);
    };
    n.clearRegistration = [](const std::string& id) { MyPlayerInfo::ClearRegistrationInfo(id); };
    n.setNewPlayer = [](bool on) { MyPlayerInfo::SetNewPlayer(on); };
    n.reloadProgressSlots = [] { Quillory::ProgressSlotRegistry::ReloadAllSlots(); };
    // The sign-in scene, for the quiet re-sign-in.
    n.signInSceneInitialized = [] { return Quillory::AuthSceneController::WasCreated(); };
    n.signInControllerExists = [] { return Quillory::AuthSceneController::Instance() != nullptr; };
    // The follow-up of a quiet re-sign-in, on the progress stream.
    n.clearResentFlag = [] { ProgressSyncManager::SetCommandsResent(false); };
    n.progressAnswersKnown = [] { return ProgressSyncManager::Instance().LastCommandAnswered(); };
    n.progressDeviceId = [] { return ProgressSyncManager::Instance().LastCommandDeviceId().value_or(std::string()); };
    // The switch's value: 1 while the server asked for whole-slot uploads ("enabled" 2), when no
    // re-sending is needed; unset until it has answered.
    n.progressSyncSwitch = []() -> std::optional<int32_t> {
        if (!Quillory::ProgressSyncSwitch::Answered()) return std::nullopt;
        return Quillory::ProgressSyncSwitch::Status() == 2 ? 1 : 0;
    };
    n.setProgressSwitchFlag = [] { ProgressSyncManager::SetCommandsResent(true); };
    n.resendPendingCommands = [] { ProgressSyncManager::Instance().ResendAfterLastConfirmed(); };
    n.queueEmptyCommand = [] { ProgressSyncManager::Instance().SendEmptyCommand(); };
    // Nothing is sent before the sign-in scene has synchronised the progress.
    ProgressSyncManager::GetHooks().isFullySynchronized = [] { return Quillory::AuthSceneController::IsProgressSynchronized(); };
    // The progress choice reads the account binding through the sign-in's links.
    auto& choice = Quillory::ProgressConflictResolver::GetHooks();
    choice.boundPlayerId = [] { return Quillory::SignInAccountLinks::Current().BoundPlayerId(); };
    choice.boundHash = [] { return Quillory::SignInAccountLinks::Current().BoundHash(); };
    Quillory::ProgressChooseInLobby::S().switchToBoundAccount = [] {
        const auto& links = Quillory::SignInAccountLinks::Current();
        Quillory::AuthorizationManager::Instance().SetCredentials(links.BoundPlayerId(), links.BoundHash());
    };
}

}  // namespace

void RegisterAllComponents(Engine::ComponentRegistry& registry) {
    Gui::RegisterToolkitComponents(registry);
    Engine::RegisterPhysicsComponents(registry);
    Engine::AI::RegisterNavigationComponents(registry);
    Render::RegisterRenderComponents(registry);
    Particles::RegisterParticleComponents(registry);
    Realtime::RealtimeView::Register(registry);
    registry.Register<Core::CoroutineRunner>("CoroutineRunner");
    registry.Register<Quillory::RuntimeEventManager>("RuntimeEventManager");
    registry.Register<Core::SceneLoader>("SceneLoader")
        .Reference("loadingUI", &Core::SceneLoader::loadingUI)
        .Reference("loadingMapNameContainer", &Core::SceneLoader::loadingMapNameContainer)
        .Reference("loadingMapName", &Core::SceneLoader::loadingMapName)
        .Reference("gameModeLabel", &Core::SceneLoader::gameModeLabel)
        .Reference("fadeTexture", &Core::SceneLoader::fadeTexture)
        .Field("fadeSpeed", &Core::SceneLoader::fadeSpeed);
    registry.Register<Core::LoadingContainer>("LoadingContainer")
        .Reference("mainObject", &Core::LoadingContainer::mainObject)
        .Reference("mapNameLabel", &Core::LoadingContainer::mapNameLabel)
        .Reference("gameModeLabel", &Core::LoadingContainer::gameModeLabel)
        .Reference("descriptionLabel", &Core::LoadingContainer::descriptionLabel)
        .Reference("labelProgress", &Core::LoadingContainer::labelProgress)
        .Reference("progressBar", &Core::LoadingContainer::progressBar);
    registry.Register<Quillory::UI::LoadingUi>("LoadingUi")
        .Reference("_UIProgressBar", &Quillory::UI::LoadingUi::_UIProgressBar)
        .Reference("_percentageLabel", &Quillory::UI::LoadingUi::_percentageLabel)
        .Field("_stagePercents", &Quillory::UI::LoadingUi::_stagePercents);
    registry.Register<Core::Loader>("Loader");
    Core::RegisterPoolComponents(registry);
    Core::DeactivateSelf::Register(registry);
    Core::GameInterfaceMusicController::Register(registry);
    Core::InGameInterfaceSoundsController::Register(registry);
    Quillory::Sound::InLobbyInterfaceSoundsController::Register(registry);
    Core::ObjectActivator::Register(registry);
    Core::PlaySound::Register(registry);
    Core::PlayerSoundsController::Register(registry);
    Core::SampleIdentifierComponent::Register(registry);
    Core::TouchManager::Register(registry);
    Core::TransformReseter::Register(registry);
    Core::TransformSync::Register(registry);
    registry.Register<Core::FirstSceneController>("FirstSceneController");
    registry.Register<Economy::InAppController>("InAppController");
    registry.Register<Quillory::LogController>("LogController");
    registry.Register<Quillory::OfflineModController>("OfflineModController")
        .Reference("offlineWindowHolder", &Quillory::OfflineModController::offlineWindowHolder)
        .Reference("offlineButtonHolder", &Quillory::OfflineModController::offlineButtonHolder);
    registry.Register<Quillory::UpdatesChecker>("UpdatesChecker");
    registry.Register<Quillory::VersionBlocker>("VersionBlocker");
    registry.Register<Quillory::AfterBanSceneController>("AfterBanSceneController");
    registry.Register<Quillory::UI::AccountBlockedWindow>("AccountBlockedWindow");
    Quillory::UI::AuthInterfaceController::Register(registry);
    Quillory::UI::InterruptReconnectButton::Register(registry);
    Quillory::UI::NewVersionBanner::Register(registry);
    Quillory::AuthSceneController::Register(registry);
    Quillory::UI::UILocalize::Register(registry);
    registry.Register<Quillory::ConnectionLostChecker>("ConnectionLostChecker");
    registry.Register<Quillory::QuietAuthorization>("QuietAuthorization");
    Quillory::ChooseProgressWindow::Register(registry);
    Quillory::GameProgressView::Register(registry);
    registry.Register<Quillory::ProgressChooseInLobby>("ProgressChooseInLobby");
    registry.Register<Quillory::DebugLogWindow>("DebugLogWindow");
    Quillory::LogLabelEntryView::Register(registry);
    registry.Register<Lobby::StorageExplanation>("StorageExplanation")
        .Reference("window", &Lobby::StorageExplanation::window);
}

void RegisterBootSequence() {
    using Core::Loader;
    auto& first = Core::FirstSceneController::Hooks();
    first.initPurchaseController = [] {
        if (auto* c = Economy::InAppController::Instance()) c->Init();
    };
    first.storageExplanation = []() -> Core::IStorageExplanationWindow* { return Lobby::StorageExplanation::Instance(); };

    // Step 1: rendering and storage.
    Loader::AddBootStep(1, "VSyncAndFrameRate", [] {
        Engine::Time::SetVSyncCount(0);
        Engine::Time::SetTargetFrameRate(60);
    });
    Loader::AddBootStep(1, "LoadingUi", &Quillory::UI::LoadingUi::Create);
    Loader::AddBootStep(1, "Storager", &InitializeStorage);
    Loader::AddBootStep(1, "Localization", [] {
        Localisation::Localization::SetLanguage(Localisation::Localization::Language());
    });
    // Step 2: services.
    Loader::AddBootStep(2, "WindowsManager", &Quillory::UI::WindowsManager::Init);
    Loader::AddBootStep(2, "DisableEngineLog", &Loader::DisableEngineLog);
    Loader::AddBootStep(2, "VersionListCheck", &Quillory::VersionListCheck::Run);
    Loader::AddBootStep(2, "BackSystem", &Quillory::UI::BackSystem::Init);
    Loader::SetDrawCallWarmUp(&Gui::UIDrawCall::PrewarmSpares);
    // Managers, once the sign-in scene has loaded: the configuration before its typed values.
    Loader::AddManagerInitializer("ConfigSystem", [] {
        Quillory::ConfigSystem::Init();
        // The progress stream re-reads its full-slot rules whenever they are delivered.
        Quillory::ConfigSystem::AddConfigReceived([](const Quillory::ConfigDescriptor& d) {
            if (d.ConfigId() == Quillory::ConfigId::CommandsWithFullSlots) {
                Quillory::ProgressSyncManager::Instance().OnConfigReceived(static_cast<int32_t>(d.ConfigId()));
            }
        });
    });
    Loader::AddManagerInitializer("RemoteConfigs", &Core::Singleton<Quillory::RemoteConfigs>::Init);
    // Step 4: the sign-in scene.
    Loader::AddBootStep(4, "LoadAuthorizationScene", [] {
        if (auto* sl = Core::SceneLoader::Instance()) sl->LoadAuthorizationScene(&Loader::InitializeManagers);
    });
}

// The typed readers of the remote configuration rows whose value types exist.
void RegisterConfigValueTypes() {
    using Quillory::RemoteConfigs;
    using Row = RemoteConfigs::Row;
    RemoteConfigs::SetValueType<Quillory::CharactersBalanceConfig>(Row::CharactersBalance);
    RemoteConfigs::SetValueType<Quillory::CharactersRanksConfig>(Row::CharactersRanks);
    RemoteConfigs::SetValueType<Quillory::CharactersLevelingConfig>(Row::CharactersLeveling);
    RemoteConfigs::SetValueType<Quillory::CharactersInfoConfig>(Row::CharactersInfo);
    RemoteConfigs::SetValueType<Quillory::PlayerLevelingBalance>(Row::PlayerLeveling);
    RemoteConfigs::SetValueType<Quillory::AbilitiesBelongingToCatsConfig>(Row::AbilitiesConfig);
    RemoteConfigs::SetValueType<Quillory::AbilitiesBelongingToCatsConfig>(Row::TestAbilitiesBelongingToCats);
    RemoteConfigs::SetValueType<Quillory::InGameAbilitiesConfig>(Row::AbilitiesInfo);
    RemoteConfigs::SetValueType<Quillory::AbilityParametersTable>(Row::AbilitiesParameters);
    RemoteConfigs::SetValueType<Quillory::MetaUnlockingConfig>(Row::MetaUnlocking);
}

void ConfigurePlatform(const std::filesystem::path& dataRoot) {
    auto& obb = Engine::World::Current().Get<Services::ExpansionFileDownloader>();
    obb.mainObbPath = (dataRoot / "expansion" / "main.obb").string();
}

void SetUpWorld(Engine::World& world, const std::filesystem::path& dataRoot,
                const std::optional<std::filesystem::path>& dataFolder) {
    Engine::World::Scope scope(world);
    world.resources().SetDataRoot(dataRoot);
    world.Get<WorldFolders>().data = dataFolder;
    if (dataFolder) Engine::PlayerPrefs::Current().Open(*dataFolder / Engine::PlayerPrefs::DefaultFileName);
    Core::Defs::SetPreferenceTexts(&world.Get<PrefsTexts>());
    if (dataFolder) Quillory::VersionImageCache::SetFolder(*dataFolder / "version-images");
    Quillory::RemoveFriend::RegisterSignInAnswer();
    Quillory::AfterBanSceneController::RegisterSignInHooks();
    Quillory::MyPlayerInfo::RegisterIdentitySource();
    ConnectSignIn();
    Quillory::ProgressSyncManager::ServeSlotCommands();
    Quillory::InventoryManager::Register();
    Quillory::RewardGiver::GetHooks().showConfirmation = [](const std::string& title, const std::string& text,
                                                           const std::string& confirm) {
        using Localisation::Localization;
        Lobby::LobbyController::ShowConfirmation(Localization::Get(title), Localization::Get(text),
                                                 Localization::Get(confirm), nullptr, false);
    };
    Quillory::ProgressSyncManager::GetHooks().fullSlotConfigText = [] {
        return Quillory::ConfigSystem::GetConfigJson(Quillory::ConfigId::CommandsWithFullSlots);
    };
    Core::Settings::SetStoredValues({
        [](std::string key, bool def) {
            return std::make_unique<Core::StoredOption<Quillory::StoredBool, bool>>(std::move(key), def);
        },
        [](std::string key, float def, int32_t multiplier) {
            return std::make_unique<Core::StoredOption<Quillory::StoredFloat, float>>(std::move(key), def, multiplier);
        },
    });
    Core::SceneLoader::Hooks().matchFadeEnded = [] {
        if (auto* music = Core::GameInterfaceMusicController::Instance()) {
            music->PlayStartMatch();
            music->PlayBattleMusic();
        }
    };
    Core::HollTime::SetLocalizer([](const std::string& key) { return Localisation::Localization::Get(key); });
    RegisterAllComponents(world.Registry());
    RegisterBootSequence();
    RegisterConfigValueTypes();
    ConfigurePlatform(dataRoot);
}

void UseGameServer(const std::string& httpBase) {
    std::string base = httpBase;
    while (!base.empty() && base.back() == '/') base.pop_back();
    Quillory::AuthorizationManager::SetDefaultAuthorizationUrl(base + "/auth_v2/");
    Quillory::AuthSceneController::SetProbeUrl(base + "/");
    Quillory::VersionListCheck::SetHost(base);
}

std::string FirstSceneName(Engine::World& world) {
    auto index = world.resources().LoadJson("scenes/index");
    if (!index) return {};
    auto it = index->find("scenes");
    if (it == index->end() || !it->is_array() || it->empty() || !(*it)[0].is_string()) return {};
    return (*it)[0].get<std::string>();
}

}  // namespace Bootstrap
