#pragma once
#include <cstdint>
#include <optional>

#include <tsl/ordered_map.h>

#include "progress/slots/base/DictionarySlot.h"

namespace Quillory {

// A dictionary slot from 32-bit integer keys (decimal texts in the tree) to plain values.
class IntKeyedDictionarySlot : public DictionarySlot {
public:
    bool Contains(int32_t key) const { return entries_.count(key) > 0; }
    std::optional<Engine::Json> Get(int32_t key) const;
    void Set(int32_t key, Engine::Json value) { entries_.insert_or_assign(key, std::move(value)); }
    bool Remove(int32_t key) { return entries_.erase(key) > 0; }
    Engine::Json Data() override;
    void Clear() override;
    // Grows whenever the entries are replaced as a whole (server data, clearing), so values read
    // from the slot earlier know they are out of date.
    uint64_t Generation() const { return generation_; }

protected:
    // A key that is no number leaves the entries empty.
    void ApplyDictionary(const Engine::Json& dictionary) override;

private:
    tsl::ordered_map<int32_t, Engine::Json> entries_;
    uint64_t generation_ = 0;
};

}  // namespace Quillory
