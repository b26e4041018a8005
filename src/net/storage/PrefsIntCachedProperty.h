#pragma once
#include <cstdint>
#include <string>

#include "net/storage/CachedPropertyWithKeyBase.h"
#include "platform/prefs/PlayerPrefs.h"

namespace Quillory {

// Kept in the platform preference store, unencrypted.
class PrefsIntCachedProperty : public CachedPropertyWithKeyBase<int32_t> {
public:
    using CachedPropertyWithKeyBase::CachedPropertyWithKeyBase;

protected:
    int32_t ReadValue() override { return Engine::PlayerPrefs::Current().GetInt(PrefsKey(), 0); }
    void WriteValue(const int32_t& value) override { Engine::PlayerPrefs::Current().SetInt(PrefsKey(), value); }
};

}  // namespace Quillory
