#pragma once
#include <memory>
#include <string>
#include <vector>

namespace Quillory::Buffs {

// The tag names of buffs; a tag travels as its index here. Loaded once per world from
// "CombatBuffTagsStorager" (retried while it fails).
class CombatBuffTagsStorager {
public:
    static constexpr const char* kResourceName = "CombatBuffTagsStorager";
    struct Statics {
        std::shared_ptr<CombatBuffTagsStorager> instance;
    };
    std::vector<std::string> tags;

    static CombatBuffTagsStorager* Instance();
    static void Install(std::shared_ptr<CombatBuffTagsStorager> storager);
    int32_t IndexOfTag(const std::string& name) const;
    std::string TagAt(int32_t index) const;
};

}  // namespace Quillory::Buffs
