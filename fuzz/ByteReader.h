/*
 * Turns a fuzzer's raw bytes into typed realtime values. Everything is drawn through Byte, which
 * moves one position forward, so the same input always gives the same values. Value picks a type
 * from one byte and calls the smaller readers, and for lists and tables it calls itself with a
 * greater depth. Once the input is used up each read yields zero, which makes Value return null
 * and stops the container loops.
 */
#pragma once
#include <cstdint>
#include <cstddef>
#include <cstring>
#include <iterator>
#include <limits>
#include <string>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/realtime/RealtimeTable.h"
#include "platform/realtime/RealtimeValue.h"

namespace Fuzz {

using Realtime::ByteArray;
using Realtime::RealtimeList;
using Realtime::RealtimeTable;
using Realtime::RealtimeValue;

// Reads the input front to back (so that seeds are easy to write by hand); past the end, zeros.
class ByteReader {
  public:
    // Keeps only the pointer, so the bytes have to outlive the reader.
    ByteReader(const uint8_t* data, size_t size) : data_(data), size_(size) {}
    bool Empty() const { return pos_ >= size_; }
    uint8_t Byte() { return pos_ < size_ ? data_[pos_++] : 0; }
    template <class T>
    T Raw() {
        // T has to be trivially copyable. The bytes are taken in the machine's own order, and
        // copying them avoids any alignment demand on the input; missing ones are zero.
        uint8_t b[sizeof(T)] = {};
        for (auto& c : b) c = Byte();
        T v;
        std::memcpy(&v, b, sizeof(T));
        return v;
    }
    std::string String() {
        // 0 to 11 characters. If the input ends inside the string, the length stays and the
        // remainder is filled with NUL characters.
        std::string s(Byte() % 12, '\0');
        for (auto& c : s) c = static_cast<char>(Byte());
        return s;
    }
    // Mostly plain numbers, then any bit pattern and the edges (NaN, infinities, the largest).
    float Float() {
        switch (Byte() % 4) {
            case 0:
                // Sixteenths are exact in a float: the raw value 24 gives 1.5, and the range is
                // -2048 to 2047.9375.
                return static_cast<float>(Raw<int16_t>()) / 16.0f;
            case 1:
                return Raw<float>();
            case 2: {
                constexpr float kEdges[] = {std::numeric_limits<float>::quiet_NaN(),
                                            -std::numeric_limits<float>::quiet_NaN(),
                                            std::numeric_limits<float>::infinity(),
                                            -std::numeric_limits<float>::infinity(),
                                            std::numeric_limits<float>::max(),
                                            std::numeric_limits<float>::lowest(),
                                            std::numeric_limits<float>::denorm_min(),
                                            1e30f,
                                            -1e7f,
                                            0.0f,
                                            -0.0f};
                return kEdges[Byte() % std::size(kEdges)];
            }
            default:
                return static_cast<float>(Byte());
        }
    }
    glm::vec3 Vector3() {
        const float x = Float(), y = Float(), z = Float();
        return {x, y, z};
    }
    double Double() {
        switch (Byte() % 3) {
            case 0:
                return Raw<double>();
            case 1: {
                constexpr double kEdges[] = {std::numeric_limits<double>::quiet_NaN(),
                                             std::numeric_limits<double>::infinity(),
                                             -std::numeric_limits<double>::infinity(),
                                             std::numeric_limits<double>::max(),
                                             1e300,
                                             -1e300,
                                             1e-300,
                                             0.0};
                return kEdges[Byte() % std::size(kEdges)];
            }
            default:
                return static_cast<double>(Float());
        }
    }

    // The C++ type of each returned expression decides which kind of value is built, so changing a
    // cast or a Raw type changes what is being tested.
    RealtimeValue Value(int depth) {
        switch (Byte() % 14) {
            case 0:
                return nullptr;
            case 1:
                return (Byte() & 1) != 0;
            case 2:
                return Byte();
            case 3:
                return Raw<int16_t>();
            case 4:
                return Raw<int32_t>();
            case 5:
                return Raw<int64_t>();
            case 6:
                return Float();
            case 7:
                return Double();
            case 8:
                return String();
            case 9:
                return Vector3();
            case 10: {
                // Read into locals first, because the order in which constructor arguments are
                // evaluated is not fixed and the same input could otherwise give different
                // quaternions.
                const float w = Float(), x = Float(), y = Float(), z = Float();
                return glm::quat(w, x, y, z);
            }
            case 11: {
                ByteArray b(Byte() % 16);
                for (auto& c : b) c = Byte();
                return b;
            }
            case 12:
                return List(depth);
            default: {
                RealtimeTable table;
                // From depth 3 on containers are empty, which bounds the recursion whatever the
                // input says.
                const size_t n = depth < 3 ? Byte() % 4 : 0;
                for (size_t i = 0; i < n && !Empty(); ++i) table.Set(String(), Value(depth + 1));
                return table;
            }
        }
    }
    RealtimeList List(int depth) {
        RealtimeList list;
        const size_t n = depth < 3 ? Byte() % 16 : 0;
        // Stops early when the input runs out, so a list may be shorter than n but is not padded
        // with nulls.
        for (size_t i = 0; i < n && !Empty(); ++i) list.push_back(Value(depth + 1));
        return list;
    }

    // A typed list with at most one value dropped, added or replaced by any value.
    void Mutate(RealtimeList& values) {
        // Values below 128 leave the list alone, so half of all inputs, and any that have run out,
        // keep it well typed. Of the others, 129 erases, 130 inserts and 128 replaces.
        const uint8_t how = Byte();
        if (how < 128 || values.empty()) return;
        const size_t at = Byte() % values.size();
        switch (how % 3) {
            case 0:
                values.erase(values.begin() + static_cast<std::ptrdiff_t>(at));
                break;
            case 1:
                // Inserts before an existing element, so never at the very end. Starting at depth
                // 1 allows the new value one level of nesting less than a top-level one.
                values.insert(values.begin() + static_cast<std::ptrdiff_t>(at), Value(1));
                break;
            default:
                values[at] = Value(1);
                break;
        }
    }

  private:
    const uint8_t* data_;
    size_t size_;
    size_t pos_ = 0;
};

}  // namespace Fuzz
