/*
 * Maintains the window lists and announces each change to the whole world. Push and Remove update
 * their own list and the shared tag registry first, then raise the events, so handlers see the
 * finished state. Searches go through the child stack of each window, which turns the separate
 * lists into one tree.
 */
#include "ui/WindowsStack.h"

#include <algorithm>

#include "platform/engine/Debug.h"
#include "platform/engine/World.h"
#include "ui/WindowBase.h"

namespace Quillory::UI {

// Fetched from the current world on each call, so handlers and tags belong to the world that is
// current at that moment.
WindowsStack::Statics& WindowsStack::S() { return Engine::World::Current().Statics<WindowsStack>(); }

namespace {
// The order is a contract: manager handlers run first so that the top window is refreshed before
// StackChanged handlers read it. The specific pushed or removed event comes last.
void RaiseAll(WindowsStack::Statics& s, Engine::Event<WindowBase*>& last, WindowBase* w) {
    if (s.ManagerStackChanged.HasHandlers()) s.ManagerStackChanged.Raise(w);
    if (s.StackChanged.HasHandlers()) s.StackChanged.Raise(w);
    if (last.HasHandlers()) last.Raise(w);
}
}  // namespace

void WindowsStack::Push(WindowBase* window) {
    if (!window) return;
    Statics& s = S();
    // Nothing checks for an earlier entry, so pushing a window twice lists it twice.
    windows.emplace_back(window);
    const std::string& tag = window->WindowTag();
    if (!tag.empty()) {
        auto it = s.taggedWindows.find(tag);
        // A live holder keeps its tag: the newcomer is logged and stays in the list, but
        // GetWindowByTag goes on returning the first. An entry whose reference tests false is
        // replaced.
        if (it != s.taggedWindows.end() && it->second) {
            Engine::Debug::LogError("Windows stack already contains window " + tag);
        } else {
            s.taggedWindows[tag] = window;
        }
    }
    RaiseAll(s, s.WindowPushed, window);
}

void WindowsStack::Remove(WindowBase* window) {
    if (!window) return;
    Statics& s = S();
    auto it = std::find_if(windows.begin(), windows.end(), [window](const auto& r) { return r.Get() == window; });
    // Drops the first match only. When the window is not in this list the call still goes on to
    // the tag and the events.
    if (it != windows.end()) windows.erase(it);
    const std::string& tag = window->WindowTag();
    if (!tag.empty()) {
        auto t = s.taggedWindows.find(tag);
        if (t != s.taggedWindows.end()) {
            s.taggedWindows.erase(t);
        } else {
            Engine::Debug::LogError("Can't remove tagged window " + tag + " because its haven't been added");
        }
    }
    RaiseAll(s, s.WindowRemoved, window);
}

void WindowsStack::Collect(std::vector<WindowBase*>& out) const {
    for (const auto& r : windows) {
        WindowBase* w = r.Get();
        if (!w) continue;
        out.push_back(w);
        // Nothing stops a cycle, so a window must not be reachable from its own stack.
        w->OwnStack().Collect(out);
    }
}

std::vector<WindowBase*> WindowsStack::EnumerateWindows() const {
    std::vector<WindowBase*> out;
    Collect(out);
    return out;
}

std::vector<WindowBase*> WindowsStack::EnumerateOwnWindows() const {
    std::vector<WindowBase*> out;
    for (const auto& r : windows) {
        if (WindowBase* w = r.Get()) out.push_back(w);
    }
    return out;
}

// Walks backwards and returns at the first live entry: {A, B{C}} gives C, while {B{C}, A} gives A.
WindowBase* WindowsStack::LastWindow() const {
    // The last window of this list, or the last of its own stack when that holds windows.
    for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
        WindowBase* w = it->Get();
        if (!w) continue;
        if (WindowBase* deeper = w->OwnStack().LastWindow()) return deeper;
        return w;
    }
    return nullptr;
}

// Counts live windows, so a list holding only dead references is empty.
bool WindowsStack::IsEmpty() const { return EnumerateOwnWindows().empty(); }

// Null means either an unknown tag or a registered window that is gone.
WindowBase* WindowsStack::GetWindowByTag(const std::string& tag) {
    auto& m = S().taggedWindows;
    auto it = m.find(tag);
    return it == m.end() ? nullptr : it->second.Get();
}

WindowsStack::Token WindowsStack::AddStackChangedHandler(Handler h) { return S().StackChanged.Add(std::move(h)).Detach(); }
void WindowsStack::AddStackChangedHandler(const Engine::EventKey& key, Handler h) {
    S().StackChanged.Add(key, std::move(h)).Detach();
}
void WindowsStack::RemoveStackChangedHandler(Token t) { S().StackChanged.Remove(t); }
void WindowsStack::RemoveStackChangedHandler(const Engine::EventKey& key) { S().StackChanged.Remove(key); }
WindowsStack::Token WindowsStack::AddWindowPushedHandler(Handler h) { return S().WindowPushed.Add(std::move(h)).Detach(); }
void WindowsStack::RemoveWindowPushedHandler(Token t) { S().WindowPushed.Remove(t); }
WindowsStack::Token WindowsStack::AddWindowRemovedHandler(Handler h) { return S().WindowRemoved.Add(std::move(h)).Detach(); }
void WindowsStack::RemoveWindowRemovedHandler(Token t) { S().WindowRemoved.Remove(t); }
// For handlers that refresh state which StackChanged handlers rely on, as WindowsManager::Init
// does.
WindowsStack::Token WindowsStack::AddManagerStackChangedHandler(Handler h) {
    return S().ManagerStackChanged.Add(std::move(h)).Detach();
}
void WindowsStack::RemoveManagerStackChangedHandler(Token t) { S().ManagerStackChanged.Remove(t); }

}  // namespace Quillory::UI
