#pragma once
#include "progress/slots/UtilityValues.h"
#include "progress/slots/base/ProgressValue.h"

namespace Quillory {

// A keyed value kept in the utility dictionary and reported to the server on every write.
template <class T>
class UtilityProgressValue : public ProgressValue<T, UtilityKey> {
public:
    using ProgressValue<T, UtilityKey>::ProgressValue;

protected:
    void Save(const T& value) override { UtilityValues::AddUtilityValue(this->Key(), ToEntry(value)); }
    uint64_t StorageGeneration() const override { return UtilityValues::Dictionary().Generation(); }
    virtual Engine::Json ToEntry(const T& value) const { return Engine::Json(value); }
    int32_t KeyNumber() const { return static_cast<int32_t>(this->Key()); }
};

}  // namespace Quillory
