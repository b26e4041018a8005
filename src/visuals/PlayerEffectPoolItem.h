#pragma once
#include <memory>
#include <vector>

#include "core/pools/PoolItemDealer.h"
#include "match/player/entity/PlayerEffectType.h"
#include "platform/engine/Json.h"

namespace Quillory {

// One effect template by type. The dealer sits behind a pointer: dealers register with their world
// and are neither copied nor moved.
struct PlayerEffectPoolItem {
    Match::PlayerEffectType effetType = Match::PlayerEffectType::None;
    std::unique_ptr<Core::PoolItemDealer> poolItemDealer;
};

// Reads a template's list of {effetType, poolItemDealer}; a malformed entry is skipped (logged
// with the tag).
std::vector<PlayerEffectPoolItem> ReadPlayerEffectPoolItems(const Engine::Json& j, const char* tag);

}  // namespace Quillory
