/*
 * Builds the environment the clans tests run in and lets them play the server. Code under test
 * talks to three recorders, which write into one shared Seen; tests read it through sent, shown
 * and chat. Answers go back through Reply or ReplyNothing, which find the matching request in sent
 * and fire the socket callbacks. The remaining helpers build clan JSON in the server's shape, with
 * defaults a test can override.
 */
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/singletons/CoroutineRunner.h"
#include "core/singletons/Singleton.h"
#include "net/WebSocketCallbacks.h"
#include "net/config/ConfigSystem.h"
#include "net/config/RemoteConfigs.h"
#include "net/storage/StorageKeyDerivation.h"
#include "net/storage/Storager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Services.h"
#include "progress/slots/base/MyPlayerInfo.h"
#include "social/clans/ClansController.h"
#include "social/clans/ClansModule.h"
#include "social/clans/FullServerClan.h"
#include "social/clans/IClanChatStore.h"
#include "social/clans/IClanSocket.h"
#include "social/clans/IClansWindow.h"
#include "support/TestWorld.h"

// A world with its encrypted store and the clans module wired, the socket, the clans window and the
// clan chat replaced by recorders, and the clans level set (0 by default: open to a new player).
class ClansFixture : public ::testing::Test {
protected:
    // Held by shared_ptr in the fixture and in each recorder, so it lives as long as the last of
    // them.
    struct Seen {
        // Set to false to act out a lost connection: IsReady reports it and Send refuses.
        bool ready = true;
        int32_t nextId = 1;
        std::vector<std::pair<std::string, Engine::Json>> sent;
        std::vector<std::string> shown;
        std::vector<std::string> chat;  // what the chat was asked to do, in order
    };
    struct Socket : Quillory::Clans::IClanSocket {
        explicit Socket(std::shared_ptr<Seen> s) : seen(std::move(s)) {}
        bool IsReady() const override { return seen->ready; }
        int32_t Send(const std::string& event, Engine::Json payload) override {
            // Refused before an id is taken, so the ids of recorded requests run 1, 2, 3 without
            // gaps.
            if (!seen->ready) return -1;
            const int32_t id = seen->nextId++;
            // Reply later copies this id into the answer, which ties the answer to its request.
            payload["req_id"] = id;
            seen->sent.emplace_back(event, std::move(payload));
            return id;
        }
        // Recorded in the same list as requests, under the event "subscribe" with the topic in
        // "type". It takes no req_id and ignores ready.
        void Subscribe(const std::string& topic, Engine::Json payload) override {
            payload["type"] = topic;
            seen->sent.emplace_back("subscribe", std::move(payload));
        }
        void Unsubscribe(const std::string& topic) override {
            seen->sent.emplace_back("unsubscribe", Engine::Json{{"type", topic}});
        }
        std::shared_ptr<Seen> seen;
    };
    struct Window : Quillory::Clans::IClansWindow {
        explicit Window(std::shared_ptr<Seen> s) : seen(std::move(s)) {}
        void ShowInfo(const std::string& key) override { seen->shown.push_back(key); }
        // Key and argument are joined by a space, so a test can tell this call from ShowInfo,
        // which records the bare key.
        void ShowInfoFormat(const std::string& key, const std::string& argument) override {
            seen->shown.push_back(key + " " + argument);
        }
        std::shared_ptr<Seen> seen;
    };
    struct Chat : Quillory::Clans::IClanChatStore {
        explicit Chat(std::shared_ptr<Seen> s) : seen(std::move(s)) {}
        void Load() override { seen->chat.push_back("load"); }
        void ClearChat() override { seen->chat.push_back("clear"); }
        void ParseMessages(const Engine::Json& section) override { seen->chat.push_back("notice " + section.dump()); }
        void RemoveJoinRequestsFor(const std::string& id) override { seen->chat.push_back("remove " + id); }
        void RemoveAllJoinRequests() override { seen->chat.push_back("remove all"); }
        void DropJoinRequestsForRole(int32_t role) override { seen->chat.push_back("drop for " + std::to_string(role)); }
        // The two times are fixed and differ, so a value taken from the wrong one is noticed. Both
        // are exact in binary and can be compared for equality.
        double LastMessageTime() const override { return 12.5; }
        double LastServiceMessageTime() const override { return 3.25; }
        std::shared_ptr<Seen> seen;
    };

    // The order matters: data root and store come first, then the player id, then the wiring. The
    // recorders are bound after Wire, so that they are the ones in place when a test creates the
    // controller. The level is delivered last, once the registry exists.
    ClansFixture() {
        tw.world().resources().SetDataRoot(std::filesystem::path(QUIL_SOURCE_DIR) / "assets");
        Quillory::Storager::TryInitialize(Quillory::Storing::StorageKeyDerivation::FromInstallTime(1600000000123));
        Engine::GameObject::Create("Runner")->AddComponent<Core::CoroutineRunner>();
        Quillory::MyPlayerInfo::SetPlayerId(std::string(kMe));
        Quillory::ClansModule::Wire(tw.world());
        auto& services = Engine::Services::Of(tw.world());
        services.Bind<Quillory::Clans::IClanSocket>(std::make_shared<Socket>(seen));
        services.Bind<Quillory::Clans::IClansWindow>(std::make_shared<Window>(seen));
        services.Bind<Quillory::Clans::IClanChatStore>(std::make_shared<Chat>(seen));
        Core::Singleton<Quillory::RemoteConfigs>::Init();
        SetClansLevel(0);
    }

    static void SetClansLevel(int32_t level) {
        // For level 9 this gives the text {"l":9} and the hash "h9", so a different level also has
        // a different hash.
        Engine::Json payload = {{"Clans_v_1", {{"val", Engine::Json{{"l", level}}.dump()}, {"hash", "h" + std::to_string(level)}}}};
        Quillory::ConfigSystem::Instance().OnConfigInfo(&payload);
    }

    // A reply from the server to the request last sent under the event (or to none).
    void Reply(const std::string& event, Engine::Json reply, bool answersLast = true) {
        Quillory::SocketPayload request;
        // Searches from the newest request back. With answersLast false the loop never starts, and
        // the message goes out as a push with a null request.
        for (auto it = sent.rbegin(); answersLast && it != sent.rend(); ++it) {
            if (it->first != event) continue;
            request = std::make_shared<Engine::Json>(it->second);
            // A req_id the test set itself is kept, so a mismatched answer can be played too. The
            // reply is a by-value copy, so the caller's JSON does not change.
            if (reply.is_object() && !reply.contains("req_id")) reply["req_id"] = it->second["req_id"];
            break;
        }
        Quillory::WebSocketCallbacks::Fire(event, &reply, request, {});
    }
    // Delivers a null reply pointer for the newest request, which is different from an empty
    // object passed to Reply.
    void ReplyNothing(const std::string& event) {
        Quillory::SocketPayload request;
        for (auto it = sent.rbegin(); it != sent.rend(); ++it)
            if (it->first == event) {
                request = std::make_shared<Engine::Json>(it->second);
                break;
            }
        Quillory::WebSocketCallbacks::Fire(event, nullptr, request, {});
    }
    size_t Sent(const std::string& event) const {
        size_t n = 0;
        for (const auto& [e, p] : sent) n += e == event;
        return n;
    }
    // The reference points into sent, so it is good only until the next request is recorded. If
    // nothing was sent under the event, it refers to a static null value.
    const Engine::Json& Last(const std::string& event) const {
        for (auto it = sent.rbegin(); it != sent.rend(); ++it)
            if (it->first == event) return it->second;
        static const Engine::Json none;
        return none;
    }

    static Engine::Json Core(const std::string& id = "77", Engine::Json extra = Engine::Json::object()) {
        Engine::Json core{{"id", id}, {"name", "Cats"}, {"creator_id", "boss"}, {"limit", 25}, {"type", 3}};
        // Keys in extra replace the defaults: {"limit": 2} turns 25 into 2 and leaves the rest.
        core.update(extra);
        return core;
    }
    static Engine::Json Member(const std::string& id, int32_t role) { return Engine::Json{{"id", id}, {"role", role}}; }
    // A "get_full_clan" reply: the core and its members.
    static Engine::Json ServerClan(Engine::Json members, Engine::Json extra = Engine::Json::object(),
                                   const std::string& id = "77") {
        Engine::Json clan{{"clan_core", Core(id)}, {"clan_members", std::move(members)}};
        // Merges at the level of "clan_core", so an extra "clan_core" would replace the whole
        // core. To change one core field, edit the returned JSON.
        clan.update(extra);
        return Engine::Json{{"clan", std::move(clan)}};
    }

    // A server clan "77" led by the local player, applied to the controller.
    static void FullServerClanApply(Engine::Json coreExtra = Engine::Json::object()) {
        // The player gets role 1, while creator_id stays "boss" unless coreExtra replaces it.
        const Engine::Json reply{{"clan", {{"clan_core", Core("77", std::move(coreExtra))},
                                           {"clan_members", Engine::Json::array({Member(kMe, 1)})}}}};
        Quillory::Clans::FullServerClan parser;
        Quillory::Clans::ClansController::Instance()->ApplyClanUpdate(&reply, &parser);
    }

    static constexpr const char* kMe = "me";
    Testing::TestWorld tw;
    // Must stay above the three references, which are bound in declaration order and dereference
    // this pointer.
    std::shared_ptr<Seen> seen = std::make_shared<Seen>();
    std::vector<std::pair<std::string, Engine::Json>>& sent = seen->sent;
    std::vector<std::string>& shown = seen->shown;
    std::vector<std::string>& chat = seen->chat;
};
