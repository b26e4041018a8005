// The match's newer call receivers (traps, spawn zones and marks of the game controller, the
// spectators, the pickables and their generators, the game mode with gems grab in its place, the
// mobs): calls built from the input (the honest shapes with fuzzed fields, or any code with any
// values) reach one client of a networked match set up by the composition root, on any view of its
// world and from any sender (the plugin, the room owner, the other player, a hostile third actor,
// the client itself), with frames between them. Nothing throws past the client, nothing reads freed
// memory, and every player and mob keeps a finite, bounded pose and finite health.
#include <optional>
#include <string>
#include <vector>

#include "CallShapes.h"
#include "MatchRig.h"
#include "match/room/PluginDataCodes.h"
#include "matchbase/RealtimeRpcCode.h"
#include "modes/ScoreType.h"

using Fuzz::CallShape;
using Fuzz::Field;
using Quillory::Match::PluginDataCodes;
using Quillory::Match::SynchColorKind;
using C = Quillory::Match::RealtimeRpcCode;
using Quillory::Match::Code;

namespace {

constexpr int kMaxCalls = 32;
const std::string kIds[] = {"u1", "u2", "trap-0", "trap-1", "nobody", ""};

int32_t Kind(SynchColorKind k) { return static_cast<int32_t>(k); }

// An honest call and the object whose view carries it ("" : any view, "mob": a mob's).
struct Target {
    const char* on;
    CallShape shape;
};

const Target kCalls[] = {
    // Traps: damage effects, activation in a player's name, a turret's shot.
    {"Traps", {Code(C::SynchColorRPC), Kind(SynchColorKind::Traps), {Field::Id}}},
    {"Traps", {Code(C::SynchColorRPC), Kind(SynchColorKind::Traps), {Field::Id, Field::Id}}},
    {"Traps", {Code(C::SynchColorRPC), Kind(SynchColorKind::Traps), {Field::Id, Field::Vector3, Field::Vector3}}},
    // Spawn zones: the random side, a team's zone choice; the marks.
    {"GameController", {Code(C::SynchColorRPC), Kind(SynchColorKind::SetRandomSpawnSelector), {Field::Bool}}},
    {"GameController", {Code(C::SynchColorRPC), Kind(SynchColorKind::SetRespawnZoneButton), {Field::Int, Field::Id, Field::Id}}},
    {"GameController", {Code(C::SetMark), std::nullopt, {Field::Id, Field::Id, Field::Text, Field::Double, Field::Double}}},
    {"GameController", {Code(C::RemoveMark), std::nullopt, {Field::Id, Field::Id, Field::Text}}},
    {"GameController", {Code(C::PlayerReconnectInfoRPC), std::nullopt, {Field::Id}}},
    {"GameController", {Code(C::PlayerReconnectInfoRPC), std::nullopt, {Field::Id, Field::Text}}},
    {"GameController", {Code(C::SpawnBotsRPC), std::nullopt, {Field::Id, Field::Int, Field::Text}}},
    // Spectators: a change of watched player, a like.
    {"Spectators", {Code(C::SpectatePlayer), std::nullopt, {Field::Id, Field::Id}}},
    {"Spectators", {Code(C::SynchColorRPC), Kind(SynchColorKind::LikePlayer), {Field::Id}}},
    // Pickables: spawns, collections, generator spawns.
    {"Pickables", {Code(C::ThrowPickableRPC), std::nullopt, {Field::Int, Field::Int, Field::Vector3}}},
    {"Pickables", {Code(C::ThrowPickableRPC), std::nullopt, {Field::Int, Field::Int, Field::Vector3, Field::Vector3}}},
    {"Pickables", {Code(C::CollectPickableRPC), std::nullopt, {Field::Int, Field::Id}}},
    {"PickableGenerators", {Code(C::ThrowPickableRPC), std::nullopt, {Field::Int, Field::Int, Field::Int}}},
    {"PickableGenerators", {Code(C::ThrowPickableRPC), std::nullopt, {Field::Int, Field::Int, Field::Vector3, Field::Int}}},
    // The game mode: its states and the plugin's data.
    {"GameMode", {Code(C::ChangeCurrentGameStateRPC), std::nullopt, {Field::Int, Field::Int}}},
    {"GameMode", {Code(C::ChangeCurrentGameStateRPC), std::nullopt, {Field::Int, Field::Int, Field::Int, Field::Text}}},
    {"GameMode", {Code(C::DataFromPlugin), PluginDataCodes::PlayerAskForRespawn, {Field::Id, Field::Bool}}},
    {"GameMode", {Code(C::DataFromPlugin), PluginDataCodes::BRData, {Field::Int}}},
    {"GameMode", {Code(C::DataFromPlugin), PluginDataCodes::PlayersScore, {Field::Id, Field::Int}}},
    {"GameMode", {Code(C::ChangePlayerScoreRPC), std::nullopt, {Field::Id, Field::Int, Field::Int}}},
    // Mobs: damage, shots, launches, hits.
    {"mob", {Code(C::SynchDamageRPC), std::nullopt, {Field::Float, Field::Id}}},
    {"mob", {Code(C::ShootRPC), std::nullopt, {Field::Int}}},
    {"mob", {Code(C::LaunchBulletRPC), std::nullopt, {Field::Int, Field::Int, Field::Vector3, Field::Vector3, Field::Id}}},
    {"mob", {Code(C::BulletHitTargetRPC), std::nullopt, {Field::Int, Field::Id}}},
};

// The view a call goes to: one of the object's named, else any view of the world.
Realtime::RealtimeView* Pick(Fuzz::MatchRig& rig, size_t client, const char* on, uint8_t which) {
    std::vector<Realtime::RealtimeView*> all = rig.Views(client), named;
    const std::string name = on;
    for (auto* v : all) {
        const bool mob = v->GetComponent<Quillory::Mobs::MobBaseController>() != nullptr;
        if ((name == "mob" && mob) || v->gameObject()->name() == name) named.push_back(v);
    }
    const auto& from = named.empty() || which >= 224 ? all : named;
    return from.empty() ? nullptr : from[which % from.size()];
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz::ByteReader in(data, size);
    // The map: the training map (traps, zones, spectators, pickables), the same with gems grab as
    // its mode, or the mobs' map.
    const uint8_t setup = in.Byte();
    const char* maps[] = {"Tutorial_battle", "GemsGrab_battle", "MobsTest"};
    const size_t map = (setup & 3) % 3;
    Fuzz::MatchRig rig(maps[map], map == 2);
    // The client that receives: the room owner or the other player.
    const size_t client = (setup >> 2) % Fuzz::MatchRig::kClients;
    for (int call = 0; call < kMaxCalls && !in.Empty(); ++call) {
        const uint8_t op = in.Byte();
        const int32_t senders[] = {0, rig.Actor(0), rig.Actor(1), Fuzz::MatchRig::kHostileActor, rig.Actor(client), 99};
        const int32_t sender = senders[(op >> 2) % std::size(senders)];
        Realtime::RealtimeList args;
        uint8_t code = 0;
        const char* on = "";
        if ((op & 3) == 3) {
            code = in.Byte();
            args = in.List(0);
        } else {
            const Target& t = kCalls[in.Byte() % std::size(kCalls)];
            on = t.on;
            code = t.shape.code;
            args = Fuzz::HonestArgs(in, t.shape, kIds);
        }
        Realtime::RealtimeView* view = Pick(rig, client, on, in.Byte());
        if (std::getenv("FUZZ_LOG") && view) {
            std::fprintf(stderr, "fuzz: call %d on view %d (%s) from %d\n", code, view->ViewID(),
                         view->gameObject()->name().c_str(), sender);
        }
        if (view) rig.Call(client, view->ViewID(), code, std::move(args), sender);
        rig.Check(client);
        const uint8_t f = in.Byte();
        rig.Step(f < 224 ? f % 4 : (f - 224) * 4);
    }
    return 0;
}
