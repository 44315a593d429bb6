// The tables the checker fills with text of a file, each fed strings that share one value of
// std::hash, against distinct twins of the same length: the same outcome, at the cost of the twins.

// Designated initialisers leave the other fields of model records empty on purpose.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

#include "model/Efs1MetadataMapper.h"
#include "model/Efs1PersonData.h"
#include "model/HeaderMetaImpl.h"
#include "model/SzvEfsModel.h"
#include "reading/PersonTally.h"
#include "rules/dsv/EfsDsvValidators.h"
#include "rules/framework/RuleTestSupport.h"
#include "rules/header/Efs1_1_5_Validator.h"
#include "rules/td/Efs_szvTd_1_10_Validator.h"
#include "support/IndexedPositions.h"
#include "support/StdHashCollisions.h"
#include "support/TimeBound.h"
#include "values/InternedString.h"
#include "xml/MarkupBounds.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <set>
#include <string>
#include <unordered_set>
#include <vector>

namespace {

using mirt::testing::Alphabet;
using mirt::testing::stdHashOf;
using mirt::testing::stringsOfOneStdHash;

std::size_t libraryHash(std::string_view text) { return std::hash<std::string_view>{}(text); }

// The hash read in the support header is the library's, for every length about the blocks.
TEST(StdHashCollisions, ReadsTheLibrarysHash) {
    std::mt19937_64 random(7);
    for (std::size_t length = 0; length <= 40; ++length)
        for (int i = 0; i < 50; ++i) {
            std::string bytes(length, '\0');
            for (char& c : bytes) c = static_cast<char>(random());
            ASSERT_EQ(stdHashOf(bytes), libraryHash(bytes)) << length << " bytes";
        }
}

// The strings made share the library's hash, are distinct, hold the alphabet's bytes between what
// is given before and after them; their twins are as long and of distinct hashes.
TEST(StdHashCollisions, MakesDistinctStringsOfOneHash) {
    const struct {
        const char* name;
        std::string before, after;
        Alphabet alphabet;
    } shapes[] = {
        {"nothing around, every byte", "", "", Alphabet::range(0, 255)},
        {"a prefix of ASCII letters and digits and bytes past ASCII", "xmlns:p", "",
         Alphabet("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789" +
                  Alphabet::range(0x80, 0xFF).bytes())},
        {"a number before a date", "", "16102025", Alphabet::range(' ', '~')},
        {"printable text around a block's end", "urn:namespace/", "#tail", Alphabet::range(' ', '~', "\"&<")},
    };
    for (const auto& shape : shapes) {
        SCOPED_TRACE(shape.name);
        const auto made = stringsOfOneStdHash(200, shape.before, shape.alphabet, shape.after);
        ASSERT_EQ(made.sharing.size(), 200u);
        ASSERT_EQ(made.twins.size(), 200u);
        const std::size_t length = made.sharing.front().size();
        std::unordered_set<std::size_t> twinHashes;
        for (std::size_t i = 0; i < made.sharing.size(); ++i)
            for (const std::string& s : {made.sharing[i], made.twins[i]}) {
                ASSERT_EQ(s.size(), length);
                ASSERT_EQ(s.substr(0, shape.before.size()), shape.before);
                ASSERT_EQ(s.substr(length - shape.after.size()), shape.after);
                for (std::size_t at = shape.before.size(); at < length - shape.after.size(); ++at)
                    ASSERT_TRUE(shape.alphabet.has(s[at])) << "byte " << at << " of " << s;
                EXPECT_EQ(libraryHash(made.sharing[i]), libraryHash(made.sharing[0]));
                twinHashes.insert(libraryHash(made.twins[i]));
            }
        EXPECT_EQ(std::set<std::string>(made.sharing.begin(), made.sharing.end()).size(), 200u);
        EXPECT_EQ(twinHashes.size(), 200u);
    }
}

using Strings = std::vector<std::string>;

// Bytes a namespace name may be spelt with between double quotes, the UTF-8 gate aside (the look of
// the bounds reads bytes as they come).
const Alphabet kQuotedBytes = Alphabet::range(' ', 255, "\"&<");
// Bytes of a prefix, the colon aside.
const Alphabet kPrefixBytes = [] {
    std::string bytes = "-._0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    for (int b = 0x80; b <= 0xFF; ++b) bytes += static_cast<char>(b);
    return Alphabet(bytes);
}();
// Text as the reading and the rules keep it, whose tables care nothing for its alphabet. A valid
// report's SNILS are digits and its events' identifiers hexadecimal: too few bytes for a computed
// block, they share a bucket found by search, not a hash, and a time cannot tell that from chance.
const Alphabet kText = Alphabet::range(' ', 255);

// `count` elements side by side, each declaring a namespace in `declaration(string)`.
std::string declaringEach(const Strings& strings, const std::function<std::string(const std::string&)>& declaration) {
    std::string document = "<a>";
    for (const std::string& s : strings) document += "<b " + declaration(s) + "/>";
    return document + "</a>";
}

std::string boundsRefusal(const std::string& document) {
    return mirt::xml::tagBoundsRefusal(document).value_or("no refusal");
}

// Persons of one position each, of the numbers given.
mirt::model::PositionPersonDataMap personsOf(const Strings& numbers) {
    mirt::model::PositionPersonDataMap persons;
    std::int32_t position = 0;
    for (const std::string& number : numbers) {
        auto person = std::make_shared<mirt::model::Efs1PersonData>();
        person->snils = number;
        persons[++position] = std::move(person);
    }
    return persons;
}

// The view of the section of persons of a report of that section alone.
struct SectionView {
    SectionView() {
        std::int64_t id = 0;
        for (const char* name : {"efs1", "szv"}) {
            mirt::report::XmlElementMetadataDto r;
            r.aggregateId = 1;
            r.documentType = 11;
            r.idInDocument = ++id;
            if (id > 1) r.parentId = id - 1;
            r.aggregateAttributeName = mirt::values::InternedString(name);
            r.aggregatePosition = 1;
            r.xmlLine = id;
            r.xmlName = mirt::values::InternedString(name);
            r.pathStep = mirt::values::InternedString(std::string("/") + name);
            records.push_back(std::move(r));
        }
        positions.emplace(records);
    }
    mirt::model::SzvEfsMetaImpl view() const {
        return mirt::model::Efs1MetaImpl::create(positions->of(1), &mapper)->szv();
    }

    std::vector<mirt::report::XmlElementMetadataDto> records;
    std::optional<mirt::testing::IndexedPositions> positions;
    mirt::model::Efs1MetadataMapper mapper;
};

// Each table the checker fills with text of a file files strings of one std::hash as it files
// their distinct twins: in ten times their time and five seconds at most (with std::hash put back in
// any of them, its row takes from 15 to 35 seconds), with the twins' outcome. Each row's strings end
// in a repeat of the first, which is found as one.
TEST(FileTextTables, StringsSharingStdHashCostWhatDistinctOnesCost) {
    const struct {
        const char* name;
        std::size_t count;
        std::string before;
        const Alphabet& alphabet;
        std::string after;
        std::function<std::string(const Strings&)> fill;  // the outcome
        std::string outcome;
    } rows[] = {
        {"namespace names of the bounds of markup", 100000, "urn:", kQuotedBytes, "",
         [](const Strings& strings) {
             return boundsRefusal(declaringEach(strings, [](const std::string& s) { return "xmlns:q=\"" + s + "\""; }));
         },
         "no refusal"},
        {"prefixes of the bounds of markup", 80000, "xmlns:p", kPrefixBytes, "",
         [](const Strings& strings) {
             return boundsRefusal(declaringEach(strings, [](const std::string& s) { return s + "=\"urn:a\""; }));
         },
         "no refusal"},
        {"the pool of interned texts", 80000, "", kText, "",
         [](const Strings& strings) {
             std::unordered_set<const void*> texts;
             for (const std::string& s : strings) texts.insert(mirt::values::InternedString(s).view().data());
             return "texts: " + std::to_string(texts.size());
         },
         "texts: 80000"},
        {"SNILS of the persons, counted in reading", 80000, "", kText, "",
         [](const Strings& strings) {
             mirt::reading::PersonTally tally({});
             for (const std::string& s : strings) tally.addSnils(s);
             return "distinct: " + std::to_string(tally.uniquePersonCount());
         },
         "distinct: 80000"},
        {"SNILS of the persons, ВС.ЕФС-1.1.5", 80000, "", kText, "",
         [](const Strings& strings) {
             const SectionView section;
             const mirt::rules::header::Efs1_1_5_Validator rule(rule_test::info(), personsOf(strings), section.view(),
                                                                nullptr);
             return "repeated: " + std::to_string(rule.findDuplicateSnils().size());
         },
         "repeated: 2"},
        {"SNILS of a registry, ВС.ЕФС-ДСВ.1.4", 80000, "", kText, "",
         [](const Strings& strings) {
             mirt::model::RegistryDsv registry;
             registry.zlDsvList.emplace();
             for (const std::string& s : strings)
                 registry.zlDsvList->push_back(mirt::model::make<mirt::model::ZlDsv>(mirt::model::ZlDsv{.snils = s}));
             const auto block = mirt::model::make<mirt::model::DsvEfs>(
                 mirt::model::DsvEfs{.registryDsv = mirt::model::make<mirt::model::RegistryDsv>(std::move(registry))});
             mirt::rules::dsv::Efs_szvDsv_1_4_Validator rule(rule_test::info(), rule_test::vo(block));
             return "findings: " + std::to_string(rule_test::errorCount(rule.validate()));
         },
         "findings: 1"},
        // the key is the number and the execution date, "ddMMyyyy"
        {"payment orders by number and date, ВС.ЕФС-ДСВ.1.9", 80000, "", kText, "16102025",
         [](const Strings& keys) {
             mirt::model::SzvEfs section;
             section.dsvList.emplace();
             for (const std::string& key : keys) {
                 const std::string number = key.substr(0, key.size() - 8);
                 section.dsvList->push_back(mirt::model::make<mirt::model::DsvEfs>(mirt::model::DsvEfs{
                     .paymentOrderDsv = mirt::model::make<mirt::model::PaymentOrder>(mirt::model::PaymentOrder{
                         .requisite =
                             mirt::model::make<mirt::model::Requisite>(mirt::model::Requisite{.number = number}),
                         .executionDate = mirt::values::makeDate(2025, 10, 16)})}));
             }
             mirt::rules::dsv::Efs_szvDsv_1_9_Validator rule(
                 rule_test::info(), rule_test::vo(mirt::model::make<mirt::model::SzvEfs>(std::move(section))));
             return "findings: " + std::to_string(rule_test::errorCount(rule.validate()));
         },
         "findings: 1"},
        {"identifiers of the labour events, ВС.ЕФС-СЗВ-ТД.1.10", 80000, "", kText, "",
         [](const Strings& identifiers) {
             auto person = std::make_shared<mirt::model::Efs1PersonData>();
             person->snils = "11223344595";
             std::int64_t line = 0;
             for (const std::string& id : identifiers)
                 person->addedEventMapVO[700].push_back(rule_test::vo(id, ++line, true));
             const mirt::rules::td::Efs_szvTd_1_10_Validator rule(rule_test::info(), {{1, person}});
             return "identifiers: " + std::to_string(rule.buildUuidIndex().entries().size());
         },
         "identifiers: 80000"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        auto made = stringsOfOneStdHash(row.count, row.before, row.alphabet, row.after);
        for (Strings* strings : {&made.twins, &made.sharing}) strings->push_back(strings->front());
        std::string outcome, twinOutcome;
        const double twin = mirt::testing::secondsOf([&] { twinOutcome = row.fill(made.twins); });
        EXPECT_LT(mirt::testing::secondsOf([&] { outcome = row.fill(made.sharing); }),
                  mirt::testing::linearBound(twin));
        EXPECT_EQ(twinOutcome, row.outcome);
        EXPECT_EQ(outcome, twinOutcome);
    }
}

}  // namespace
