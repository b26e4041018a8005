#pragma once
#include <cstdint>
#include <string>

#include "net/storage/CachedPropertyWithKeyBase.h"
#include "platform/prefs/PlayerPrefs.h"

namespace Quillory {

// Kept in the platform preference store, unencrypted.
class PrefsFloatCachedProperty : public CachedPropertyWithKeyBase<float> {
public:
    using CachedPropertyWithKeyBase::CachedPropertyWithKeyBase;

protected:
    float ReadValue() override { return Engine::PlayerPrefs::Current().GetFloat(PrefsKey(), 0.0f); }
    void WriteValue(const float& value) override { Engine::PlayerPrefs::Current().SetFloat(PrefsKey(), value); }
};

}  // namespace Quillory
