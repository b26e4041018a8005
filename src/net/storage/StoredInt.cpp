#include "net/storage/StoredInt.h"

#include "net/storage/PrefsStorage.h"

namespace Quillory {

int32_t StoredInt::Load() { return PrefsStorage::Instance().GetInt32OrDefault(Key(), DefaultValue()); }

void StoredInt::Save(const int32_t& value) { PrefsStorage::Instance().SetInt32(Key(), value); }

}  // namespace Quillory
