#include "net/storage/StoredBool.h"

#include "net/storage/PrefsStorage.h"

namespace Quillory {

// Kept as 1 or 0; anything but 1 reads as false.
bool StoredBool::Load() { return PrefsStorage::Instance().GetInt32OrDefault(Key(), DefaultValue() ? 1 : 0) == 1; }

void StoredBool::Save(const bool& value) { PrefsStorage::Instance().SetInt32(Key(), value ? 1 : 0); }

}  // namespace Quillory
