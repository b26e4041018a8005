#pragma once
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/realtime/IRemoteCallReceiver.h"
#include "platform/realtime/IStreamObserver.h"
#include "platform/realtime/RealtimeClient.h"
#include "platform/realtime/RealtimeView.h"
#include "support/TestHub.h"

namespace RealtimeTesting {

using namespace Realtime;

// A call receiver that records what reached it. Code 50 takes (int, text) and reads both
// before recording, so a mistyped call leaves no trace.
class Recorder : public Engine::Behaviour, public IRemoteCallReceiver {
public:
    struct Got {
        uint8_t code;
        int32_t sender;
        RealtimeList args;
    };
    std::vector<Got> got;
    std::function<void(uint8_t, const RealtimeArgs&)> onCall;

    bool OnEventFired(uint8_t code, const RealtimeArgs& args) override {
        if (code == 50) {
            (void)args.Int32(0);
            (void)args.String(1);
        }
        got.push_back(Got{code, args.Sender(), args.Values()});
        if (onCall) onCall(code, args);
        return true;
    }
    std::vector<int> Codes() const {
        std::vector<int> out;
        for (const auto& g : got) out.push_back(g.code);
        return out;
    }
};

// Writes a counter at each serialisation; copies read what arrives.
class Streamer : public Engine::Behaviour, public IStreamObserver {
public:
    int32_t next = 0;
    std::vector<int32_t> written;
    std::vector<int32_t> read;
    std::vector<double> times;
    void OnSerializeView(RealtimeStream& stream, const MessageInfo& info) override {
        if (stream.IsWriting()) {
            written.push_back(next);
            stream.SendNext(next++);
        } else {
            read.push_back(stream.ReceiveNext().AsInt32());
            times.push_back(info.timestamp);
        }
    }
};

// A networked template for every world: a view with a recorder and a streamer.
inline void UsePrefabs(Testing::TestWorld& tw) {
    Engine::World* w = &tw.world();
    RealtimeClient::Of(*w).SetPrefabFactory([w](const std::string& name, glm::vec3 pos, glm::quat rot) {
        Engine::GameObject* go = w->CreateGameObject(name);
        go->transform()->SetPosition(pos);
        go->transform()->SetRotation(rot);
        go->AddComponent<RealtimeView>();
        go->AddComponent<Recorder>();
        go->AddComponent<Streamer>();
        return go;
    });
}

// A scene object with a view of a fixed id, as a level would carry.
inline RealtimeView& AddSceneView(Testing::TestWorld& tw, int32_t id, const std::string& name = "Scene") {
    Engine::GameObject* go = tw.world().CreateGameObject(name);
    auto* view = go->AddComponent<RealtimeView>();
    go->AddComponent<Recorder>();
    view->SetViewID(id);
    return *view;
}

inline RealtimeView* ViewOn(Engine::GameObject* go) { return go ? go->GetComponent<RealtimeView>() : nullptr; }

}  // namespace RealtimeTesting
