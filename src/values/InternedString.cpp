#include "values/InternedString.h"

#include "values/KeyedHash.h"

#include <functional>
#include <mutex>
#include <unordered_set>

namespace mirt::values {

namespace {

struct Pool {
    std::mutex mutex;
    std::unordered_set<std::string, KeyedHash, std::equal_to<>> texts;  // nodes never move
};

Pool& pool() {
    static Pool* p = new Pool;  // lives to the end of the process
    return *p;
}

const std::string* intern(std::string_view text) {
    Pool& p = pool();
    std::lock_guard lock(p.mutex);
    auto it = p.texts.find(text);
    if (it != p.texts.end()) return &*it;
    return &*p.texts.emplace(text).first;
}

// Records default their texts to it: pooled once, without taking the pool's lock again.
const std::string* emptyText() {
    static const std::string* const empty = intern({});
    return empty;
}

}  // namespace

InternedString::InternedString() : text_(emptyText()) {}

std::optional<InternedString> InternedString::find(std::string_view text) {
    Pool& p = pool();
    std::lock_guard lock(p.mutex);
    auto it = p.texts.find(text);
    if (it == p.texts.end()) return std::nullopt;
    return InternedString(&*it);
}

InternedString::InternedString(std::string_view text) : text_(intern(text)) {}

std::int32_t InternedString::hashCode() const {
    std::uint32_t h = 0;
    for (unsigned char c : *text_) h = h * 31u + c;
    return static_cast<std::int32_t>(h);
}

}  // namespace mirt::values
