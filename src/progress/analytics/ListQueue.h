#pragma once
#include <deque>
#include <utility>

namespace Quillory::Analytics {

// A list that is also a queue: appended at the back, taken from the front, and open to the list
// operations (scans, removal in the middle) that the bounded analytics queue needs.
template <class T>
class ListQueue : public std::deque<T> {
  public:
    void Enqueue(T value) { this->push_back(std::move(value)); }
    // The first element, removed; the queue must not be empty.
    T Dequeue() {
        T first = std::move(this->front());
        this->pop_front();
        return first;
    }
    const T& Peek() const { return this->front(); }
};

}  // namespace Quillory::Analytics
