#pragma once
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/realtime/IRemoteCallReceiver.h"
#include "platform/realtime/RealtimeView.h"
#include "support/TestWorld.h"

namespace MatchTesting {

// Records the calls that reached its object.
class CallLog : public Engine::Behaviour, public Realtime::IRemoteCallReceiver {
public:
    struct Got {
        uint8_t code;
        int32_t sender;
        Realtime::RealtimeList args;
    };
    std::vector<Got> got;
    bool OnEventFired(uint8_t code, const Realtime::RealtimeArgs& args) override {
        got.push_back(Got{code, args.Sender(), args.Values()});
        return true;
    }
};

inline Realtime::RealtimeView& AddLoggedView(Testing::TestWorld& tw, int32_t id) {
    Engine::GameObject* go = tw.world().CreateGameObject("Scene");
    auto* view = go->AddComponent<Realtime::RealtimeView>();
    go->AddComponent<CallLog>();
    view->SetViewID(id);
    return *view;
}

inline CallLog& LogOf(Realtime::RealtimeView& v) { return *v.gameObject()->GetComponent<CallLog>(); }

}  // namespace MatchTesting
