/*
 * Keeps the chest history in memory as integer lists by name, offering it as a tree, as JSON text
 * or as the map itself.
 */
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include <tsl/ordered_map.h>

#include "progress/slots/base/DictionarySlot.h"

namespace Quillory {

// The history the chest reward calculation draws from: {"tco": [opened], "os": [sequence], "sccc": [count]}.
class ChestsOpenHistorySlot : public DictionarySlot {
public:
    ProgressSlotId SlotId() const override { return ProgressSlotId::ChestsOpenHistory; }
    std::string Name() const override { return "chestsOpenHistory"; }
    Engine::Json Data() override;
    void Clear() override { history_.clear(); }

    // Replaces the whole list under the key and stores it as given; the first-element rule of
    // ApplyDictionary does not apply here.
    void SetHistoryList(const std::string& key, std::vector<int32_t> list) { history_.insert_or_assign(key, std::move(list)); }
    std::string HistoryJson() { return Compact(Data()); }
    // Refers to the live map, so later loads, clears and list changes show through it.
    const tsl::ordered_map<std::string, std::vector<int32_t>>& History() const { return history_; }

protected:
    void ApplyDictionary(const Engine::Json& dictionary) override;

private:
    tsl::ordered_map<std::string, std::vector<int32_t>> history_;
};

}  // namespace Quillory
