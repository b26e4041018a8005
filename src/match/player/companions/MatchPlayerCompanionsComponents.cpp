#include "match/player/companions/MatchPlayerCompanionsComponents.h"

#include "match/player/companions/FakeTarget.h"

namespace Quillory::Match {

void MatchPlayerCompanionsComponents::Register(Engine::ComponentRegistry& registry) {
    FakeTarget::Register(registry);
}

}  // namespace Quillory::Match
