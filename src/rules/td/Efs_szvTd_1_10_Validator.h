#pragma once

#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "model/Efs1PersonData.h"
#include "rules/td/SzvTdRuleSupport.h"
#include "values/KeyedHash.h"

namespace mirt::rules::td {

// "ВС.ЕФС-СЗВ-ТД.1.10": the UUID of an added event does not repeat within the report. Runs after
// all batches over the UUIDs they gathered, each with the line and path of its element.
class Efs_szvTd_1_10_Validator final : public framework::StaticValidator {
public:
    // One occurrence of a UUID, with the person reduced to SNILS, name and id. The UUID object is
    // the one the rule holds, not a copy.
    struct UuidValidationData {
        UuidValidationData(const framework::ValidationObject& uuid, const model::PersonData& person,
                           WorkActivityId workActivityId);
        // The occurrences of one person share one reduced person.
        UuidValidationData(const framework::ValidationObject& uuid, framework::Person personInfo,
                           WorkActivityId workActivityId)
            : uuid(uuid), personInfo(std::move(personInfo)), workActivityId(workActivityId) {}

        static framework::Person reducedPerson(const model::PersonData& person);

        const framework::ValidationObject& uuid;
        framework::Person personInfo;
        WorkActivityId workActivityId;
    };

    // UUID text (an absent text is a key of its own; texts compared exactly) to its occurrences in
    // the order of gathering. The keys keep the order of their first occurrence and view the texts
    // of the rule's data; the occurrences of a key are chained through one list of all of them.
    class UuidIndex {
    public:
        struct Entry {
            std::optional<std::string_view> uuid;
            std::size_t count = 0;
            std::size_t first = 0;
            std::size_t last = 0;
        };
        void reserve(std::size_t occurrences);
        void add(std::optional<std::string_view> uuid, UuidValidationData data);
        const std::vector<Entry>& entries() const { return entries_; }
        // The occurrences of an entry in the order of gathering.
        std::vector<const UuidValidationData*> occurrencesOf(const Entry& entry) const;

    private:
        static constexpr std::size_t kEnd = static_cast<std::size_t>(-1);
        std::unordered_map<std::string_view, std::size_t, values::KeyedHash, std::equal_to<>> entryByText_;
        std::optional<std::size_t> absentEntry_;
        std::vector<Entry> entries_;
        std::vector<UuidValidationData> occurrences_;
        std::vector<std::size_t> next_;  // the next occurrence of the same key, or kEnd
    };

    Efs_szvTd_1_10_Validator(framework::ValidationInfo info, model::PositionPersonDataMap metadataPositionSnilsMap)
        : framework::StaticValidator(std::move(info)), metadataPositionSnilsMap_(std::move(metadataPositionSnilsMap)) {}
    framework::ValidationResults validate() override;

    // Views the rule's data: valid while the rule lives.
    UuidIndex buildUuidIndex() const;
    // One result per occurrence of an entry that occurs twice or more.
    void collectValidationResults(const UuidIndex& index, const UuidIndex::Entry& entry,
                                  framework::ValidationResults& results) const;

private:
    model::PositionPersonDataMap metadataPositionSnilsMap_;
};

}  // namespace mirt::rules::td
