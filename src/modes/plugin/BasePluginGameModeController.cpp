/*
 * Answers the game mode's remote calls locally and keeps the state behind them: scores, ready
 * flags, view ids, pickable generators and the current game state. HandleRemoteCall decodes a call
 * and updates that state. Once every known player is ready, ChangeGameState moves the round on,
 * and the result goes back through the mode controller's view as a local call. Calls meant for
 * everyone take the relay instead. The instance is found per world and exists between Awake and
 * OnDestroy.
 */
#include "modes/plugin/BasePluginGameModeController.h"

#include <cmath>

#include "match/room/OfflineServerRelay.h"
#include "match/room/ServerClock.h"
#include "matchbase/RealtimeRpcCode.h"
#include "modes/BaseGameModeController.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Json.h"
#include "platform/engine/World.h"
#include "platform/realtime/RealtimeClient.h"
#include "platform/realtime/RealtimeView.h"

namespace PluginGameMode {

using Quillory::Match::Code;
using Quillory::Match::RealtimeRpcCode;
using Quillory::Match::ServerClock;
using Quillory::Match::ViewIDSetUpTarget;
using Realtime::RealtimeArgs;
using Realtime::RealtimeList;
using Realtime::ValueType;

BasePluginGameModeController::BasePluginGameModeController()
    : pickableManager_(std::make_unique<PickableRegistry>()) {}
BasePluginGameModeController::~BasePluginGameModeController() = default;

BasePluginGameModeController::Statics& BasePluginGameModeController::S() {
    return Engine::World::Current().Statics<BasePluginGameModeController>();
}

BasePluginGameModeController* BasePluginGameModeController::Instance() {
    // May be asked when no world exists; the answer is then null, as it is before Awake has run.
    auto* w = Engine::World::CurrentOrNull();
    return w ? Of(*w) : nullptr;
}

BasePluginGameModeController* BasePluginGameModeController::Of(Engine::World& world) {
    return world.Statics<BasePluginGameModeController>().instance.Get();
}

void BasePluginGameModeController::Register(Engine::ComponentRegistry& registry) {
    registry.Register<BasePluginGameModeController>("BasePluginGameModeController");
}

void BasePluginGameModeController::Awake() {
    auto& s = world()->Statics<BasePluginGameModeController>();
    // Only empty links are filled, so those set on the component before Awake take precedence over
    // the world's defaults.
    if (!links.relay) links.relay = s.defaults.relay;
    if (!links.teamOf) links.teamOf = s.defaults.teamOf;
    s.instance = this;
}

void BasePluginGameModeController::OnDestroy() {
    auto& s = world()->Statics<BasePluginGameModeController>();
    // If another controller has taken the slot since, it must stay registered when this one goes.
    if (s.instance == this) s.instance = nullptr;
}

Realtime::RealtimeClient& BasePluginGameModeController::Client() const { return Realtime::RealtimeClient::Of(*world()); }

int64_t BasePluginGameModeController::NowMs() const { return ServerClock::NowMs(Client()); }

// Reads a number of whichever numeric type the sender used and returns it as 32 bits. Text,
// booleans and other types throw, which HandleRemoteCall turns into a dropped call.
int32_t BasePluginGameModeController::AnyInt(const RealtimeArgs& args, size_t i) {
    const auto& v = args.At(i);
    switch (v.Type()) {
        case ValueType::Byte: return v.AsByte();
        case ValueType::Int16: return v.AsInt16();
        case ValueType::Int32: return v.AsInt32();
        case ValueType::Int64: {
            const int64_t n = v.AsInt64();
            // Tested before narrowing: 2147483648 throws here instead of wrapping to a negative
            // id.
            if (n < INT32_MIN || n > INT32_MAX) throw Realtime::RealtimeValueError("an integer out of range");
            return static_cast<int32_t>(n);
        }
        case ValueType::Float:
        case ValueType::Double: {
            const double d = v.Is(ValueType::Float) ? v.AsFloat() : v.AsDouble();
            // NaN would pass both range comparisons, so it needs the separate finite test.
            // Converting a double outside the integer's range is undefined behaviour, hence the
            // check before the cast.
            if (!std::isfinite(d) || d < INT32_MIN || d > INT32_MAX) {
                throw Realtime::RealtimeValueError("a number that is no integer");
            }
            // Cuts towards zero: 2.9 becomes 2 and -2.9 becomes -2.
            return static_cast<int32_t>(d);
        }
        default: throw Realtime::RealtimeValueError("a value that is no number");
    }
}

void BasePluginGameModeController::HandleRemoteCall(uint8_t code, const RealtimeArgs& args) {
    // Arguments are decoded ahead of the table writes below, so a call of the wrong shape is
    // dropped without leaving a half-written entry. Only RealtimeValueError is caught; other
    // exceptions pass to the caller.
    try {
        switch (static_cast<RealtimeRpcCode>(code)) {
            case RealtimeRpcCode::ThrowPickableRPC: {
                const auto type = static_cast<PickableType>(args.Int32(0));
                const glm::vec3 start = args.FiniteVector3(1);
                const glm::vec3 landing = args.FiniteVector3(2);
                pickableManager_->ThrowFromPlayer(*this, type, start, landing);
                break;
            }
            case RealtimeRpcCode::CollectPickableRPC: {
                const int32_t id = AnyInt(args, 0);
                pickableManager_->CollectPickable(*this, id, args.String(1));
                break;
            }
            case RealtimeRpcCode::PickableGeneratorInfoRPC: {
                PickableGeneratorInfo info;
                info.generatorViewID = args.Int32(0);
                info.pickableType = static_cast<PickableType>(args.Int32(1));
                info.startPos = args.FiniteVector3(2);
                // The delay is optional: a call with three arguments gets the default.
                info.delayOnSpawnPickable =
                    args.Count() > 3 ? args.Int32(3) : PickableRegistry::kDefaultGeneratorDelayMs;
                // Entries are appended under their type without looking for duplicates, so
                // repeating a call adds the generator again.
                pickableGeneratorsInfo_[info.pickableType].push_back(info);
                break;
            }
            case RealtimeRpcCode::SendScoreChangeOnServerRPC: {
                const std::string& id = args.String(0);
                const auto type = static_cast<ScoreType>(args.Int32(1));
                SetPlayerScore(id, type, args.Int32(2));
                break;
            }
            case RealtimeRpcCode::PlayerIsReadyToStartRPC: {
                const std::string& id = args.String(0);
                SetPlayerReadyState(id, args.Bool(1));
                break;
            }
            case RealtimeRpcCode::SetUpViewIDRPC: SetUpViewId(args); break;
            case RealtimeRpcCode::CreateBotRPC: {
                const std::string& bot = args.String(1);
                // The value is not used, but reading it still checks it: a third argument that is
                // no number throws, and the bot is not marked ready.
                if (args.Count() > 2) (void)AnyInt(args, 2);
                // A bot counts as ready at once, so creating it can be what starts the round.
                SetPlayerReadyState(bot, true);
                break;
            }
            case RealtimeRpcCode::DataFromPlugin: HandlePluginDataRPCFromClient(args); break;
            // Codes not listed here are ignored without a warning.
            default: break;
        }
    } catch (const Realtime::RealtimeValueError& e) {
        Engine::Debug::LogWarning("[BasePluginGameModeController] call " + std::to_string(code) +
                                      " with arguments of another shape dropped: " + e.what(),
                                  this);
    }
}

void BasePluginGameModeController::HandlePluginDataRPCFromClient(const RealtimeArgs&) {}

void BasePluginGameModeController::SetUpViewId(const RealtimeArgs& args) {
    // Both numbers are read before the switch, so a bad second argument changes no id. An unknown
    // target is ignored.
    const int32_t target = AnyInt(args, 0);
    const int32_t id = AnyInt(args, 1);
    switch (static_cast<ViewIDSetUpTarget>(target)) {
        case ViewIDSetUpTarget::GameModeController: GameModeControllerViewID = id; break;
        case ViewIDSetUpTarget::PickableManager: PickableManagerViewID = id; break;
        case ViewIDSetUpTarget::PickableGeneratorsManager: PickableGeneratorsManagerViewID = id; break;
        case ViewIDSetUpTarget::GameController: GameControllerViewID = id; break;
        default: break;
    }
}

void BasePluginGameModeController::SetPlayerReadyState(const std::string& playerId, bool ready) {
    playersReadyState_[playerId] = ready;
    // Only players already in the table are asked. With A ready and B not, nothing happens; when B
    // reports ready, the loop runs through and the round starts. Later ready reports get here
    // again, but ChangeGameState refuses a state that is already current.
    for (const auto& [id, r] : playersReadyState_) {
        if (!r) return;
    }
    ChangeGameState(CurrentGameState::RoundInProgress, 0, {});
}

void BasePluginGameModeController::StartPickableGenerators() { pickableManager_->StartGenerators(*this); }

Engine::Routine BasePluginGameModeController::StartGeneratorsAfterDelay() {
    co_await Engine::WaitForSeconds(kGeneratorsStartDelay);
    StartPickableGenerators();
}

// Returns false, with nothing changed or sent, when the state is already current or
// CanChangeGameState refuses it.
bool BasePluginGameModeController::ChangeGameState(CurrentGameState state, int32_t delayMs, const RealtimeList& extra) {
    if (state == currentGameState_ || !CanChangeGameState(state)) return false;
    // Kept as a local because currentGameState_ is overwritten before the branches below ask which
    // state was left.
    const CurrentGameState previous = currentGameState_;
    lastGameState_ = currentGameState_;
    // Written before the hooks run, so OnEndRound and the others already see the new state.
    currentGameState_ = state;
    int64_t time = NowMs() + delayMs;
    if (state == CurrentGameState::EndRound) {
        OnEndRound();
    } else if (state == CurrentGameState::EndRoundTimer) {
        OnEndRoundTimer();
    } else if (state == CurrentGameState::RoundInProgress) {
        if (previous == CurrentGameState::EndRoundTimer) OnRoundResumed();
        if (previous == CurrentGameState::PrepareGame) {
            // Only the first start, out of PrepareGame, is put off; resuming after EndRoundTimer
            // is not. With a clock of 10000, no delay and 3 start seconds, the stamp is 13000. The
            // cast makes the product 64 bits wide.
            time += static_cast<int64_t>(StartDelaySeconds()) * 1000;
            // On the counterpart's own routine: it lives as long as the match scene.
            StartCoroutine(StartGeneratorsAfterDelay());
        }
    }
    // Receivers find the state at index 0 and the time stamp at index 1; the extra values follow
    // from index 2.
    RealtimeList args{static_cast<int32_t>(state), ServerClock::Stamp(time)};
    for (const auto& v : extra) args.push_back(v);
    SendGameState(args);
    return true;
}

void BasePluginGameModeController::SetPlayerScore(const std::string& playerId, ScoreType type, int32_t value) {
    // Replaces the value instead of adding to it: 3 followed by 5 leaves 5. An unknown player or
    // score type gets its entry here.
    playersScores_[playerId][type] = value;
}

// Gives one object per player id, with score type names as keys and amounts as values; without
// scores the text is an empty object.
std::string BasePluginGameModeController::ScoresJson() const {
    Engine::Json doc = Engine::Json::object();
    for (const auto& [id, cells] : playersScores_) {
        Engine::Json row = Engine::Json::object();
        for (const auto& [type, amount] : cells) row[Quillory::Modes::ScoreTypeName(type)] = amount;
        doc[id] = std::move(row);
    }
    return doc.dump();
}

void BasePluginGameModeController::SendOnModeView(uint8_t code, const RealtimeList& args) {
    auto* mode = Quillory::Modes::BaseGameModeController::S(*world()).instance.Get();
    // Both the controller and its view must exist. Otherwise the call is dropped with a warning,
    // while a state change made by ChangeGameState stays in force and still returns true.
    Realtime::RealtimeView* view = mode ? mode->view.Get() : nullptr;
    if (!view) {
        Engine::Debug::LogWarning("[BasePluginGameModeController] no game-mode controller to answer with call " +
                                      std::to_string(code),
                                  this);
        return;
    }
    // Delivered here only: the relay never hands such a call back to the counterpart.
    view->SendCall(code, Realtime::RealtimeTarget::LocalOnly, args);
}

void BasePluginGameModeController::SendGameState(const RealtimeList& args) {
    SendOnModeView(Code(RealtimeRpcCode::ChangeCurrentGameStateRPC), args);
}

void BasePluginGameModeController::SendDataFromPlugin(const RealtimeList& args) {
    SendOnModeView(Code(RealtimeRpcCode::DataFromPlugin), args);
}

// Unlike SendOnModeView, this goes through the relay and to any view, found by its id. The
// arguments are taken by value so that they can be moved on to the relay.
void BasePluginGameModeController::SendToAllOnView(int32_t viewId, uint8_t code, RealtimeList args) {
    Quillory::Match::OfflineServerRelay* relay = links.relay ? links.relay() : nullptr;
    Realtime::RealtimeView* view = Client().Views().Find(viewId);
    if (!relay || !view) {
        Engine::Debug::LogWarning("[BasePluginGameModeController] call " + std::to_string(code) + " for view " +
                                      std::to_string(viewId) + " not sent: " + (relay ? "no such view" : "no relay"),
                                  this);
        return;
    }
    relay->SendToAll(*view, code, Realtime::RealtimeTarget::All, -1, std::move(args));
}

}  // namespace PluginGameMode
