/*
 * Finds the persons who share an insurance number and turns each of them into an error. validate()
 * first lets findDuplicateSnils() pick them from the position map, then hands them to
 * processErrorList(), which builds the results one person at a time. Neither step changes the map.
 */
#include "rules/header/Efs1_1_5_Validator.h"

#include <string_view>
#include <unordered_map>

#include "log/Logger.h"
#include "values/KeyedHash.h"
#include "rules/framework/UtilsValidator.h"

namespace mirt::rules::header {

namespace {

const log::Logger kLog{"mirt.validation.core.validators.validator.efs.efs1.Efs1_1_5_Validator"};

}  // namespace

// Two passes over the map, counting by hash: linear in the number of persons. The counts view
// the numbers in the map.
std::vector<Efs1_1_5_Validator::Duplicate> Efs1_1_5_Validator::findDuplicateSnils() const {
    std::unordered_map<std::string_view, std::size_t, values::KeyedHash, std::equal_to<>> counts;
    std::size_t withoutNumber = 0;
    // The number of persons is the upper limit of distinct numbers, so the table need not rehash
    // while counting.
    counts.reserve(validationMap_.size());
    for (const auto& [position, data] : validationMap_) {
        if (!data) continue;
        if (data->snils)
            ++counts[*data->snils];
        else
            ++withoutNumber;
    }
    std::vector<Duplicate> duplicates;
    for (const auto& [position, data] : validationMap_) {
        if (!data) continue;
        // The first pass has entered every number, so this lookup adds nothing. For the numbers A,
        // none, A, none, B the counts are 2, 2, 2, 2, 1, and all but B are reported.
        const std::size_t n = data->snils ? counts[*data->snils] : withoutNumber;
        if (n >= 2) duplicates.emplace_back(position, data);
    }
    return duplicates;
}

framework::ValidationResults Efs1_1_5_Validator::validate() {
    kLog.info("start Efs1_1_5_Validator");
    const auto duplicates = findDuplicateSnils();
    kLog.info("end find duplicate Efs1_1_5_Validator");
    if (duplicates.empty()) return {};
    auto results = processErrorList(duplicates);
    kLog.info("end Efs1_1_5_Validator");
    return results;
}

// The errors in the order of the duplicates, told in batches of kBatchSize persons on this thread;
// the protocol does not depend on the number of validation threads.
framework::ValidationResults Efs1_1_5_Validator::processErrorList(const std::vector<Duplicate>& duplicates) const {
    framework::ValidationResults results;
    results.reserve(duplicates.size());
    // The last batch may be short: 1200 duplicates run as 0 to 499, 500 to 999 and 1000 to 1199.
    for (std::size_t from = 0; from < duplicates.size(); from += kBatchSize) {
        const std::size_t to = std::min(duplicates.size(), from + kBatchSize);
        kLog.info("Запрос начали");
        kLog.info("Запрос завершили");
        for (std::size_t i = from; i < to; ++i) {
            const auto& [position, data] = duplicates[i];
            // The position, which is the map key, selects the metadata that ties the error to this
            // person's place in the report.
            auto view = std::make_shared<model::ZlEfsMetaImpl>(szvEfsMeta_.zl(position));
            // The gathered data is not a PersonInfoEfs, so a new one is filled with just the id,
            // number and name.
            auto person = std::make_shared<model::PersonInfoEfs>();
            person->personId = data->personId;
            person->snils = data->snils;
            person->fio = data->fio;
            // The object carries no value, only the metadata view.
            const framework::ValidationObject object{std::any{}, view, false};
            auto one = framework::UtilsValidator::getValidationResultWithPersonExSection(
                object, info_, std::nullopt, person, framework::SectionInvalidCause::ZL);
            results.insert(results.end(), one.begin(), one.end());
        }
        kLog.info("Запрос закончили");
    }
    return results;
}

}  // namespace mirt::rules::header
