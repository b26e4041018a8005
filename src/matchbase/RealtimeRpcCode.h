#pragma once
#include <cstdint>

namespace Quillory::Match {

// The one-byte code of every in-match remote call. 25 is unused; 19, 20, 36 and 37 have no
// sender or handler in the client.
enum class RealtimeRpcCode : uint8_t {
    DestroyRPC = 0,
    SynchColorRPC = 1,
    SynchDamageRPC = 2,
    HealUpRPC = 3,
    ThrowPickableRPC = 4,
    CollectPickableRPC = 5,
    ReserveSpawnPointRPC = 6,
    GetSpawnPointFromMasterRPC = 7,
    PickableGeneratorInfoRPC = 8,
    StartGameRPC = 9,
    PlayerReconnectInfoRPC = 10,
    SendScoreChangeOnServerRPC = 11,
    ShootRPC = 12,
    LaunchBulletRPC = 13,
    PlayerIsReadyToStartRPC = 14,
    RespawnRPC = 15,
    BulletHitTargetRPC = 16,
    AbilityActivationRPC = 17,
    SynchHealthRPC = 18,
    StartAllVisualTimersRPC = 19,
    PickUpBonusRPC = 20,
    ChangeCurrentGameStateRPC = 21,
    SetUpViewIDRPC = 22,
    CreateNetworkPlayerRPC = 23,
    VisualPlayerEffectRPC = 24,
    CreateBotRPC = 26,
    KillPlayerRPC = 27,
    DataFromPlugin = 28,
    SetMark = 29,
    RemoveMark = 30,
    CombatExecutionSynchRPC = 31,
    AddBuffRPC = 32,
    RemoveBuffRPC = 33,
    CombatSynchDamageRPC = 34,
    SpectatePlayer = 35,
    MobSpawner = 36,
    ChangePlayerScoreRPC = 37,
    SpawnBotsRPC = 38,
    KillRPC = 39,
    PlayerIsLaggyRPC = 40,
    SetBadConnectionRules = 41,
};

constexpr uint8_t Code(RealtimeRpcCode c) { return static_cast<uint8_t>(c); }

// True for the values the table defines (0..41 without 25).
constexpr bool IsKnownRpcCode(uint8_t c) { return c <= 41 && c != 25; }

// The first argument of SynchColorRPC.
enum class SynchColorKind : int32_t {
    SetRandomSpawnSelector = 0,
    SetRespawnZoneButton = 1,
    Traps = 2,
    ZoneDamage = 3,
    LikePlayer = 4,
    RevialPlayerInGrass = 5,
};

// Whose view id a SetUpViewIDRPC announces.
enum class ViewIDSetUpTarget : int32_t {
    GameModeController = 0,
    PickableManager = 1,
    PickableGeneratorsManager = 2,
    GameController = 3,
};

}  // namespace Quillory::Match
