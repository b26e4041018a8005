/*
 * Hashes the given name once and accepts a match with either the short-name or full-path hash.
 */
#include "platform/animation/AnimatorStateInfo.h"

#include "platform/animation/Animator.h"

namespace Animation {

bool AnimatorStateInfo::IsName(std::string_view name) const {
    const int32_t h = Animator::StringToHash(name);
    return h == shortNameHash || h == fullPathHash;
}

}  // namespace Animation
