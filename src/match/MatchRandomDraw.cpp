/*
 * Scales an integer draw by 2^24, up to which a float holds integers exactly.
 */
#include "match/MatchRandomDraw.h"

#include "core/tools/RandomSource.h"

namespace Quillory::Match {

float MatchRandomDraw::Random01() {
    return static_cast<float>(Core::RandomSource::Shared().Next(1 << 24)) / float(1 << 24);
}

}  // namespace Quillory::Match
