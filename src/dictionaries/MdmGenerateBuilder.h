#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "dictionaries/DictionaryClass.h"
#include "dictionaries/Query.h"

namespace mirt::dictionaries {

// One dictionary cache request. Equality and hash leave orderByFields out.
struct MdmGenerateBuilder {
    struct OrderByFields {
        std::optional<std::string> filed{};  // sic: the field name to order by
        std::optional<bool> asc{};
        std::optional<bool> isSystem{};

        bool operator==(const OrderByFields&) const = default;
        // {"field":"Code", "asc":true, "isSystem":false}
        std::string toString() const;
    };

    std::optional<std::string> key{};
    const dictionaries::DictionaryClass* targetMdmClass = nullptr;
    std::optional<bool> resultIsObject{};
    std::optional<bool> resultIsCollect{};
    std::optional<std::string> targetFieldName{};
    std::optional<std::vector<dictionaries::Query>> query{};
    std::optional<std::vector<OrderByFields>> orderByFields{};

    bool operator==(const MdmGenerateBuilder& other) const;
    std::size_t hash() const;

    // {"fields":[...]} or absent without a query list
    std::optional<std::string> getStringQuery() const;
    std::optional<std::string> getStringOrderByFields() const;
    // "MdmGenerateBuilder{key='...', targetMdmClass=class ..., resultIsObject=..., ...}"
    std::string toString() const;
};

}  // namespace mirt::dictionaries
