#pragma once
#include <string>
#include <vector>

#include "platform/engine/Ref.h"
#include "tsl/ordered_map.h"

namespace Quillory {

class CompoundTagBehaviour;

// Every registered tagged object by tag, and the one object of each unique tag. One per world,
// never cleared; a tag's list that became empty stays.
class CompoundTagRegistry {
public:
    static constexpr const char* kInconsistency = "[CompoundTag]: Some shit happens!!!";
    using Objects = std::vector<Engine::Ref<CompoundTagBehaviour>>;

    static CompoundTagRegistry& Instance();

    CompoundTagBehaviour* GetUnique(const std::string& tag) const;
    // The objects carrying the tag in registration order; none when no object ever registered it.
    const Objects* GetAll(const std::string& tag) const;
    void Register(CompoundTagBehaviour& component);
    // A unique tag's entry goes whichever object it names.
    void Unregister(CompoundTagBehaviour& component);

private:
    tsl::ordered_map<std::string, Objects> tagged_;
    tsl::ordered_map<std::string, Engine::Ref<CompoundTagBehaviour>> unique_;
};

}  // namespace Quillory
