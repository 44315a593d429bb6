#pragma once

#include <new>

namespace mirt::platform {

// What `work` answers, tried once more where it wanted memory: a shortage that passes costs nothing;
// one that does not is thrown on.
template <class Work>
auto triedTwice(Work&& work) {
    try {
        return work();
    } catch (const std::bad_alloc&) {
        return work();
    }
}

}  // namespace mirt::platform
