// The offline plugin's calls: an offline room as the match scene sets one up (the relay hands the
// calls addressed to the room plugin to the battle-royale counterpart, whose answers reach views of
// the mode, the game controller, the generators and the pickable manager). Calls built from the
// input (the honest shapes with fuzzed fields, any code with any values, any target) are sent on
// those views in any game mode, with frames between them. Nothing throws past the relay; the
// counterpart's counts stay within the players it knows and its pickables are the ones it handed
// out, at finite points; every answer carries finite points, and so does a pickable made on the
// spot for the first-steps tutorial.
#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "CallShapes.h"
#include "FuzzSupport.h"
#include "core/singletons/CoroutineRunner.h"
#include "match/room/OfflineServerRelay.h"
#include "match/room/PluginDataCodes.h"
#include "matchbase/RealtimeRpcCode.h"
#include "modes/BaseGameModeController.h"
#include "modes/plugin/BattleRoyalePluginGameModeController.h"
#include "platform/engine/GameObject.h"
#include "platform/realtime/IRemoteCallReceiver.h"
#include "platform/realtime/RealtimeClient.h"
#include "platform/realtime/RealtimeView.h"

using namespace Realtime;
using Fuzz::CallShape;
using Fuzz::Field;
using Quillory::Match::GameMode;
using Quillory::Match::OfflineServerRelay;
using Quillory::Match::PluginDataCodes;
using C = Quillory::Match::RealtimeRpcCode;
using Quillory::Match::Code;

namespace {

constexpr int kMaxCalls = 48;
const std::string kIds[] = {"me", "bot1", "bot2", "p4", "nobody", ""};
const std::map<std::string, int32_t> kTeams = {{"me", 1}, {"bot1", 2}, {"bot2", 2}, {"p4", 3}};


const CallShape kShapes[] = {
    {Code(C::ThrowPickableRPC), std::nullopt, {Field::Int, Field::Vector3, Field::Vector3}},
    {Code(C::CollectPickableRPC), std::nullopt, {Field::Int, Field::Id}},
    {Code(C::PickableGeneratorInfoRPC), std::nullopt, {Field::Int, Field::Int, Field::Vector3}},
    {Code(C::PickableGeneratorInfoRPC), std::nullopt, {Field::Int, Field::Int, Field::Vector3, Field::Int}},
    {Code(C::SendScoreChangeOnServerRPC), std::nullopt, {Field::Id, Field::Int, Field::Int}},
    {Code(C::PlayerIsReadyToStartRPC), std::nullopt, {Field::Id, Field::Bool}},
    {Code(C::SetUpViewIDRPC), std::nullopt, {Field::Int, Field::Int}},
    {Code(C::CreateBotRPC), std::nullopt, {Field::Text, Field::Id, Field::Int}},
    {Code(C::DataFromPlugin), PluginDataCodes::PlayerAskForRespawn, {Field::Id}},
    {Code(C::DataFromPlugin), PluginDataCodes::BRData, {Field::Int}},
    {Code(C::RespawnRPC), std::nullopt, {Field::Id, Field::Vector3, Field::Quaternion}},
    {Code(C::KillPlayerRPC), std::nullopt, {Field::Id, Field::Id}},
    // The shapes the relay itself answers outside battle royale.
    {Code(C::ThrowPickableRPC), std::nullopt, {Field::Int, Field::Vector3}},
    {Code(C::CollectPickableRPC), std::nullopt, {Field::Int, Field::Text}},
};

const GameMode kModes[] = {GameMode::BattleRoyaleTraining, GameMode::BattleRoyale, GameMode::FirstStepsTutorial,
                           GameMode::GemsGrab, GameMode::None};
const RealtimeTarget kTargets[] = {RealtimeTarget::Plugin, RealtimeTarget::Others, RealtimeTarget::All,
                                   RealtimeTarget::LocalOnly};

bool Finite(glm::vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Checks the answers that reach a view of the scene; the input's own call, delivered here first
// when its target includes this client, is not one.
class AnswerCheck : public Engine::Behaviour, public IRemoteCallReceiver {
  public:
    std::function<bool(uint8_t code, const RealtimeArgs& args)> isOwnCall;
    bool OnEventFired(uint8_t code, const RealtimeArgs& args) override {
        if (isOwnCall && isOwnCall(code, args)) return code != Code(C::ChangeCurrentGameStateRPC);
        for (size_t i = 0; i < args.Count(); ++i) {
            if (args.Is(i, ValueType::Vector3)) FUZZ_CHECK(Finite(args.Vector3(i)));
        }
        ++calls;
        return code != Code(C::ChangeCurrentGameStateRPC);  // the mode controller reads those
    }
    int calls = 0;
};

class Rig {
  public:
    explicit Rig(GameMode mode) : mode_(mode) {
        auto& world = quiet_.world();
        world.CreateGameObject("Runner")->AddComponent<Core::CoroutineRunner>();
        client_.SetOfflineMode(true);
        FUZZ_CHECK(client_.JoinRandomRoom());
        for (int32_t id = 1; id <= 4; ++id) views_.push_back(AddView(id));
        views_[0]->gameObject()->AddComponent<Quillory::Modes::BaseGameModeController>();
        OfflineServerRelay::Links links;
        links.currentMode = [this] { return mode_; };
        links.handleCallToPlugin = [this](uint8_t code, const RealtimeArgs& args) {
            if (auto* p = plugin_.Get()) p->HandleRemoteCall(code, args);
        };
        links.createPickableLocally = [](int32_t, int32_t, glm::vec3 from, glm::vec3 to) {
            FUZZ_CHECK(Finite(from) && Finite(to));
        };
        relay_ = std::make_unique<OfflineServerRelay>(client_, links);
        relay_->Begin();
        auto* go = world.CreateGameObject("GameController");
        go->SetActive(false);
        auto* plugin = go->AddComponent<PluginGameMode::BattleRoyalePluginGameModeController>();
        plugin->links.relay = [this] { return relay_.get(); };
        plugin->links.teamOf = [](const std::string& id) -> std::optional<int32_t> {
            auto it = kTeams.find(id);
            if (it == kTeams.end()) return std::nullopt;
            return it->second;
        };
        go->SetActive(true);
        plugin_ = plugin;
    }

    RealtimeView* AddView(int32_t id) {
        Engine::GameObject* go = quiet_.world().CreateGameObject("Scene");
        auto* view = go->AddComponent<RealtimeView>();
        go->AddComponent<AnswerCheck>()->isOwnCall = [this, id](uint8_t code, const RealtimeArgs&) {
            if (!own_ || own_->viewId != id || own_->code != code) return false;
            own_.reset();
            return true;
        };
        view->SetViewID(id);
        return view;
    }

    void Send(size_t view, uint8_t code, RealtimeTarget target, RealtimeList args) {
        if (std::getenv("FUZZ_LOG")) {
            std::fprintf(stderr, "fuzz: call %d on view %zu to %d: %s\n", code, view % views_.size() + 1,
                         static_cast<int>(target), RealtimeValue(args).Describe().c_str());
        }
        RealtimeView* v = views_[view % views_.size()];
        // All and LocalOnly run the call here at once, before any answer to it.
        if (target == RealtimeTarget::All || target == RealtimeTarget::LocalOnly) own_ = OwnCall{v->ViewID(), code};
        v->SendCall(code, target, std::move(args));
        own_.reset();
        Check();
    }
    void Step(int frames) {
        for (int i = 0; i < frames; ++i) {
            quiet_.world().Step();
            Check();
        }
    }
    ~Rig() {
        if (auto* p = plugin_.Get(); p && std::getenv("FUZZ_LOG")) {
            std::fprintf(stderr, "fuzz: state %d, teams alive %d, players alive %d, pickables %zu (last id %d), answers %d\n",
                         static_cast<int>(p->GetCurrentGameState()), p->TeamsAlive(), p->PlayersAlive(),
                         p->Pickables().Pickables().size(), p->Pickables().LastPickableId(), Answers());
        }
    }
    int Answers() const {
        int n = 0;
        for (auto* v : views_) n += v->GetComponent<AnswerCheck>()->calls;
        return n;
    }
    void Check() {
        auto* p = plugin_.Get();
        FUZZ_CHECK(p != nullptr);
        size_t members = 0;
        for (const auto& [team, list] : p->Teams()) members += list.size();
        FUZZ_CHECK(p->TeamsAlive() >= 0 && static_cast<size_t>(p->TeamsAlive()) <= p->Teams().size());
        FUZZ_CHECK(p->PlayersAlive() >= 0 && static_cast<size_t>(p->PlayersAlive()) <= members);
        for (const auto& [id, info] : p->Pickables().Pickables()) {
            FUZZ_CHECK(id > 0 && id <= p->Pickables().LastPickableId());
            FUZZ_CHECK(Finite(info.position));
        }
    }

  private:
    struct OwnCall {
        int32_t viewId;
        uint8_t code;
    };
    std::optional<OwnCall> own_;
    Fuzz::QuietWorld quiet_;
    RealtimeClient& client_ = RealtimeClient::Of(quiet_.world());
    GameMode mode_;
    std::vector<RealtimeView*> views_;
    std::unique_ptr<OfflineServerRelay> relay_;
    Engine::Ref<PluginGameMode::BattleRoyalePluginGameModeController> plugin_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz::ByteReader in(data, size);
    Rig rig(kModes[in.Byte() % std::size(kModes)]);
    for (int call = 0; call < kMaxCalls && !in.Empty(); ++call) {
        // The view (mode, game controller, generators, pickables) and the target of the call.
        const uint8_t op = in.Byte();
        const size_t view = op % 4;
        const RealtimeTarget target = kTargets[(op >> 2) % 4];
        if ((op >> 4) % 4 == 3) {
            const uint8_t code = in.Byte();
            rig.Send(view, code, target, in.List(0));
        } else {
            const CallShape& shape = kShapes[in.Byte() % std::size(kShapes)];
            rig.Send(view, shape.code, target, Fuzz::HonestArgs(in, shape, kIds));
        }
        // Mostly a few frames; sometimes seconds, for the generators and the delayed start.
        const uint8_t f = in.Byte();
        rig.Step(f < 192 ? f % 4 : (f - 192) * 8);
    }
    return 0;
}
