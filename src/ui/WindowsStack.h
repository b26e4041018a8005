#pragma once
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

namespace Quillory::UI {

class WindowBase;

// An ordered list of windows; every window holds one for its children. The change events and the
// tag registry are shared by all stacks of a world.
class WindowsStack {
public:
    using Handler = std::function<void(WindowBase*)>;
    using Token = Engine::Event<WindowBase*>::Token;

    struct Statics {
        Engine::Event<WindowBase*> ManagerStackChanged;
        Engine::Event<WindowBase*> StackChanged;
        Engine::Event<WindowBase*> WindowPushed;
        Engine::Event<WindowBase*> WindowRemoved;
        std::unordered_map<std::string, Engine::Ref<WindowBase>> taggedWindows;
        Statics() { taggedWindows.reserve(10); }
    };

    void Push(WindowBase* window);
    void Remove(WindowBase* window);

    // Every window reachable from this stack, depth first: each window followed by its own stack.
    std::vector<WindowBase*> EnumerateWindows() const;
    std::vector<WindowBase*> EnumerateOwnWindows() const;
    // The last window EnumerateWindows would give, or null.
    WindowBase* LastWindow() const;
    bool IsEmpty() const;

    static WindowBase* GetWindowByTag(const std::string& tag);

    static Token AddStackChangedHandler(Handler h);
    static void AddStackChangedHandler(const Engine::EventKey& key, Handler h);
    static void RemoveStackChangedHandler(Token t);
    static void RemoveStackChangedHandler(const Engine::EventKey& key);
    static Token AddWindowPushedHandler(Handler h);
    static void RemoveWindowPushedHandler(Token t);
    static Token AddWindowRemovedHandler(Handler h);
    static void RemoveWindowRemovedHandler(Token t);
    static Token AddManagerStackChangedHandler(Handler h);
    static void RemoveManagerStackChangedHandler(Token t);

    static Statics& S();

private:
    void Collect(std::vector<WindowBase*>& out) const;
    std::vector<Engine::Ref<WindowBase>> windows;
};

}  // namespace Quillory::UI
