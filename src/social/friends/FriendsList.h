/*
 * Declares the per-world set of friend ids that three server event handlers update, with static
 * Changed and FriendAdded events for listeners such as the friends window and the task counter.
 */
#pragma once
#include <memory>
#include <string>

#include <tsl/ordered_set.h>

#include "net/WebSocketCallback.h"
#include "platform/engine/Event.h"
#include "platform/engine/Json.h"

namespace Quillory::Friends {

// The player's friend ids, kept in step with the server's friends events. One per world.
class FriendsList {
public:
    static constexpr const char* kStoredKey = "FriendsKey";
    static constexpr const char* kTopic = "friends_list";

    struct Statics {
        std::unique_ptr<FriendsList> instance;
        Engine::Event<> Changed;
        Engine::Event<> FriendAdded;
    };
    static FriendsList& Instance();
    static FriendsList* Existing();
    static Engine::Event<>& Changed();
    static Engine::Event<>& FriendAdded();
    static void Subscribe();
    static void Unsubscribe();

    FriendsList();
    // Ids are unique and iterate in insertion order; the friends window lists offline friends in
    // that order and uses it to settle equal trophies.
    tsl::ordered_set<std::string> FriendIds;
    bool Grown() const { return grown_; }

    void OnFriendsList(const Engine::Json* data);
    void OnFriendAdded(const Engine::Json* data);
    void OnFriendRemoved(const Engine::Json* data);

private:
    static Statics& S();
    bool grown_ = false;
};

}  // namespace Quillory::Friends
