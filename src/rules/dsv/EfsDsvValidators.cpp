/*
 * Checks payment blocks, their registry persons and their payment orders, each validator reading
 * its subject from the validation object it was built with. Shared helpers unwrap the block,
 * compare totals with sums and test date bounds, so paired rules differ just in the fields they
 * pass. An empty result means there was nothing to judge, which is distinct from the explicit
 * correct result.
 */
#include "rules/dsv/EfsDsvValidators.h"

#include <unordered_set>

#include "model/SzvEfsModel.h"
#include "rules/framework/UtilsValidator.h"
#include "values/KeyedHash.h"

namespace mirt::rules::dsv {

using model::Ref;
using values::Decimal;

namespace {

template <class T>
const T* blockOf(const framework::ValidationObject& vo) {
    // The object must hold exactly a Ref of the requested type; a different type or an empty
    // reference gives null, which callers turn into an empty result.
    const auto* r = vo.get<Ref<T>>();
    return r ? r->get() : nullptr;
}

// The registry persons of a block; none when the block has no registry.
const std::vector<Ref<model::ZlDsv>>* personsOf(const model::DsvEfs& block) {
    // Null means no registry or no person list; an existing but empty list is returned as such, so
    // callers test for both.
    if (!block.registryDsv || !block.registryDsv->zlDsvList) return nullptr;
    return &*block.registryDsv->zlDsvList;
}

framework::ValidationResults finding(const framework::ValidationObject& vo, const framework::ValidationInfo& info) {
    return framework::UtilsValidator::getValidationResults(vo, info, std::nullopt);
}

// A block total against the exact sum of one amount of its persons; a person without that
// amount makes the sum zero.
framework::ValidationResults totalEqualsSum(const framework::ValidationObject& vo,
                                            const framework::ValidationInfo& info,
                                            std::optional<Decimal> model::DsvEfs::*total,
                                            std::optional<Decimal> model::ZlDsv::*amount) {
    const auto* block = blockOf<model::DsvEfs>(vo);
    if (!block) return {};
    const auto* persons = personsOf(*block);
    // A missing total is not a mismatch: the rule then gives no result.
    if (!persons || persons->empty() || !(block->*total)) return {};
    Decimal sum;
    for (const auto& p : *persons) {
        // Amounts 100, absent, 50 give a sum of 0, not 150. The break keeps later amounts from
        // being added to the reset sum, so a total of 150 is then a finding.
        if (!p || !((*p).*amount)) {
            sum = Decimal{};
            break;
        }
        sum = sum + *((*p).*amount);
    }
    if (sum.compareTo(*(block->*total)) != 0) return finding(vo, info);
    return framework::UtilsValidator::getCorrectValidationResult(info);
}

// Absent, zero and negative amounts are alike not positive.
bool positive(const std::optional<Decimal>& amount) { return amount && amount->signum() > 0; }

framework::ValidationResults dateWithinBounds(const framework::ValidationObject& vo,
                                              const framework::ValidationInfo& info, LocalDate limit,
                                              const std::optional<LocalDate>& fillingDate) {
    const auto* date = vo.get<LocalDate>();
    if (!date) return {};
    // Both bounds are inclusive, and without a filling date there is no upper one. With a limit of
    // 2023-01-01 and filling on 2024-03-10, 2022-12-31 and 2024-03-11 are findings while the two
    // bounds themselves pass.
    if (*date < limit || (fillingDate && *date > *fillingDate)) return finding(vo, info);
    return framework::UtilsValidator::getCorrectValidationResult(info);
}

// "ddMMyyyy"
std::string dayMonthYear(const LocalDate& d) {
    const std::string iso = values::toIsoString(d);  // yyyy-MM-dd
    // 2024-03-05 becomes "05", "03" and "2024", joined as "05032024".
    return iso.substr(8, 2) + iso.substr(5, 2) + iso.substr(0, 4);
}

}  // namespace

framework::ValidationResults Efs_szvDsv_1_1_Validator::validate() {
    const auto* block = blockOf<model::DsvEfs>(validationObject_);
    if (!block) return {};
    const auto* persons = personsOf(*block);
    if (!persons || persons->empty()) return {};
    // Tests presence, not size: an amount of zero counts as stated.
    auto any = [&](std::optional<Decimal> model::ZlDsv::*amount) {
        for (const auto& p : *persons)
            if (p && (*p).*amount) return true;
        return false;
    };
    // The worker total is looked at first, so the employer branch is reached when no worker total
    // is given.
    if (block->totalDsvWorker) {
        if (any(&model::ZlDsv::sumEmployerZl)) return finding(validationObject_, info_);
        return framework::UtilsValidator::getCorrectValidationResult(info_);
    }
    if (block->totalDsvEmployer) {
        if (any(&model::ZlDsv::sumWorkerZl)) return finding(validationObject_, info_);
        return framework::UtilsValidator::getCorrectValidationResult(info_);
    }
    return {};
}

framework::ValidationResults Efs_szvDsv_1_2_Validator::validate() {
    return totalEqualsSum(validationObject_, info_, &model::DsvEfs::totalDsvWorker, &model::ZlDsv::sumWorkerZl);
}

framework::ValidationResults Efs_szvDsv_1_3_Validator::validate() {
    return totalEqualsSum(validationObject_, info_, &model::DsvEfs::totalDsvEmployer, &model::ZlDsv::sumEmployerZl);
}

framework::ValidationResults Efs_szvDsv_1_4_Validator::validate() {
    const auto* block = blockOf<model::DsvEfs>(validationObject_);
    if (!block) return {};
    const auto* persons = personsOf(*block);
    // A registry with a single person is not judged, even if that person has no number.
    if (!persons || persons->size() < 2) return {};
    std::unordered_set<std::string, values::KeyedHash, std::equal_to<>> numbers;
    numbers.reserve(persons->size());
    for (const auto& p : *persons)
        if (p && p->snils) numbers.insert(*p->snils);
    // Persons without a number are not inserted but still count in the list size, so they cause a
    // finding just as a repeat does. Three persons with two distinct numbers and one missing give
    // 2 against 3.
    if (numbers.size() != persons->size()) return finding(validationObject_, info_);
    return framework::UtilsValidator::getCorrectValidationResult(info_);
}

framework::ValidationResults Efs_szvDsv_1_5_Validator::validate() {
    const auto* person = blockOf<model::ZlDsv>(validationObject_);
    if (!person) return {};
    // One positive amount is enough; the other may be absent or zero.
    if (positive(person->sumWorkerZl) || positive(person->sumEmployerZl))
        return framework::UtilsValidator::getCorrectValidationResult(info_);
    return finding(validationObject_, info_);
}

framework::ValidationResults Efs_szvDsv_1_6_Validator::validate() {
    return dateWithinBounds(validationObject_, info_, DATE_LIMIT, fillingDate_);
}

framework::ValidationResults Efs_szvDsv_1_7_Validator::validate() {
    return dateWithinBounds(validationObject_, info_, DATE_LIMIT, fillingDate_);
}

framework::ValidationResults Efs_szvDsv_1_8_Validator::validate() {
    const auto* date = validationObject_.get<LocalDate>();
    if (!date) return {};
    // Equal dates pass, and so does any date when the requisites date is unknown.
    if (requisiteDate_ && *date < *requisiteDate_) return finding(validationObject_, info_);
    return framework::UtilsValidator::getCorrectValidationResult(info_);
}

// One hash set of the order keys: linear in the number of blocks.
framework::ValidationResults Efs_szvDsv_1_9_Validator::validate() {
    const auto* section = blockOf<model::SzvEfs>(validationObject_);
    if (!section || !section->dsvList || section->dsvList->size() < 2) return {};
    std::unordered_set<std::string, values::KeyedHash, std::equal_to<>> keys;
    keys.reserve(section->dsvList->size());
    for (const auto& block : *section->dsvList) {
        // Each level may be missing, so the pointers fall back to null step by step and the key
        // below can still be built.
        const model::PaymentOrder* order = block && block->paymentOrderDsv ? block->paymentOrderDsv.get() : nullptr;
        const model::Requisite* requisite = order && order->requisite ? order->requisite.get() : nullptr;
        // Number "17" executed on 2024-03-05 gives "1705032024". A missing part is written as
        // "null", so two blocks with neither number nor date share the key "nullnull" and count as
        // a repeat.
        std::string key = requisite && requisite->number ? *requisite->number : "null";
        key += order && order->executionDate ? dayMonthYear(*order->executionDate) : "null";
        keys.insert(std::move(key));
    }
    // One key is inserted per block, so a set smaller than the list means at least two blocks had
    // equal keys.
    if (keys.size() < section->dsvList->size()) return finding(validationObject_, info_);
    return framework::UtilsValidator::getCorrectValidationResult(info_);
}

}  // namespace mirt::rules::dsv
