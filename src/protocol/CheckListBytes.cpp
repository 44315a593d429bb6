/*
 * Remembers the written bytes of check lists so that an equal list at the same depth is copied
 * instead of written again. A writer calls use first, and passes its bytes to keep when use asks
 * for that. The digest decides only when a list is worth keeping; copying rests on full equality,
 * so two lists with one digest can at worst cause an early keep. One mutex guards the lists of
 * both forms.
 */
#include "protocol/CheckListBytes.h"

#include "values/DamageDigest.h"

#include <algorithm>
#include <bit>

namespace mirt::protocol {

namespace {

// Lists kept whole, and lists noted, of each form: a folder of several formats, of several
// catalogue answers, alternates between a few.
constexpr std::size_t kKept = 4;
constexpr std::size_t kNoted = 8;

class Digest {
public:
    // The state is rotated before each value goes in, so the order of the values counts and not
    // just their set.
    void add(std::uint64_t value) { state_ = (std::rotl(state_, 27) ^ value) * 0x9E3779B97F4A7C15ull; }
    void add(const std::optional<std::string>& text) {
        // Absent gives 0, empty gives 1 and "abc" gives 4, followed by the digest of the text
        // itself.
        add(text ? text->size() + 1 : 0);  // an absent text is not an empty one
        if (text) add(values::damageDigest(*text));
    }
    std::uint64_t value() const { return state_; }

private:
    std::uint64_t state_ = 0x452821E638D01377ull;
};

// The counts go in along with the texts, so the same checks split differently between blocks feed
// different values. Error lists are not digested; passes is the test for them.
template <class Form>
std::uint64_t digestOf(const records::ResultXmlT<Form>& result) {
    Digest d;
    d.add(result.blockValidationXmlList ? result.blockValidationXmlList->size() + 1 : 0);
    if (result.blockValidationXmlList) {
        for (const auto& block : *result.blockValidationXmlList) {
            d.add(block.name);
            d.add(block.validationResultXmlList ? block.validationResultXmlList->size() + 1 : 0);
            if (!block.validationResultXmlList) continue;
            for (const auto& check : *block.validationResultXmlList) {
                d.add(check.validationCode);
                d.add(check.description);
                d.add(check.resultCode);
            }
        }
    }
    return d.value();
}

}  // namespace

// The specializations have to stand before the explicit instantiations at the end, which call for
// them.
template <>
CheckListBytes::Lists<records::UppForm>& CheckListBytes::lists<records::UppForm>() {
    return upp_;
}
template <>
CheckListBytes::Lists<records::UppAf2Form>& CheckListBytes::lists<records::UppAf2Form>() {
    return uppAf2_;
}

// Tests presence, not size: an error list that is there but empty still fails. Absent block or
// check lists pass.
template <class Form>
bool CheckListBytes::passes(const records::ResultXmlT<Form>& result) {
    if (!result.blockValidationXmlList) return true;
    for (const auto& block : *result.blockValidationXmlList) {
        if (!block.validationResultXmlList) continue;
        for (const auto& check : *block.validationResultXmlList)
            if (check.validationErrorXmlList) return false;
    }
    return true;
}

template <class Form>
CheckListBytes::Use CheckListBytes::use(std::size_t depth, const records::ResultXmlT<Form>& result) {
    {
        const std::lock_guard guard(lock_);
        for (const auto& kept : lists<Form>().kept)
            if (kept.depth == depth && kept.result == result) return {.bytes = kept.bytes};
    }
    // Computed between the two locks because it walks the whole list. Another thread may keep the
    // same list meanwhile, which costs at most a second equal copy in kept.
    const std::uint64_t digest = digestOf(result);
    const std::lock_guard guard(lock_);
    auto& noted = lists<Form>().noted;
    const auto seen = std::find_if(noted.begin(), noted.end(),
                                   [&](const Noted& n) { return n.depth == depth && n.digest == digest; });
    if (seen != noted.end()) {
        // Removing the note means one sighting is asked to keep; a further one that comes before
        // the bytes are kept is noted afresh.
        noted.erase(seen);
        return {.keep = true};
    }
    noted.push_back({depth, digest});
    // The ninth note pushes out the first, so a list that returns after eight other new ones
    // counts as unseen.
    if (noted.size() > kNoted) noted.pop_front();
    return {};
}

template <class Form>
void CheckListBytes::keep(std::size_t depth, const records::ResultXmlT<Form>& result, std::string bytes) {
    // The deep copy is made before the lock, so other writers do not wait for it.
    auto copy = result;
    auto written = std::make_shared<const std::string>(std::move(bytes));
    const std::lock_guard guard(lock_);
    auto& kept = lists<Form>().kept;
    kept.push_back({depth, std::move(copy), std::move(written)});
    if (kept.size() > kKept) kept.pop_front();
}

// The template bodies are visible only here, so a new form needs its instantiations here and its
// own lists specialization.
template CheckListBytes::Use CheckListBytes::use(std::size_t, const records::ResultXmlT<records::UppForm>&);
template CheckListBytes::Use CheckListBytes::use(std::size_t, const records::ResultXmlT<records::UppAf2Form>&);
template void CheckListBytes::keep(std::size_t, const records::ResultXmlT<records::UppForm>&, std::string);
template void CheckListBytes::keep(std::size_t, const records::ResultXmlT<records::UppAf2Form>&, std::string);
template bool CheckListBytes::passes(const records::ResultXmlT<records::UppForm>&);
template bool CheckListBytes::passes(const records::ResultXmlT<records::UppAf2Form>&);

}  // namespace mirt::protocol
