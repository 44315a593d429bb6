#pragma once

// What the labour-event rules share: the event under test, kind and code membership,
// and the error that invalidates the event's labour-activity block.

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string_view>

#include "rules/framework/BasicValidators.h"

namespace mirt::rules::td {

using model::AddedEvent;
using model::InformationTdType;
using WorkActivityId = std::optional<std::int64_t>;

// The added event of the object; nullptr when it holds none.
inline const AddedEvent* addedEventOf(const framework::ValidationObject& vo) {
    const auto* ref = vo.get<model::Ref<AddedEvent>>();
    return ref ? ref->get() : nullptr;
}

// Kinds are compared as constants; an absent kind is in no set.
template <class Kinds>
bool isKindOf(const Kinds& kinds, const std::optional<InformationTdType>& kind) {
    return kind && std::any_of(kinds.begin(), kinds.end(), [&](InformationTdType k) { return k == *kind; });
}

// Codes are compared as exact texts.
template <class Codes>
bool isCodeOf(const Codes& codes, std::string_view code) {
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

// One error on the event for the person, invalidating the block (cause TD, the block id as object id).
inline framework::ValidationResults eventError(const framework::ValidationObject& vo,
                                               const framework::ValidationInfo& info, const framework::Person& person,
                                               const WorkActivityId& workActivityId) {
    return framework::UtilsValidator::getValidationResultWithPersonExSection(
        vo, info, std::nullopt, person, framework::SectionInvalidCause::TD, workActivityId);
}

}  // namespace mirt::rules::td
