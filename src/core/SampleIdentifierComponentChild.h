/*
 * Adds a distinct type derived from SampleIdentifierComponent, with no members of its own.
 */
#pragma once
#include "core/SampleIdentifierComponent.h"

namespace Core {

class SampleIdentifierComponentChild : public SampleIdentifierComponent {};

}  // namespace Core
