/*
 * Turns the test controller's request event into this trigger's Fire, from Subscribe until
 * Unsubscribe.
 */
#include "tutorial/TutorialStartTriggerTest.h"

#include "tutorial/TutorialTestController.h"
#include "platform/engine/World.h"

namespace Quillory {

TutorialStartTriggerTest::~TutorialStartTriggerTest() {
    auto* world = Engine::World::CurrentOrNull();
    if (world && !world->IsQuitting()) Unsubscribe();
}

void TutorialStartTriggerTest::Subscribe() {
    if (subscribed_) return;
    subscribed_ = true;
    // The handler captures this, so it must be gone before the trigger is; the token is what
    // Unsubscribe removes it by.
    token_ = TutorialTestController::TestRequested().Add([this] { Fire(); }).Detach();
}

void TutorialStartTriggerTest::Unsubscribe() {
    if (!subscribed_) return;
    subscribed_ = false;
    TutorialTestController::TestRequested().Remove(token_);
}

}  // namespace Quillory
