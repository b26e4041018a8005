/*
 * Drives the preference store from engine callbacks: a coroutine commits at each frame's end when
 * changes are pending, and pause, quit and destruction are passed on. The store is looked up anew
 * on every call, so a world without one is skipped.
 */
#include "prefs/PlayerPrefsCommitter.h"

#include "engine/World.h"
#include "prefs/PlayerPrefs.h"

namespace Engine {

namespace {
PlayerPrefs* Prefs() {
    World* w = World::CurrentOrNull();
    return w ? w->Find<PlayerPrefs>() : nullptr;
}
}  // namespace

void PlayerPrefsCommitter::OnEnable() { StartCoroutine(CommitAtFrameEnd()); }

Routine PlayerPrefsCommitter::CommitAtFrameEnd() {
    for (;;) {
        co_await EndOfFrame{};
        if (PlayerPrefs* p = Prefs(); p && p->PendingChanges() > 0) p->Commit();
    }
}

void PlayerPrefsCommitter::OnApplicationPause(bool paused) {
    if (PlayerPrefs* p = Prefs()) p->OnApplicationPause(paused);
}

void PlayerPrefsCommitter::OnApplicationQuit() {
    if (PlayerPrefs* p = Prefs()) p->OnApplicationQuit();
}

void PlayerPrefsCommitter::OnDestroy() {
    if (PlayerPrefs* p = Prefs()) p->Commit();
}

}  // namespace Engine
