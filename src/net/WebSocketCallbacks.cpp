/*
 * Keeps handlers under event names and calls them when an event of that name fires. AddCallback
 * and RemoveCallback edit a per-world table, and Fire walks one list by index, so handlers may add
 * or remove handlers during the walk. While firing is above zero, removal only marks an entry; the
 * outermost Fire sweeps the marked ones out when it ends.
 */
#include "net/WebSocketCallbacks.h"

#include <algorithm>

#include "net/ServerEvents.h"
#include "platform/engine/World.h"

namespace Quillory {

WebSocketCallbacks::Statics& WebSocketCallbacks::S() { return Engine::World::Current().Statics<WebSocketCallbacks>(); }

void WebSocketCallbacks::AddCallback(const std::string& eventName, const WebSocketCallback& callback) {
    if (!callback) return;
    // Removing first keeps one live entry per callback. During a dispatch the old entry stays in
    // place, marked, and the new one goes to the end.
    RemoveCallback(eventName, callback);
    S().Table[eventName].push_back(Entry{callback, false});
}

void WebSocketCallbacks::RemoveCallback(const std::string& eventName, const WebSocketCallback& callback) {
    auto& s = S();
    auto it = s.Table.find(eventName);
    if (it == s.Table.end()) return;
    auto& list = it->second;
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i].removed || !(list[i].callback == callback)) continue;
        if (s.firing > 0) {
            // Marked, not erased: a dispatch walking the list by index must not skip the next entry.
            list[i].removed = true;
            s.dirty = true;
        } else {
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
        }
        return;
    }
}

void WebSocketCallbacks::Fire(std::string_view eventName, const Engine::Json* data, const SocketPayload& request,
                              const SocketAttachments& attachments) {
    auto& s = S();
    auto it = s.Table.find(std::string(ServerEvents::Resolve(eventName)));
    if (it == s.Table.end()) return;
    auto& list = it->second;  // the list object itself is never removed from the table
    // The destructor lowers the count even if a callback throws. A Fire inside a callback raises
    // it to 2, and only the return to 0 may compact.
    struct Depth {
        Statics& s;
        explicit Depth(Statics& st) : s(st) { ++s.firing; }
        ~Depth() {
            if (--s.firing == 0 && s.dirty) Compact();
        }
    } depth(s);
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i].removed) continue;
        const WebSocketCallback cb = list[i].callback;  // the vector may grow while it runs
        cb(data, request, attachments);
    }
}

size_t WebSocketCallbacks::Count(const std::string& eventName) {
    auto& s = S();
    auto it = s.Table.find(eventName);
    if (it == s.Table.end()) return 0;
    return static_cast<size_t>(
        std::count_if(it->second.begin(), it->second.end(), [](const Entry& e) { return !e.removed; }));
}

// Sweeps every list, because callbacks can remove entries under names other than the one being
// fired.
void WebSocketCallbacks::Compact() {
    auto& s = S();
    s.dirty = false;
    for (auto& [name, list] : s.Table) {
        list.erase(std::remove_if(list.begin(), list.end(), [](const Entry& e) { return e.removed; }), list.end());
    }
}

}  // namespace Quillory
