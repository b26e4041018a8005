#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include <tsl/ordered_map.h>

#include "platform/engine/Json.h"

namespace Quillory {

// The chest-opening history as a chest reward carries it back ("issueHistory").
struct ChestsIssueHistory {
    using ThreeKeys = tsl::ordered_map<std::string, std::vector<int32_t>>;

    int32_t totalChestsOpened = 0;
    std::vector<int32_t> listIssuingSequence;
    int32_t smallChestsCurrentCount = 0;
    int32_t smallChestsOpenedChanges = 0;
    int32_t rareCatOpened = 0;
    int32_t superRareCatOpened = 0;
    int32_t epicCatOpened = 0;
    int32_t mythicCatOpened = 0;
    int32_t legendaryCatOpened = 0;

    // Absent members keep their start; a member of the wrong type throws.
    static ChestsIssueHistory FromJson(const Engine::Json& j);
    Engine::Json ToJson() const;
    // "tco" = [total], "os" = the sequence, "sccc" = [current count].
    ThreeKeys ThreeKeyForm() const;
};

}  // namespace Quillory
