#pragma once
#include "platform/engine/Json.h"

namespace Quillory::Player {

// The player record as the server last confirmed it, merged upload by upload and kept in the store
// under "SavedDiffMyPlayerData"; Diff tells which entries of a new record still differ.
class PlayerDataDiffStore {
public:
    static constexpr const char* kStoreKey = "SavedDiffMyPlayerData";

    // Loads the stored copy.
    PlayerDataDiffStore();

    void Merge(const Engine::Json& record);
    Engine::Json Diff(const Engine::Json& record) const;
    void Clear();
    Engine::Json AsTextKeyed() const { return values_; }

private:
    static bool Differs(const Engine::Json& saved, const Engine::Json& value, Engine::Json& sent);

    Engine::Json values_ = Engine::Json::object();
};

}  // namespace Quillory::Player
