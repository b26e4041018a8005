#pragma once
#include <cstdint>

namespace Realtime {

// Why a connection ended or could not be made.
enum class DisconnectCause : int32_t {
    None = 0,
    ExceptionOnConnect = 1,
    ServerTimeout = 2,
    ClientTimeout = 3,
    DisconnectByServer = 4,
    DisconnectByClient = 5,
    InvalidAuthentication = 6,
    InvalidVersion = 7,
    MaxUsersReached = 8,
    InvalidRegion = 9,
    ServiceUnavailable = 10,
};

// Error codes of refused room operations, as the service sends them.
namespace RoomError {
constexpr int16_t Ok = 0;
constexpr int16_t RoomAlreadyExists = 32766;
constexpr int16_t RoomFull = 32765;
constexpr int16_t RoomClosed = 32764;
constexpr int16_t RoomNotFound = 32758;
constexpr int16_t NoRandomMatch = 32760;
constexpr int16_t ActiveUserAlreadyInRoom = 32746;  // an active player with the same user id is in the room
}  // namespace RoomError

// Event codes the service uses between clients.
namespace EventCode {
constexpr uint8_t Call = 200;
constexpr uint8_t Stream = 201;
constexpr uint8_t Instantiate = 202;
constexpr uint8_t Destroy = 203;
constexpr uint8_t Ownership = 204;
constexpr uint8_t OwnershipRequest = 205;
}  // namespace EventCode

// Content keys of the service's own events.
namespace EventKey {
constexpr uint8_t ViewId = 0;       // every view event
constexpr uint8_t Prefab = 1;       // instantiate: template path
constexpr uint8_t Position = 2;
constexpr uint8_t Rotation = 3;
constexpr uint8_t Data = 4;         // instantiation data, only when not empty
constexpr uint8_t RoomObject = 5;
constexpr uint8_t Prefix = 6;
constexpr uint8_t Owner = 1;        // ownership: the new owner
constexpr uint8_t Takeover = 2;     // ownership: taken without the owner's consent
constexpr uint8_t Values = 1;       // stream: the written values
constexpr uint8_t Time = 2;         // stream: send time, seconds
}  // namespace EventKey

}  // namespace Realtime
