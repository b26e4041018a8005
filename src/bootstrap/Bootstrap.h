#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace Engine {
class ComponentRegistry;
class World;
}  // namespace Engine

namespace Bootstrap {

// Registers every scene component type of every subsystem, so scenes and templates can name them.
void RegisterAllComponents(Engine::ComponentRegistry& registry);
// A registry holding every component type, for a host whose worlds share one (SetUpWorld's `types`).
std::shared_ptr<const Engine::ComponentRegistry> AllComponentTypes();
// Registers the boot steps, the manager initialisers and the neighbours that the start-up code
// reaches through interfaces, in their fixed order. Per world: call once after creating it.
void RegisterBootSequence();
// The value types of the remote configuration rows whose readers exist.
void RegisterConfigValueTypes();
// Desktop stand-ins of the platform services, configured for a run from `dataRoot`.
void ConfigurePlatform(const std::filesystem::path& dataRoot);
// The platform sign-in stand-in from an optional JSON file: {"accountId", "accountName",
// "promptSucceeds", "signedIn"}; no file, no platform account.
void ConfigurePlatformSignIn(const std::filesystem::path& settings);
// The stand-in store's scripted refusals, from a settings file beside the sign-in's (none: it sells).
void ConfigureStorePurchase(const std::filesystem::path& settings);
// Everything above, for a fresh world reading its assets from `dataRoot`. With a data folder the
// preference store lives in a file there; without one (tests) it is kept in memory. A host running
// several worlds hands each the same `types` (AllComponentTypes) instead of a registry of its own.
void SetUpWorld(Engine::World& world, const std::filesystem::path& dataRoot,
                const std::optional<std::filesystem::path>& dataFolder = std::nullopt,
                std::shared_ptr<const Engine::ComponentRegistry> types = nullptr);
// Points the sign-in, the connectivity probe and the version list at a game server's HTTP address
// ("http://127.0.0.1:8080"). Call after SetUpWorld, inside the world's scope.
void UseGameServer(const std::string& httpBase);
// The first entry of "scenes/index" ({"scenes": [...]}), as the build's scene list.
std::string FirstSceneName(Engine::World& world);

}  // namespace Bootstrap
