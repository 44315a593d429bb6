#include "rules/td/Efs_szvTd_1_10_Validator.h"

namespace mirt::rules::td {

using Data = Efs_szvTd_1_10_Validator::UuidValidationData;
using Index = Efs_szvTd_1_10_Validator::UuidIndex;

framework::Person Data::reducedPerson(const model::PersonData& person) {
    auto view = std::make_shared<model::PersonInfoEfs>();
    view->personId = person.personId;
    view->snils = person.snils;
    view->fio = person.fio;
    return view;
}

Data::UuidValidationData(const framework::ValidationObject& uuid, const model::PersonData& person,
                         WorkActivityId workActivityId)
    : UuidValidationData(uuid, reducedPerson(person), workActivityId) {}

void Index::reserve(std::size_t occurrences) {
    entryByText_.reserve(occurrences);
    entries_.reserve(occurrences);
    occurrences_.reserve(occurrences);
    next_.reserve(occurrences);
}

void Index::add(std::optional<std::string_view> uuid, UuidValidationData data) {
    std::size_t entry = entries_.size();
    if (uuid) {
        const auto [at, fresh] = entryByText_.try_emplace(*uuid, entry);
        if (!fresh) entry = at->second;
    } else if (absentEntry_) {
        entry = *absentEntry_;
    } else {
        absentEntry_ = entry;
    }
    const std::size_t occurrence = occurrences_.size();
    occurrences_.push_back(std::move(data));
    next_.push_back(kEnd);
    if (entry == entries_.size()) {
        entries_.push_back(Entry{uuid, 1, occurrence, occurrence});
        return;
    }
    Entry& e = entries_[entry];
    next_[e.last] = occurrence;
    e.last = occurrence;
    ++e.count;
}

std::vector<const Data*> Index::occurrencesOf(const Entry& entry) const {
    std::vector<const Data*> out;
    out.reserve(entry.count);
    for (std::size_t i = entry.first; i != kEnd; i = next_[i]) out.push_back(&occurrences_[i]);
    return out;
}

Index Efs_szvTd_1_10_Validator::buildUuidIndex() const {
    UuidIndex index;
    std::size_t events = 0;
    for (const auto& [position, person] : metadataPositionSnilsMap_)
        if (person)
            for (const auto& [blockId, uuids] : person->addedEventMapVO) events += uuids.size();
    index.reserve(events);
    for (const auto& [position, person] : metadataPositionSnilsMap_) {
        if (!person || person->addedEventMapVO.empty()) continue;
        const framework::Person personInfo = UuidValidationData::reducedPerson(*person);
        for (const auto& [blockId, uuids] : person->addedEventMapVO)
            for (const framework::ValidationObject& uuid : uuids) {
                const auto* text = uuid.get<std::string>();
                index.add(text ? std::optional<std::string_view>(*text) : std::nullopt,
                          UuidValidationData(uuid, personInfo, blockId));
            }
    }
    return index;
}

void Efs_szvTd_1_10_Validator::collectValidationResults(const UuidIndex& index, const UuidIndex::Entry& entry,
                                                        framework::ValidationResults& results) const {
    if (entry.count < 2) return;
    const std::string message =
        "UUID = " + (entry.uuid ? std::string(*entry.uuid) : std::string("null")) + " не уникальный";
    for (const UuidValidationData* occurrence : index.occurrencesOf(entry)) {
        auto one = framework::UtilsValidator::getValidationResultWithPersonExSection(
            occurrence->uuid, info_, message, occurrence->personInfo, framework::SectionInvalidCause::TD,
            occurrence->workActivityId);
        results.insert(results.end(), one.begin(), one.end());
    }
}

framework::ValidationResults Efs_szvTd_1_10_Validator::validate() {
    const UuidIndex index = buildUuidIndex();
    framework::ValidationResults results;
    for (const auto& entry : index.entries()) collectValidationResults(index, entry, results);
    return results;
}

}  // namespace mirt::rules::td
