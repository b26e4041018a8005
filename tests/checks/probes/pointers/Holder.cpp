#include "Holder.h"

namespace Probe {

Foo* Holder::First() const {
    Foo* first = foo_.Get();  // a local
    return first;
}

}  // namespace Probe
