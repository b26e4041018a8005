#pragma once
#include <cstdint>
#include <string>

#include "net/storage/CachedPropertyWithKeyBase.h"
#include "platform/prefs/PlayerPrefs.h"

namespace Quillory {

// Kept in the platform preference store, unencrypted.
class PrefsBoolCachedProperty : public CachedPropertyWithKeyBase<bool> {
public:
    using CachedPropertyWithKeyBase::CachedPropertyWithKeyBase;

protected:
    bool ReadValue() override { return Engine::PlayerPrefs::Current().GetInt(PrefsKey(), 0) > 0; }
    void WriteValue(const bool& value) override { Engine::PlayerPrefs::Current().SetInt(PrefsKey(), value ? 1 : 0); }
};

}  // namespace Quillory
