/*
 * Turns a sign-in state into readable text, spelled like its enumerator.
 */
#include "signin/AuthSceneState.h"

namespace Quillory {

// Returns string literals, which live as long as the program and must not be freed. The switch has
// no default, so compilers can warn when a new enumerator lacks its case.
const char* AuthSceneStateName(AuthSceneState state) {
    switch (state) {
        case AuthSceneState::None: return "None";
        case AuthSceneState::Initial: return "Initial";
        case AuthSceneState::Authorizing: return "Authorizing";
        case AuthSceneState::Authorized: return "Authorized";
        case AuthSceneState::FullySynchronized: return "FullySynchronized";
        case AuthSceneState::Empty: return "Empty";
        case AuthSceneState::CheckBindedId: return "CheckBindedId";
        case AuthSceneState::ChooseId: return "ChooseId";
        case AuthSceneState::ChooseProgress: return "ChooseProgress";
        case AuthSceneState::SendCachedCommands: return "SendCachedCommands";
        case AuthSceneState::SynchronizeProgress: return "SynchronizeProgress";
        case AuthSceneState::CheckAppVersion: return "CheckAppVersion";
        case AuthSceneState::Easy: return "Easy";
        case AuthSceneState::CheckConnection: return "CheckConnection";
        case AuthSceneState::SendProgress: return "SendProgress";
        case AuthSceneState::WaitAsync: return "WaitAsync";
        case AuthSceneState::TechnicalWorks: return "TechnicalWorks";
        case AuthSceneState::Login: return "Login";
    }
    // Reached only by a value without a case, such as 17 cast to the enum, so callers never get a
    // null pointer.
    return "?";
}

}  // namespace Quillory
