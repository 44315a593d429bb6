#include "validation/core/validators/validator/efs/szvtd/Efs_szvTd_1_10_Validator.h"

namespace validation::core::validators::validator::efs::szvtd {

using Data = Efs_szvTd_1_10_Validator::UuidValidationData;

Person Data::reducedPerson(const document::batch::PersonData& person) {
    auto view = std::make_shared<model::PersonInfoEfs>();
    view->personId = person.personId;
    view->snils = person.snils;
    view->fio = person.fio;
    return view;
}

Data::UuidValidationData(ValidationObject uuid, const document::batch::PersonData& person,
                         WorkActivityId workActivityId)
    : UuidValidationData(std::move(uuid), reducedPerson(person), workActivityId) {}

void Efs_szvTd_1_10_Validator::UuidIndex::reserve(std::size_t n) {
    slotByText_.reserve(n);
    entries_.reserve(n);
}

void Efs_szvTd_1_10_Validator::UuidIndex::add(const std::optional<std::string>& uuid, UuidValidationData data) {
    std::size_t slot = entries_.size();
    if (uuid) {
        const auto [at, fresh] = slotByText_.try_emplace(*uuid, slot);
        if (!fresh) slot = at->second;
    } else if (absentSlot_) {
        slot = *absentSlot_;
    } else {
        absentSlot_ = slot;
    }
    if (slot == entries_.size()) entries_.push_back(Entry{uuid, {}});
    entries_[slot].occurrences.push_back(std::move(data));
}

Efs_szvTd_1_10_Validator::UuidIndex Efs_szvTd_1_10_Validator::buildUuidIndex() const {
    UuidIndex index;
    std::size_t events = 0;
    for (const auto& [position, person] : metadataPositionSnilsMap_)
        if (person)
            for (const auto& [blockId, uuids] : person->addedEventMapVO) events += uuids.size();
    index.reserve(events);
    for (const auto& [position, person] : metadataPositionSnilsMap_) {
        if (!person || person->addedEventMapVO.empty()) continue;
        const Person personInfo = UuidValidationData::reducedPerson(*person);
        for (const auto& [blockId, uuids] : person->addedEventMapVO)
            for (const ValidationObject& uuid : uuids) {
                const auto* text = uuid.get<std::string>();
                index.add(text ? std::optional<std::string>(*text) : std::nullopt,
                          UuidValidationData(uuid, personInfo, blockId));
            }
    }
    return index;
}

void Efs_szvTd_1_10_Validator::collectValidationResults(const UuidIndex::Entry& entry,
                                                        ValidationResults& results) const {
    if (entry.occurrences.size() < 2) return;
    const std::string message = "UUID = " + entry.uuid.value_or("null") + " не уникальный";
    for (const UuidValidationData& occurrence : entry.occurrences) {
        auto one = UtilsValidator::getValidationResultWithPersonExSection(
            occurrence.uuid, info_, message, occurrence.personInfo, SectionInvalidCause::TD, occurrence.workActivityId);
        results.insert(results.end(), one.begin(), one.end());
    }
}

ValidationResults Efs_szvTd_1_10_Validator::validate() {
    const UuidIndex index = buildUuidIndex();
    ValidationResults results;
    for (const auto& entry : index.entries()) collectValidationResults(entry, results);
    return results;
}

}  // namespace validation::core::validators::validator::efs::szvtd
