/*
 * Points the chat singletons at three stubs, so a test can set what the chat reads and inspect
 * what it sends. The constructor builds the surroundings in order: asset root, storage, a
 * coroutine runner, the player id, the chat wiring, and then the stubs. The stubs and the fixture
 * share one Seen block, so an assignment to clan or seen->visible takes effect at the chat's next
 * query, and outgoing payloads appear in sent.
 */
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/singletons/CoroutineRunner.h"
#include "net/storage/StorageKeyDerivation.h"
#include "net/storage/Storager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "progress/slots/base/MyPlayerInfo.h"
#include "social/chat/ChatModule.h"
#include "social/chat/ClanChatMessages.h"
#include "social/chat/ClanLocalStore.h"
#include "social/chat/IClanChatTransport.h"
#include "social/clans/Clan.h"
#include "support/TestWorld.h"

// A world with its encrypted store, the chat wired to the clan parsers, a current clan the test
// may set, a chat window the test may show and every "send_clan_message" kept instead of sent.
class ClanChatFixture : public ::testing::Test {
protected:
    // Each stub is given away as a unique_ptr, so it holds its own shared_ptr to this block; the
    // data lives as long as any stub does, even past the fixture.
    struct Seen {
        std::shared_ptr<Quillory::Clans::Clan> clan;
        bool visible = false;
        std::vector<std::pair<std::string, Engine::Json>> sent;
    };
    struct CurrentClanSource : Quillory::Chat::ICurrentClan {
        explicit CurrentClanSource(std::shared_ptr<Seen> seen) : seen(std::move(seen)) {}
        // Null until a test assigns a clan, which stands for a player without one.
        std::shared_ptr<const Quillory::Clans::Clan> CurrentClan() const override { return seen->clan; }
        std::shared_ptr<Seen> seen;
    };
    struct Visibility : Quillory::Chat::IClanChatVisibility {
        explicit Visibility(std::shared_ptr<Seen> seen) : seen(std::move(seen)) {}
        bool IsVisible() const override { return seen->visible; }
        std::shared_ptr<Seen> seen;
    };
    struct Transport : Quillory::Chat::IClanChatTransport {
        explicit Transport(std::shared_ptr<Seen> seen) : seen(std::move(seen)) {}
        // Nothing answers here: a test that needs a server reply has to fire it itself.
        void Send(const std::string& event, Engine::Json payload) override { seen->sent.emplace_back(event, std::move(payload)); }
        std::shared_ptr<Seen> seen;
    };

    // The members below are initialised before this body runs, so seen is non-null when the stubs
    // copy it.
    ClanChatFixture() {
        tw.world().resources().SetDataRoot(std::filesystem::path(QUIL_SOURCE_DIR) / "assets");
        Quillory::Storager::TryInitialize(Quillory::Storing::StorageKeyDerivation::FromInstallTime(1600000000123));
        Engine::GameObject::Create("Runner")->AddComponent<Core::CoroutineRunner>();
        Quillory::MyPlayerInfo::SetPlayerId(std::string(kMe));
        Quillory::ChatModule::Wire(tw.world());
        Quillory::Chat::ClanLocalStore::SetCurrentClan(std::make_unique<CurrentClanSource>(seen));
        Quillory::Chat::ClanLocalStore::SetVisibility(std::make_unique<Visibility>(seen));
        Quillory::Chat::ClanChatMessages::SetTransport(std::make_unique<Transport>(seen));
    }

    // A clan where the local player has the role and joined at the time.
    void JoinClan(Quillory::Clans::ClanMember::Role role, int32_t joinTime) {
        clan = std::make_shared<Quillory::Clans::Clan>("1", "Cats", "boss", 30, Quillory::Clans::Clan::ClanType::Public);
        auto me = std::make_shared<Quillory::Clans::ClanMember>(std::string(kMe), nullptr);
        me->SetClanRole(role);
        me->SetJoinClanTime(joinTime);
        clan->AddMember(me);
        // The player goes into both the clan and its loaded list; a test can clear the loaded list
        // to have a clan that does not show the player among its members.
        clan->LoadedMembers().push_back(me);
    }

    static constexpr const char* kMe = "me";
    Testing::TestWorld tw;
    std::shared_ptr<Seen> seen = std::make_shared<Seen>();
    // clan and sent are references into the block, so seen must stay declared before them: members
    // are initialised in declaration order.
    std::shared_ptr<Quillory::Clans::Clan>& clan = seen->clan;
    std::vector<std::pair<std::string, Engine::Json>>& sent = seen->sent;
    Quillory::Chat::ClanLocalStore& store = Quillory::Chat::ClanLocalStore::Instance();
};
