#pragma once

#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/ModelTypes.h"
#include "model/ValidationObject.h"

namespace mirt::model {

using ValuesById = std::map<std::int64_t, std::vector<ValidationObject>>;

// What the batch step keeps of one person for the rules over all persons.
struct PersonData {
    std::optional<std::string> snils;
    std::optional<std::int64_t> personId;
    Ref<Fio> fio;  // the person model's own name object
};

struct Efs1PersonData : PersonData {
    ValuesById periodCalendarUnder12;
    ValuesById addedEventMapVO;
    ValuesById szpgosMapVO;
};

// Person data by the person's position in the report. Reads like the std::map it holds; copies
// share that map, so the rules over all persons that each keep the report's map do not copy
// one node per person. A change to a shared map first makes it a map of its own.
class PositionPersonDataMap {
public:
    using Map = std::map<std::int32_t, std::shared_ptr<const Efs1PersonData>>;
    using key_type = Map::key_type;
    using mapped_type = Map::mapped_type;
    using value_type = Map::value_type;
    using size_type = Map::size_type;
    using const_iterator = Map::const_iterator;
    using iterator = const_iterator;

    PositionPersonDataMap() = default;
    PositionPersonDataMap(std::initializer_list<value_type> entries) : map_(std::make_shared<Map>(entries)) {}

    const_iterator begin() const { return map().begin(); }
    const_iterator end() const { return map().end(); }
    const_iterator cbegin() const { return begin(); }
    const_iterator cend() const { return end(); }
    const_iterator find(key_type key) const { return map().find(key); }
    size_type count(key_type key) const { return map().count(key); }
    bool contains(key_type key) const { return map().contains(key); }
    const mapped_type& at(key_type key) const { return map().at(key); }
    size_type size() const { return map().size(); }
    bool empty() const { return map().empty(); }

    mapped_type& operator[](key_type key) { return own()[key]; }
    template <class... Args>
    std::pair<const_iterator, bool> emplace(Args&&... args) {
        return own().emplace(std::forward<Args>(args)...);
    }
    std::pair<const_iterator, bool> insert_or_assign(key_type key, mapped_type value) {
        return own().insert_or_assign(key, std::move(value));
    }
    // Appends or replaces; a key past the last one takes no search.
    void put(key_type key, mapped_type value) {
        auto& m = own();
        const auto hint = m.empty() || std::prev(m.end())->first < key ? m.end() : m.lower_bound(key);
        m.insert_or_assign(hint, key, std::move(value));
    }
    size_type erase(key_type key) { return own().erase(key); }
    void clear() { map_.reset(); }

    friend bool operator==(const PositionPersonDataMap& a, const PositionPersonDataMap& b) {
        return a.map() == b.map();
    }

private:
    const Map& map() const {
        static const Map none;
        return map_ ? *map_ : none;
    }
    Map& own() {
        if (!map_)
            map_ = std::make_shared<Map>();
        else if (map_.use_count() > 1)
            map_ = std::make_shared<Map>(*map_);
        return *map_;
    }

    std::shared_ptr<Map> map_;
};

}  // namespace mirt::model
