#pragma once
#include <vector>

#include "social/clans/ClanDataEntity.h"
#include "social/clans/IClanParser.h"

namespace Quillory::Clans {

// Deltas are merged by ClanDeltaApplier, not parsed into a clan; this names the sections they carry.
class DeltaClanParser : public IClanParser {
public:
    std::shared_ptr<Clan> Parse(const Engine::Json*) override { return nullptr; }
    // The sections present under "clan", in the fixed order of the section keys.
    static std::vector<ClanDataEntity> Sections(const Engine::Json* dictionary);
};

}  // namespace Quillory::Clans
