#include "values/InternedString.h"

#include "values/KeyedHash.h"

#include <functional>
#include <mutex>
#include <unordered_set>

namespace mirt::values {

namespace {

// A pooled text with its keyed hash, taken once: a text looked up and then added is hashed once.
struct Pooled {
    std::string text;
    std::size_t hash;
};
struct Lookup {
    std::string_view text;
    std::size_t hash;
};
struct PooledHash {
    using is_transparent = void;
    std::size_t operator()(const Pooled& p) const noexcept { return p.hash; }
    std::size_t operator()(const Lookup& l) const noexcept { return l.hash; }
};
struct PooledEqual {
    using is_transparent = void;
    bool operator()(const Pooled& a, const Pooled& b) const noexcept { return a.text == b.text; }
    bool operator()(const Lookup& a, const Pooled& b) const noexcept { return a.text == b.text; }
    bool operator()(const Pooled& a, const Lookup& b) const noexcept { return a.text == b.text; }
};

struct Pool {
    Pool() { texts.reserve(4096); }  // a run's element and attribute names, its rules' descriptions
    std::mutex mutex;
    std::unordered_set<Pooled, PooledHash, PooledEqual> texts;  // nodes never move
};

Pool& pool() {
    static Pool* p = new Pool;  // lives to the end of the process
    return *p;
}

const std::string* intern(std::string_view text) {
    Pool& p = pool();
    const Lookup key{text, KeyedHash{}(text)};
    std::lock_guard lock(p.mutex);
    auto it = p.texts.find(key);
    if (it != p.texts.end()) return &it->text;
    return &p.texts.insert(Pooled{std::string(text), key.hash}).first->text;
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
    const Lookup key{text, KeyedHash{}(text)};
    std::lock_guard lock(p.mutex);
    auto it = p.texts.find(key);
    if (it == p.texts.end()) return std::nullopt;
    return InternedString(&it->text);
}

InternedString::InternedString(std::string_view text) : text_(intern(text)) {}

std::int32_t InternedString::hashCode() const {
    std::uint32_t h = 0;
    for (unsigned char c : *text_) h = h * 31u + c;
    return static_cast<std::int32_t>(h);
}

}  // namespace mirt::values
