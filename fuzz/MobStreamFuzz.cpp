// The mob stream: on the mobs' map of a networked match set up by the composition root, the room
// owner's client drives the mobs and the other client keeps copies. Stream events built from the
// input (the owner's packet of pose, animation state and target with fuzzed fields, or any values)
// reach the copies from any sender and at any send time, with frames between them. The copies
// take what they take without throwing, and every mob keeps a finite, bounded pose; afterwards the
// owner's own stream moves the copies again.
//
// Input: a byte picks the mob; then per packet an op byte (bit 0: any values, else the owner's
// packet; bits 1-3: the sender), the packet (position and rotation, a state byte, a target id,
// then a mutation byte: below 128 none), a time byte (`t % 4 != 0`: sent `t / 4 / 100` s ago, else
// any number follows) and a frame count byte (`% 4`).
#include <string>
#include <vector>

#include "ByteReader.h"
#include "MatchRig.h"
#include "mobs/MobBaseController.h"
#include "mobs/MobNetworkController.h"

using Fuzz::MatchRig;
using Realtime::RealtimeList;
using Realtime::RealtimeValue;

namespace {

constexpr int kMaxPackets = 32;
// How far a copy may trail its mob a second after the last packet.
constexpr float kNear = 5.0f;
constexpr size_t kCopies = 1;  // the client that is not the room owner
const std::string kIds[] = {"u1", "u2", "mob", ""};

std::vector<Realtime::RealtimeView*> MobViews(MatchRig& rig) {
    std::vector<Realtime::RealtimeView*> out;
    for (auto* v : rig.Views(kCopies)) {
        if (v->GetComponent<Quillory::Mobs::MobNetworkController>()) out.push_back(v);
    }
    return out;
}

void Stream(MatchRig& rig, int32_t viewId, RealtimeValue values, RealtimeValue time, int32_t sender) {
    Realtime::EventContent content;
    content.Set(Realtime::EventKey::ViewId, viewId);
    content.Set(Realtime::EventKey::Values, std::move(values));
    if (!time.IsNull()) content.Set(Realtime::EventKey::Time, std::move(time));
    rig.Deliver(kCopies, Realtime::EventCode::Stream, std::move(content), sender);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz::ByteReader in(data, size);
    MatchRig rig("MobsTest", true);
    const std::vector<Realtime::RealtimeView*> mobs = MobViews(rig);
    FUZZ_CHECK(!mobs.empty());
    const int32_t viewId = mobs[in.Byte() % mobs.size()]->ViewID();
    const int32_t senders[] = {rig.Actor(0), rig.Actor(0), rig.Actor(0), MatchRig::kHostileActor,
                               rig.Actor(kCopies), 0, -1, rig.Actor(0)};
    for (int packet = 0; packet < kMaxPackets && !in.Empty(); ++packet) {
        const uint8_t op = in.Byte();
        RealtimeValue values;
        if ((op & 1) != 0) {
            values = in.List(0);
        } else {
            const glm::vec3 position = in.Vector3();
            const float w = in.Float(), x = in.Float(), y = in.Float(), z = in.Float();
            const int32_t state = static_cast<int32_t>(in.Byte() % 4);
            const uint8_t id = in.Byte();
            RealtimeList list{position, glm::quat(w, x, y, z), state, id < 240 ? kIds[id % std::size(kIds)] : in.String()};
            in.Mutate(list);
            values = std::move(list);
        }
        const uint8_t t = in.Byte();
        RealtimeValue time;
        if (t % 4 != 0) {
            Engine::World::Scope s(rig.World(kCopies));
            time = rig.Client(kCopies).ServerTime() - (t / 4) / 100.0;
        } else {
            time = in.Double();
        }
        Stream(rig, viewId, std::move(values), std::move(time), senders[(op >> 1) % std::size(senders)]);
        rig.Check(kCopies);
        rig.Step(in.Byte() % 4);
    }
    // The owner's stream brings the copies back to where the mobs are.
    rig.Step(60);
    for (auto* owner : rig.Views(0)) {
        auto* mob = owner->GetComponent<Quillory::Mobs::MobBaseController>();
        if (!mob || mob->IsKilled()) continue;
        for (auto* copy : MobViews(rig)) {
            if (copy->ViewID() != owner->ViewID()) continue;
            auto* copied = copy->GetComponent<Quillory::Mobs::MobBaseController>();
            if (copied->IsKilled()) continue;
            FUZZ_CHECK(glm::distance(copy->transform()->position(), owner->transform()->position()) < kNear);
        }
    }
    return 0;
}
