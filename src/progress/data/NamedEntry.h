/*
 * Holds one name and, through a member table built on the first call, lets table-driven code fill
 * it by its key.
 */
#pragma once
#include <cstdint>
#include <string>

#include "progress/data/MemberTable.h"

namespace Quillory {

// A named configuration entry.
struct NamedEntry {
    std::string name;

    static const DataSystem::MemberTable<NamedEntry>& Members() {
        static const auto table = DataSystem::MemberTable<NamedEntry>()
                                      .Add("name", &NamedEntry::name);
        return table;
    }
};

}  // namespace Quillory
