#pragma once
#include <cstdint>

#include "net/storage/PrefsStorage.h"
#include "net/storage/StoragerCachedPropertyBase.h"

namespace Quillory {

class StoragerIntCachedProperty : public StoragerCachedPropertyBase<int32_t> {
public:
    using StoragerCachedPropertyBase::StoragerCachedPropertyBase;

protected:
    int32_t ReadValue() override { return PrefsStorage::Instance().GetInt32OrDefault(PrefsKey(), 0); }
    void WriteValue(const int32_t& value) override { PrefsStorage::Instance().SetInt32(PrefsKey(), value); }
};

}  // namespace Quillory
