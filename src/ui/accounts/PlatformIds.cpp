/*
 * Answers platform questions from the runtime platform code, asking for it on each call instead of
 * caching it.
 */
#include "ui/accounts/PlatformIds.h"

#include "core/platform/StorePlatform.h"

namespace Quillory::UI {

int32_t PlatformIds::Current() { return Core::StorePlatform::RuntimePlatformCode(); }
bool PlatformIds::IsIos() { return Current() == IPhonePlayer && !Core::StorePlatform::IsEditor(); }

}  // namespace Quillory::UI
