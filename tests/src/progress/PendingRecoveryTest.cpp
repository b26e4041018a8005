// The pair (last valid index, pending list) against the server's last index, driven step by step
// without a server: whatever the order of acceptances, trims, restarts and re-authorisations, the
// pending list after a re-authorisation must be exactly the issued commands the server lacks.
#include <map>
#include <memory>

#include "ProgressFixture.h"
#include "platform/prefs/PlayerPrefs.h"
#include "support/TempDir.h"

using Engine::Json;
using namespace Quillory;

namespace {

enum class Op {
    Issue,    // n lone commands
    Accept,   // the server accepts the next n commands it lacks; no reply reaches the client
    Confirm,  // the replies of the n oldest accepted, still pending commands arrive
    Reject,   // the first pending command is rejected; the list is dropped by design
    Reauth,   // re-authorisation: reload the list, ResendAfter(the server's last index)
    Restart,  // the process ends and a new one signs in over the same store
    Player,   // the local account becomes "p<n>" (no authorisation yet)
};

struct Step {
    Op op;
    int n = 0;
};

struct Case {
    const char* name;
    std::vector<Step> steps;
};

struct ServerSide {
    std::vector<std::string> indices;
    std::vector<int> ns;
    std::string Last() const { return indices.empty() ? std::string() : indices.back(); }
    bool Has(const std::string& index) const {
        return std::find(indices.begin(), indices.end(), index) != indices.end();
    }
};

class PendingRecoveryTest : public ProgressFixture {
protected:
    ProgressSyncManager& M() { return ProgressSyncManager::Instance(); }

    void Start() {
        client_.reset();
        client_ = std::make_unique<Testing::TestWorld>();
        ASSERT_TRUE(Engine::PlayerPrefs::Current().Open(dir_ / caseFolder_ / "prefs.sqlite3"));
        SetUp();
        MyPlayerInfo::SetPlayerId(player_);
        M();
    }

    static int N(const ProgressSyncManager::PendingEntry& e) { return (*e.message)["p"]["n"].get<int>(); }

    // The issued commands of the current player that the server lacks, in issue order.
    std::vector<int> Missing() {
        const auto& server = servers_[player_];
        std::vector<int> out;
        for (int n : issued_[player_]) {
            if (std::find(server.ns.begin(), server.ns.end(), n) == server.ns.end()) out.push_back(n);
        }
        return out;
    }

    std::vector<int> PendingNs() {
        std::vector<int> out;
        for (const auto& e : M().PendingCommands()) out.push_back(N(e));
        return out;
    }

    // False when the case cannot go on.
    bool Run(const Step& s) {
        // Replies and acceptances concern the commands of the player whose list is loaded.
        auto& server = servers_[loaded_];
        switch (s.op) {
            case Op::Issue:
                loaded_ = player_;
                for (int k = 0; k < s.n; ++k) {
                    issued_[player_].push_back(++counter_);
                    M().SendCommand(Json{{"n", counter_}}, ProgressCommand::UpdatePlayerStatistic, {});
                }
                break;
            case Op::Accept: {
                int left = s.n;
                for (const auto& e : M().PendingCommands()) {
                    if (left == 0) break;
                    if (server.Has(e.index)) continue;
                    server.indices.push_back(e.index);
                    server.ns.push_back(N(e));
                    --left;
                }
                if (left > 0) {
                    ADD_FAILURE() << "fewer commands to accept than the case names";
                    return false;
                }
                break;
            }
            case Op::Confirm: {
                int left = s.n;
                for (const auto& index : server.indices) {
                    if (left == 0) break;
                    const auto& p = M().PendingCommands();
                    if (std::none_of(p.begin(), p.end(), [&](const auto& e) { return e.index == index; })) continue;
                    const Json reply{{"i", index}};
                    M().OnUpdateProgressReply(&reply, nullptr);
                    --left;
                }
                if (left > 0) {
                    ADD_FAILURE() << "fewer commands to confirm than the case names";
                    return false;
                }
                break;
            }
            case Op::Reject: {
                if (M().PendingCommands().empty()) {
                    ADD_FAILURE() << "nothing pending to reject";
                    return false;
                }
                auto& mine = issued_[player_];
                for (int n : PendingNs()) mine.erase(std::remove(mine.begin(), mine.end(), n), mine.end());
                const Json reply{{"i", M().PendingCommands()[0].index}, {"err_code", 1500}};
                M().OnUpdateProgressReply(&reply, nullptr);
                break;
            }
            case Op::Restart:
                Start();
                [[fallthrough]];
            case Op::Reauth:
                loaded_ = player_;
                M().OnAuthorized();
                M().ResendAfter(servers_[player_].Last());
                EXPECT_EQ(PendingNs(), Missing());
                return PendingNs() == Missing();
            case Op::Player:
                player_ = "p" + std::to_string(s.n);
                MyPlayerInfo::SetPlayerId(player_);
                break;
        }
        return true;
    }

    Testing::TempDir dir_{"quil-pending"};
    std::unique_ptr<Testing::TestWorld> client_;
    std::string caseFolder_;
    std::string player_ = "p1";
    std::string loaded_ = "p1";
    std::map<std::string, ServerSide> servers_;
    std::map<std::string, std::vector<int>> issued_;
    int counter_ = 0;
};

}  // namespace

TEST_F(PendingRecoveryTest, EveryReauthorisationKeepsExactlyTheCommandsTheServerLacks) {
    using enum Op;
    const std::vector<Case> cases = {
        {"full trim", {{Issue, 2}, {Accept, 2}, {Reauth}, {Issue, 2}, {Reauth}, {Accept, 1}, {Reauth}}},
        {"partial trim", {{Issue, 3}, {Accept, 1}, {Reauth}, {Issue, 1}, {Reauth}, {Accept, 2}, {Reauth}}},
        {"full trim, restart", {{Issue, 2}, {Accept, 2}, {Reauth}, {Restart}, {Issue, 2}, {Reauth}}},
        {"partial trim, restart", {{Issue, 3}, {Accept, 1}, {Reauth}, {Restart}, {Issue, 1}, {Reauth}}},
        {"trim, new commands, restart", {{Issue, 2}, {Accept, 1}, {Reauth}, {Issue, 1}, {Restart}, {Reauth}}},
        {"confirmed, then trim", {{Issue, 3}, {Accept, 3}, {Confirm, 1}, {Reauth}, {Issue, 1}, {Reauth}}},
        {"restart before the first trim", {{Issue, 2}, {Accept, 2}, {Restart}, {Issue, 1}, {Reauth}}},
        {"rejection, then new commands", {{Issue, 2}, {Accept, 1}, {Confirm, 1}, {Reject}, {Reauth}, {Issue, 1},
                                          {Reauth}, {Restart}}},
        {"late reply after an account switch",
         {{Issue, 2}, {Accept, 2}, {Player, 2}, {Confirm, 1}, {Reauth}, {Issue, 1}, {Reauth}, {Player, 1},
          {Reauth}, {Issue, 1}, {Restart}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        servers_.clear();
        issued_.clear();
        player_ = loaded_ = "p1";
        caseFolder_ = c.name;
        std::filesystem::create_directories(dir_ / caseFolder_);
        Start();
        if (HasFatalFailure()) return;
        M().OnAuthorized();
        for (size_t k = 0; k < c.steps.size(); ++k) {
            SCOPED_TRACE("step " + std::to_string(k + 1));
            if (!Run(c.steps[k])) break;
        }
        for (const auto& e : client_->logs()) {
            EXPECT_EQ(e.message.find("pending commands are dropped"), std::string::npos) << e.message;
        }
        client_.reset();
    }
}
