#pragma once
#include <filesystem>

namespace Bootstrap {

// The store stand-in from an optional JSON file: {"failLaunch", "refusePurchases", "leavePending",
// "failRestore"}; without it the store sells every product the game asks for.
void ConfigureStorePurchase(const std::filesystem::path& settings);
// The shop's start-up: the offers manager after the sign-in scene, and what it reads of the match.
void RegisterShop();

}  // namespace Bootstrap
