#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "validation/core/document/batch/Efs1PersonData.h"
#include "validation/core/validators/validator/efs/szvtd/SzvTdRuleSupport.h"

namespace validation::core::validators::validator::efs::szvtd {

// "ВС.ЕФС-СЗВ-ТД.1.10": the UUID of an added event does not repeat within the report. Runs after
// all batches over the UUIDs they gathered, each with the line and path of its element.
class Efs_szvTd_1_10_Validator final : public StaticValidator {
public:
    // One occurrence of a UUID, with the person reduced to SNILS, name and id.
    struct UuidValidationData {
        UuidValidationData(ValidationObject uuid, const document::batch::PersonData& person,
                           WorkActivityId workActivityId);
        // The occurrences of one person share one reduced person.
        UuidValidationData(ValidationObject uuid, Person personInfo, WorkActivityId workActivityId)
            : uuid(std::move(uuid)), personInfo(std::move(personInfo)), workActivityId(workActivityId) {}

        static Person reducedPerson(const document::batch::PersonData& person);

        ValidationObject uuid;
        Person personInfo;
        WorkActivityId workActivityId;
    };

    // UUID text (an absent text is a key of its own, compared exactly) to its occurrences in the
    // order of gathering; the keys keep the order of their first occurrence.
    class UuidIndex {
    public:
        struct Entry {
            std::optional<std::string> uuid;
            std::vector<UuidValidationData> occurrences;
        };
        void add(const std::optional<std::string>& uuid, UuidValidationData data);
        const std::vector<Entry>& entries() const { return entries_; }
        void reserve(std::size_t n);

    private:
        std::unordered_map<std::string, std::size_t> slotByText_;
        std::optional<std::size_t> absentSlot_;
        std::vector<Entry> entries_;
    };

    Efs_szvTd_1_10_Validator(std::string id, ValidationInfo info,
                             document::batch::PositionPersonDataMap metadataPositionSnilsMap)
        : StaticValidator(std::move(id), std::move(info)),
          metadataPositionSnilsMap_(std::move(metadataPositionSnilsMap)) {}
    ValidationResults validate() override;
    std::string_view className() const override { return "Efs_szvTd_1_10_Validator"; }

    UuidIndex buildUuidIndex() const;
    // One result per occurrence of an entry that occurs twice or more.
    void collectValidationResults(const UuidIndex::Entry& entry, ValidationResults& results) const;

private:
    document::batch::PositionPersonDataMap metadataPositionSnilsMap_;
};

}  // namespace validation::core::validators::validator::efs::szvtd
