/*
 * Supplies the current world's set of hooks and the answers that need a fallback when a hook is
 * unset.
 */
#include "net/SignInNeighbours.h"

#include <array>

#include "net/storage/PrefsStorage.h"
#include "platform/crypto/Digest.h"
#include "platform/crypto/SecureRandom.h"
#include "platform/engine/World.h"

namespace Quillory {

SignInNeighbours& SignInNeighbours::Current() { return Engine::World::Current().Get<SignInNeighbours>(); }

std::string SignInNeighbours::DeviceUniqueId() {
    if (deviceUniqueId) return deviceUniqueId();
    auto& prefs = PrefsStorage::Instance();
    std::string id;
    // An empty stored id counts as missing. The new one, 32 hex digits, is stored before it is
    // returned so later calls can find it.
    if (prefs.TryGetString(kDeviceIdKey, id) && !id.empty()) return id;
    std::array<uint8_t, 16> bytes{};
    Crypto::SecureRandom::Fill(bytes);
    id = Crypto::Digest::ToHex(bytes);
    prefs.SetString(kDeviceIdKey, id);
    return id;
}

bool SignInNeighbours::PoorMatchConnection() const {
    if (!realtimeRoomExists || !realtimeRoomExists()) return true;
    return realtimePingMs && realtimePingMs() > 1000;
}

}  // namespace Quillory
