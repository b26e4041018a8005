#pragma once
#include <memory>

#include "social/clans/Clan.h"

namespace Quillory::Clans {

// Moves a freshly parsed clan's sections into the clan record already held, so that those who hold
// the record see the update. The member, request and invitation lists are handed over, not copied.
class ClanSectionsCopier {
public:
    explicit ClanSectionsCopier(std::shared_ptr<Clan> target) : target_(std::move(target)) {}

    void CopyFrom(const std::shared_ptr<Clan>& source);
    const std::shared_ptr<Clan>& Target() const { return target_; }
    bool Applied() const { return applied_; }
    void SetApplied(bool value) { applied_ = value; }

private:
    std::shared_ptr<Clan> target_;
    std::shared_ptr<Clan> source_;
    bool applied_ = false;
};

}  // namespace Quillory::Clans
