/*
 * Prepares a world to run the game and records what its start-up has to do. SetUpWorld is the main
 * entry: it makes the world current, opens the stored preferences, links the modules through
 * hooks, registers the component types and the boot sequence, and reads the platform's settings
 * files. The boot steps and manager initializers are only handed to the loader there and run
 * later, so they must find what they need in the world and not in local variables. UseGameServer
 * and FirstSceneName stand apart, for the caller to point the program at a server and to find the
 * scene to begin with.
 */
#include "bootstrap/Bootstrap.h"

#include <fstream>
#include <string>

#include "bootstrap/ModuleList.h"
#include "analytics/InhouseAnalyticsController.h"
#include "core/pools/PoolManager.h"
#include "core/scene/FirstSceneController.h"
#include "core/scene/Loader.h"
#include "core/scene/SceneLoader.h"
#include "core/settings/Defs.h"
#include "core/settings/IPreferenceTexts.h"
#include "core/settings/Settings.h"
#include "core/settings/StoredOption.h"
#include "core/sounds/GameInterfaceMusicController.h"
#include "core/time/HollTime.h"
#include "economy/RewardsManager.h"
#include "economy/TokensManager.h"
#include "economy/shop/InAppController.h"
#include "lobby/LobbyController.h"
#include "lobby/players/LeaderboardsController.h"
#include "lobby/StorageExplanation.h"
#include "match/scene/GameController.h"
#include "match/stats/PlayerStatistics.h"
#include "modes/matchmaking/MatchmakingController.h"
#include "net/AfterBanSceneController.h"
#include "net/AuthorizationManager.h"
#include "net/config/ConfigSystem.h"
#include "net/config/RemoteConfigs.h"
#include "net/social/SocialAccountBinding.h"
#include "net/social/SocialAuthenticator.h"
#include "net/storage/PrefsStorage.h"
#include "net/storage/StorageKeyDerivation.h"
#include "net/storage/Storager.h"
#include "net/storage/StoredBool.h"
#include "net/storage/StoredFloat.h"
#include "net/versions/VersionImageCache.h"
#include "net/versions/VersionListCheck.h"
#include "platform/animation/AnimationComponents.h"
#include "platform/crypto/SecureRandom.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/SharedComponentTypes.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Json.h"
#include "platform/engine/JsonText.h"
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
#include "platform/services/PlatformSignIn.h"
#include "platform/services/StorePurchase.h"
#include "platform/tween/TweenComponents.h"
#include "platform/ui/ToolkitComponents.h"
#include "platform/ui/UIDrawCall.h"
#include "progress/analytics/AnalyticsEvents.h"
#include "progress/config/AbilitiesBelongingToCatsConfig.h"
#include "progress/config/AbilityParametersTable.h"
#include "progress/config/CharactersBalanceConfig.h"
#include "progress/config/CharactersInfoConfig.h"
#include "progress/config/CharactersLevelingConfig.h"
#include "progress/config/CharactersRanksConfig.h"
#include "progress/config/InGameAbilitiesConfig.h"
#include "progress/config/MetaUnlockingConfig.h"
#include "progress/config/PlayerLevelingBalance.h"
#include "progress/inventory/InventoryManager.h"
#include "progress/inventory/RewardGiver.h"
#include "progress/player/MyPlayerInfo.h"
#include "progress/slots/base/MyPlayerInfo.h"
#include "progress/sync/ProgressOperations.h"
#include "progress/sync/ProgressSyncManager.h"
#include "signin/AuthSceneController.h"
#include "ui/BackSystem.h"
#include "ui/LoadingUi.h"
#include "ui/WindowsManager.h"
#include "ui/accounts/AccountsNeighbours.h"
#include "ui/markers/CatNewMarkers.h"
#include "ui/player/PlayerLevelUpWindow.h"

namespace Bootstrap {

namespace {

// The client's data folder of this world, when it has one.
struct WorldFolders {
    // Written by SetUpWorld and read by the storage boot step. Empty means a run without a data
    // folder, which opens no preferences file and keeps no version images.
    std::optional<std::filesystem::path> data;
};

// The core's view of the preference texts, through the encrypted store.
class PrefsTexts : public Core::IPreferenceTexts {
public:
    // The store is fetched anew in every method, so this object has no state of its own and can be
    // handed to the settings before the boot steps have run.
    bool HasKey(const std::string& key) override { return Quillory::PrefsStorage::Instance().HasString(key); }
    std::string GetString(const std::string& key, const std::string& def) override {
        return Quillory::PrefsStorage::Instance().GetStringOrDefault(key, def);
    }
    void SetString(const std::string& key, const std::string& value) override {
        Quillory::PrefsStorage::Instance().SetString(key, value);
    }
};

// Chooses the storage key by whether the world has a data folder. With one, the key is derived
// from that folder, so that what is stored there can be read by a later run.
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

// Fills just the registry it is given and touches no world, so the result can serve one world or
// be shared by several. A component type of a new module belongs in the module list, which the
// last call reads.
void RegisterAllComponents(Engine::ComponentRegistry& registry) {
    // The engine's own types, then every module's, bottom layer first.
    Gui::RegisterToolkitComponents(registry);
    Engine::RegisterPhysicsComponents(registry);
    Engine::AI::RegisterNavigationComponents(registry);
    Render::RegisterRenderComponents(registry);
    Particles::RegisterParticleComponents(registry);
    Animation::RegisterAnimationComponents(registry);
    Realtime::RealtimeView::Register(registry);
    Tweening::RegisterTweenComponents(registry);
    RegisterModuleTypes(registry);
}

// Records the start-up sequence without running it. The numbers group the steps: basics and
// storage, then services, then the account binding, then the sign-in scene. The manager
// initializers are a separate list, which runs from the scene load of step 4.
void RegisterBootSequence() {
    using Core::Loader;
    // The first scene's code reaches the shop, the lobby and the social sign-in through these
    // hooks, so the core need not include those modules.
    auto& first = Core::FirstSceneController::Hooks();
    first.initPurchaseController = [] {
        if (auto* c = Quillory::InAppController::Instance()) c->Init();
    };
    first.storageExplanation = []() -> Core::IStorageExplanationWindow* { return Quillory::Lobby::StorageExplanation::Instance(); };
    first.isAuthenticated = &Quillory::SocialAuthenticator::IsAuthenticated;
    first.authenticate = &Quillory::SocialAuthenticator::Authenticate;

    // Step 1: rendering and storage.
    Loader::AddBootStep(1, "VSyncAndFrameRate", [] {
        // With vertical sync off, the target of 60 frames a second alone sets the pace.
        Engine::Time::SetVSyncCount(0);
        Engine::Time::SetTargetFrameRate(60);
    });
    Loader::AddBootStep(1, "LoadingUi", &Quillory::UI::LoadingUi::Create);
    Loader::AddBootStep(1, "Storager", &InitializeStorage);
    Loader::AddBootStep(1, "NewCharacterMarkers", &Quillory::Markers::CatNewMarkers::Init);
    Loader::AddBootStep(1, "Localization", [] {
        // Setting the language to the one already in force changes no choice; the call is made for
        // the work that SetLanguage does.
        Localisation::Localization::SetLanguage(Localisation::Localization::Language());
    });
    // Step 2: services.
    Loader::AddBootStep(2, "WindowsManager", &Quillory::UI::WindowsManager::Init);
    Loader::AddBootStep(2, "Matchmaking", &Quillory::MatchmakingController::Init);
    Loader::AddBootStep(2, "DisableEngineLog", &Loader::DisableEngineLog);
    Loader::AddBootStep(2, "VersionListCheck", &Quillory::VersionListCheck::Run);
    Loader::AddBootStep(2, "BackSystem", &Quillory::UI::BackSystem::Init);
    Loader::SetDrawCallWarmUp(&Gui::UIDrawCall::PrewarmSpares);
    // Step 3: the account binding, for the rest of the session.
    Loader::AddBootStep(3, "SocialAccountBinding", &Quillory::SocialAccountBinding::EnsureCreated);
    // Managers, once the sign-in scene has loaded: the configuration before its typed values.
    Loader::AddManagerInitializer("ConfigSystem", [] {
        Quillory::ConfigSystem::Init();
        // The progress stream re-reads its full-slot rules whenever they are delivered.
        Quillory::ConfigSystem::AddConfigReceived([](const Quillory::ConfigDescriptor& d) {
            // Other configurations pass by: only the rules for full slots concern the progress
            // stream, and SetUpWorld's fullSlotConfigText hook reads the same entry.
            if (d.ConfigId() == Quillory::ConfigId::CommandsWithFullSlots) {
                Quillory::ProgressSyncManager::Instance().OnConfigReceived(static_cast<int32_t>(d.ConfigId()));
            }
        });
    });
    Loader::AddManagerInitializer("RemoteConfigs", &Core::Singleton<Quillory::RemoteConfigs>::Init);
    Loader::AddManagerInitializer("Tokens", &Quillory::TokensManager::Initialize);
    Loader::AddManagerInitializer("Leaderboards", &Quillory::Lobby::LeaderboardsController::Init);
    Loader::AddManagerInitializer("PlayerStatistics", &Quillory::Match::PlayerStatistics::Init);
    Loader::AddManagerInitializer("MyPlayerInfo", &Quillory::Player::MyPlayerInfo::Init);
    // The instance is asked for only so that it exists from here on; the returned value is not
    // needed.
    Loader::AddManagerInitializer("Rewards", [] { Quillory::RewardsManager::Instance(); });
    // Step 4: the sign-in scene.
    Loader::AddBootStep(4, "LoadAuthorizationScene", [] {
        // The managers are passed as the callback of the scene load, so they start after storage
        // and services are ready. Without a scene loader this step does nothing, and the managers
        // are not started from here.
        if (auto* sl = Core::SceneLoader::Instance()) sl->LoadAuthorizationScene(&Loader::InitializeManagers);
    });
}

// The typed readers of the remote configuration rows whose value types exist.
void RegisterConfigValueTypes() {
    using Quillory::RemoteConfigs;
    using Row = RemoteConfigs::Row;
    // Each line ties a configuration row to the type its text is read into. Code that reads a row
    // must name the same type, as the balance wiring does for the character and player-level rows,
    // so change both sides together.
    RemoteConfigs::SetValueType<Quillory::CharactersBalanceConfig>(Row::CharactersBalance);
    RemoteConfigs::SetValueType<Quillory::CharactersRanksConfig>(Row::CharactersRanks);
    RemoteConfigs::SetValueType<Quillory::CharactersLevelingConfig>(Row::CharactersLeveling);
    RemoteConfigs::SetValueType<Quillory::CharactersInfoConfig>(Row::CharactersInfo);
    RemoteConfigs::SetValueType<Quillory::PlayerLevelingBalance>(Row::PlayerLeveling);
    RemoteConfigs::SetValueType<Quillory::AbilitiesBelongingToCatsConfig>(Row::AbilitiesConfig);
    // The test row has the same type as the regular abilities row, so the two documents share one
    // layout.
    RemoteConfigs::SetValueType<Quillory::AbilitiesBelongingToCatsConfig>(Row::TestAbilitiesBelongingToCats);
    RemoteConfigs::SetValueType<Quillory::InGameAbilitiesConfig>(Row::AbilitiesInfo);
    RemoteConfigs::SetValueType<Quillory::AbilityParametersTable>(Row::AbilitiesParameters);
    RemoteConfigs::SetValueType<Quillory::MetaUnlockingConfig>(Row::MetaUnlocking);
}

// These files come from the data root, which every world has, and not from the optional data
// folder. The services are those of the current world, so SetUpWorld calls this while its scope is
// still open.
void ConfigurePlatform(const std::filesystem::path& dataRoot) {
    auto& obb = Engine::World::Current().Get<Services::ExpansionFileDownloader>();
    // Only the path is set; nothing here checks that the file exists.
    obb.mainObbPath = (dataRoot / "expansion" / "main.obb").string();
    ConfigurePlatformSignIn(dataRoot / "platform" / "signin.json");
    ConfigureStorePurchase(dataRoot / "platform" / "store.json");
}

// Loads the device's platform account from a JSON object, such as one with "accountId" set to "p1"
// and "signedIn" set to true. Each key is optional.
void ConfigurePlatformSignIn(const std::filesystem::path& settings) {
    // Without settings the device has no platform account, so the player stays signed out.
    std::error_code ec;
    // With the error code passed in, a path that cannot be examined counts as missing instead of
    // throwing.
    if (!std::filesystem::exists(settings, ec)) return;
    std::ifstream in(settings);
    // Exceptions are turned off for the parse, so broken text gives a discarded value, which the
    // check below turns into a log entry. The start-up then goes on with the platform's defaults.
    const Engine::Json doc = Engine::JsonText::Parse(in, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        Engine::Debug::LogError("[Bootstrap] platform sign-in settings are not a JSON object: " + settings.string());
        return;
    }
    auto& platform = Services::PlatformSignIn::Current();
    // A key that is missing or holds something other than text leaves the field at its present
    // value.
    auto text = [&](const char* key, std::string& out) {
        auto it = doc.find(key);
        if (it != doc.end() && it->is_string()) out = it->get<std::string>();
    };
    text("accountId", platform.accountId);
    text("accountName", platform.accountName);
    if (auto it = doc.find("promptSucceeds"); it != doc.end() && it->is_boolean()) platform.promptSucceeds = it->get<bool>();
    // Signing in comes last, when the account's id, name and prompt answer are already in place. A
    // value of false does not sign anyone out; it just skips this call.
    if (auto it = doc.find("signedIn"); it != doc.end() && it->is_boolean() && it->get<bool>()) platform.SignInNow();
}

// Sets the switches that make the store fail, refuse or hold back purchases. Without a file they
// all keep their defaults.
void ConfigureStorePurchase(const std::filesystem::path& settings) {
    std::error_code ec;
    if (!std::filesystem::exists(settings, ec)) return;
    std::ifstream in(settings);
    const Engine::Json doc = Engine::JsonText::Parse(in, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        Engine::Debug::LogError("[Bootstrap] store settings are not a JSON object: " + settings.string());
        return;
    }
    auto& store = Services::StorePurchase::Current();
    auto flag = [&](const char* key, bool& out) {
        // Only a real JSON boolean counts: the number 1 or the text "true" leaves the switch
        // unchanged.
        if (auto it = doc.find(key); it != doc.end() && it->is_boolean()) out = it->get<bool>();
    };
    flag("failLaunch", store.failLaunch);
    flag("refusePurchases", store.refusePurchases);
    flag("leavePending", store.leavePending);
    flag("failRestore", store.failRestore);
}


// Builds the full set of types once, for callers that set up several worlds and pass it to
// SetUpWorld each time. It is const because the worlds share it.
std::shared_ptr<const Engine::ComponentRegistry> AllComponentTypes() {
    auto types = std::make_shared<Engine::ComponentRegistry>();
    RegisterAllComponents(*types);
    return types;
}

// The order matters in places: the scope comes first, the folder is stored before any boot step
// can ask for it, and the platform files are read last. Pass null types to let the world fill its
// own registry.
void SetUpWorld(Engine::World& world, const std::filesystem::path& dataRoot,
                const std::optional<std::filesystem::path>& dataFolder,
                std::shared_ptr<const Engine::ComponentRegistry> types) {
    // Makes this world the current one until the function returns. Much of what follows, such as
    // the preferences and the platform services, goes through the current world and would
    // otherwise reach another one.
    Engine::World::Scope scope(world);
    world.resources().SetDataRoot(dataRoot);
    world.Get<WorldFolders>().data = dataFolder;
    if (dataFolder) Engine::PlayerPrefs::Current().Open(*dataFolder / Engine::PlayerPrefs::DefaultFileName);
    // The settings get a bare pointer; the world owns the object, so it lasts as long as the world
    // keeps it.
    Core::Defs::SetPreferenceTexts(&world.Get<PrefsTexts>());
    if (dataFolder) Quillory::VersionImageCache::SetFolder(*dataFolder / "version-images");
    // A level-up shows its window with what was really paid.
    Quillory::Player::MyPlayerInfo::LeveledUp().Add([](const Quillory::Player::LevelUpResult& r) {
        Quillory::PlayerLevelUpWindow::Show(r.level, r.rewards);
    }).Detach();
    Quillory::AfterBanSceneController::RegisterSignInHooks();
    Quillory::MyPlayerInfo::RegisterIdentitySource();
    // The accounts screens' player, progress choice and windows.
    auto& accounts = Quillory::UI::AccountsNeighbours::Current();
    // Two classes are named MyPlayerInfo: the one directly in Quillory gives the player's id, the
    // one in Quillory::Player the nickname and the level-ups. Mind the namespace when adding a
    // hook.
    accounts.localPlayerId = [] { return Quillory::MyPlayerInfo::PlayerId(); };
    accounts.nickname = [] { return Quillory::Player::MyPlayerInfo::Nickname(); };
    Quillory::ProgressSyncManager::ServeSlotCommands();
    Quillory::InventoryManager::Register();
    Quillory::RewardGiver::GetHooks().showConfirmation = [](const std::string& title, const std::string& text,
                                                           const std::string& confirm) {
        using Localisation::Localization;
        // The reward code passes localization keys, which become text in the player's language
        // only here, when the window is shown.
        Quillory::Lobby::LobbyController::ShowConfirmation(Localization::Get(title), Localization::Get(text),
                                                 Localization::Get(confirm), nullptr, false);
    };
    auto& operations = Quillory::ProgressOperations::GetHooks();
    operations.isMatchRunning = [] {
        auto* game = Quillory::Match::GameController::Instance();
        // Outside a match there may be no game controller at all, which counts as no match
        // running.
        return game && game->IsMatchRunning();
    };
    operations.addCommonParameters = [](Engine::Json& event) {
        Quillory::Analytics::AnalyticsEvents::AddCommonParameters(event);
    };
    Quillory::ProgressSyncManager::GetHooks().fullSlotConfigText = [] {
        return Quillory::ConfigSystem::GetConfigJson(Quillory::ConfigId::CommandsWithFullSlots);
    };
    Core::Settings::SetStoredValues({
        [](std::string key, bool def) {
            // The core settings know only an option's interface. These two factories supply the
            // encrypted kinds, and the caller owns each option it gets.
            return std::make_unique<Core::StoredOption<Quillory::StoredBool, bool>>(std::move(key), def);
        },
        [](std::string key, float def, int32_t multiplier) {
            return std::make_unique<Core::StoredOption<Quillory::StoredFloat, float>>(std::move(key), def, multiplier);
        },
    });
    Core::SceneLoader::Hooks().matchFadeEnded = [] {
        if (auto* music = Core::GameInterfaceMusicController::Instance()) {
            // The start music is called before the battle music each time the match's fade ends;
            // without a music controller both are skipped.
            music->PlayStartMatch();
            music->PlayBattleMusic();
        }
    };
    Core::HollTime::SetLocalizer([](const std::string& key) { return Localisation::Localization::Get(key); });
    // Shared types are only referred to, and the world's own registry is then not filled here. The
    // move hands on this function's share of the pointer, so types must not be used below.
    if (types) world.Get<Engine::SharedComponentTypes>().types = std::move(types);
    else RegisterAllComponents(world.Registry());
    RegisterBootSequence();
    RegisterConfigValueTypes();
    WireModules(world);
    ConfigurePlatform(dataRoot);
}

// The path is appended as it stands, so the base must come without a trailing slash. UseGameServer
// has already cut it off.
void UseAnalyticsServer(const std::string& httpBase) {
    Quillory::Analytics::InhouseAnalyticsController::SetDefaultUrl(httpBase + "/event_stat_add_pl.php");
}

// Sends sign-in, the connection probe, the version list and analytics to one server.
void UseGameServer(const std::string& httpBase) {
    // All trailing slashes are cut, so the suffixes below fit: a base ending in "//" still gives
    // one slash before "auth_v2/". The version check gets the bare base.
    std::string base = httpBase;
    while (!base.empty() && base.back() == '/') base.pop_back();
    Quillory::AuthorizationManager::SetDefaultAuthorizationUrl(base + "/auth_v2/");
    Quillory::AuthSceneController::SetProbeUrl(base + "/");
    Quillory::VersionListCheck::SetHost(base);
    UseAnalyticsServer(base);
}

// Gives the first entry of the scene index: "Boot" for a list of "Boot" and "Lobby". An empty
// string means that there is no usable index, so callers must check for it.
std::string FirstSceneName(Engine::World& world) {
    auto index = world.resources().LoadJson("scenes/index");
    if (!index) return {};
    auto it = index->find("scenes");
    // The order of these tests matters: the first element may be looked at only once the value is
    // known to be an array with something in it.
    if (it == index->end() || !it->is_array() || it->empty() || !(*it)[0].is_string()) return {};
    return (*it)[0].get<std::string>();
}

}  // namespace Bootstrap
