/*
 * Keeps one set of gem-grab callbacks per engine world and hands it out by copy.
 */
#include "bots/brains/GemsGrabBrainLinks.h"

#include "platform/engine/World.h"

namespace BotAI {

GemsGrabBrainLinks::Statics& GemsGrabBrainLinks::S() { return Engine::World::Current().Statics<GemsGrabBrainLinks>(); }

GemsGrabBrainLinks::Links GemsGrabBrainLinks::Current() { return S().defaults; }

}  // namespace BotAI
