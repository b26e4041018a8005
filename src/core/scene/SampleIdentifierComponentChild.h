#pragma once
#include "core/scene/SampleIdentifierComponent.h"

namespace Core {

class SampleIdentifierComponentChild : public SampleIdentifierComponent {};

}  // namespace Core
