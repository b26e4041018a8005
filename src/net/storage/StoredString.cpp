#include "net/storage/StoredString.h"

#include "net/storage/PrefsStorage.h"

namespace Quillory {

std::string StoredString::Load() { return PrefsStorage::Instance().GetStringOrEmpty(Key()); }

void StoredString::Save(const std::string& value) { PrefsStorage::Instance().SetString(Key(), value); }

}  // namespace Quillory
