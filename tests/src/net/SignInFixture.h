#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "net/AuthorizationManager.h"
#include "net/LogController.h"
#include "net/WebSocketManager.h"
#include "net/storage/StorageKeyDerivation.h"
#include "net/storage/Storager.h"
#include "social/friends/RemoveFriend.h"
#include "support/DevServer.h"
#include "support/TestWorld.h"

// A world with an initialised store, signing in against the local game server with its game logic.
class SignInFixture : public ::testing::Test {
protected:
    using States = Quillory::AuthorizationStates;

    SignInFixture() : server({"--game"}) {}

    void SetUp() override {
        ASSERT_TRUE(server.Running());
        ASSERT_TRUE(Quillory::Storager::TryInitialize(Quillory::Storing::StorageKeyDerivation::FromInstallTime(1600000000123)));
        Quillory::RemoveFriend::RegisterSignInAnswer();
        Quillory::AuthorizationManager::SetDefaultAuthorizationUrl("http://127.0.0.1:" + std::to_string(server.Port()) +
                                                                  "/auth_v2/");
        Quillory::AuthorizationManager::S().retryLaterSeconds = 0.2f;
        Quillory::AuthorizationManager::S().shortWaitScale = 0.1f;
        auth().Authorized().Add([this] { ++authorizedCount; }).Detach();
        auth().Deauthorized().Add([this] { ++deauthorizedCount; }).Detach();
    }

    Quillory::AuthorizationManager& auth() { return Quillory::AuthorizationManager::Instance(); }
    bool Until(const std::function<bool()>& pred, std::chrono::milliseconds limit = std::chrono::seconds(10)) {
        return Testing::StepRealtimeUntil(tw, pred, limit);
    }
    bool UntilState(States s) { return Until([&] { return auth().State() == s; }); }
    bool SignIn() {
        auth().Restart();
        return UntilState(States::Authorized);
    }
    size_t Reports(const std::string& type) const { return server.Reports(type).size(); }

    Testing::TestWorld tw;
    Testing::DevServer server;
    int authorizedCount = 0;
    int deauthorizedCount = 0;
};
