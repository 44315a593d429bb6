// The check lists of protocols whose checks found nothing, written once and copied: every protocol
// gets the bytes it would be written as without the copies, whatever lists, forms, depths and
// checks with errors come in turn; a list is copied from its third protocol on.
#include "protocol/CheckListBytes.h"
#include "protocol/XmlBindingConfiguration.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

namespace records = mirt::protocol::records;

// Builds three blocks of four checks and a last block with nothing in it. The variant goes into
// the block names, so two variants are different lists, while equal arguments give equal lists in
// separate objects. The names and descriptions hold &, <, > and quotes, which XML has to escape,
// so a copy must carry the escaped text.
template <class Form>
records::ResultXmlT<Form> checkList(const std::string& variant, bool withErrors = false) {
    records::ResultXmlT<Form> result;
    auto& blocks = result.blockValidationXmlList.emplace();
    for (int b = 0; b < 3; ++b) {
        records::BlockValidationXmlT<Form> block{.name = "Блок & " + std::to_string(b) + variant};
        auto& checks = block.validationResultXmlList.emplace();
        for (int c = 0; c < 4; ++c)
            checks.push_back({.validationCode = "ВС.ЕФС-1." + std::to_string(b) + "." + std::to_string(c),
                              .description = "Описание <" + std::to_string(c) + "> \"в кавычках\"",
                              .resultCode = "0"});
        blocks.push_back(std::move(block));
    }
    // Neither a name nor checks, so that absent values are compared and written too.
    blocks.push_back({.name = std::nullopt, .validationResultXmlList = std::nullopt});
    // One error under the third check of the second block, ВС.ЕФС-1.1.2: a single one, deep in the
    // list, has to be noticed.
    if (withErrors) (*blocks[1].validationResultXmlList)[2].validationErrorXmlList.emplace(1);
    return result;
}

// A protocol of the form with the list under the checked file (deep: under the module) or under the
// document checked (shallow).
template <class Form>
records::UppDocumentXmlT<Form> protocol(const records::ResultXmlT<Form>& result, bool deep, const std::string& file) {
    records::UppDocumentXmlT<Form> d;
    d.uppXml.emplace();
    // The file name differs between protocols while the list stays equal, so a copy may cover the
    // list and nothing around it.
    records::FileXmlT<Form> fileXml{.fileName = file, .resultXml = result};
    if (deep) {
        d.uppXml->validationModule.emplace();
        d.uppXml->validationModule->validationFileXml = records::ValidationFileXmlT<Form>{.fileXml = fileXml};
    } else {
        d.uppXml->validationDocument.emplace();
        d.uppXml->validationDocument->fileXml = fileXml;
    }
    return d;
}

template <class Root>
std::string written(const mirt::protocol::Marshaller<Root>& marshaller, const Root& document) {
    std::string out;
    marshaller.marshal(document, out);
    return out;
}

TEST(CheckListBytes, EveryProtocolGetsTheBytesItIsWrittenAs) {
    // One configuration for all the turns, so what it keeps from one protocol is there for the
    // next.
    const mirt::protocol::XmlBindingConfiguration copying("http://h");
    // written anew each time: a configuration of its own for each protocol
    auto alone = [](const auto& document) {
        using Root = std::decay_t<decltype(document)>;
        // The temporary configuration lives until the end of the whole expression, so its
        // marshaller is still valid while the document is written.
        return written(mirt::protocol::XmlBindingConfiguration("http://h").getMarshaller<Root>(), document);
    };
    struct Turn {
        const char* name;
        bool af2, deep, errors;
        const char* variant;
    };
    // The order of the rows is the test: each one meets what the earlier ones left behind. The
    // first list returns after another variant, a list with errors, another depth and the other
    // form, and must still get its own bytes. The list with errors comes three times in all, the
    // count at which one without errors is copied.
    const Turn turns[] = {
        {"first", false, true, false, ""},
        {"second, kept", false, true, false, ""},
        {"third, copied", false, true, false, ""},
        {"another list", false, true, false, "x"},
        {"copied again", false, true, false, ""},
        {"with errors", false, true, true, ""},
        {"shallower", false, false, false, ""},
        {"shallower again", false, false, false, ""},
        {"shallower, copied", false, false, false, ""},
        {"AF-2", true, true, false, ""},
        {"AF-2 kept", true, true, false, ""},
        {"AF-2 copied", true, true, false, ""},
        {"copied once more", false, true, false, ""},
        {"with errors again", false, true, true, ""},
        {"with errors a third time", false, true, true, ""},
    };
    int n = 0;
    for (const Turn& t : turns) {
        SCOPED_TRACE(t.name);
        // A new name each turn, so bytes copied from an earlier protocol beyond its list would
        // show as a wrong file name.
        const std::string file = "report-" + std::to_string(++n) + ".xml";
        if (t.af2) {
            const auto d = protocol(checkList<records::UppAf2Form>(t.variant, t.errors), t.deep, file);
            EXPECT_EQ(written(copying.marshallerForUppAf2(), d), alone(d));
        } else {
            const auto d = protocol(checkList<records::UppForm>(t.variant, t.errors), t.deep, file);
            const std::string bytes = written(copying.marshallerForUpp(), d);
            EXPECT_EQ(bytes, alone(d));
            EXPECT_NE(bytes.find("ИмяФайла=\"" + file + "\""), std::string::npos);
        }
    }
}

// Shows the order of calls a writer has to follow. The first use gives neither bytes nor a wish to
// keep; the second sets keep, upon which the caller writes the list and hands its bytes to keep();
// from then on use gives those bytes back. The number is the depth, and it counts as part of what
// is looked up.
TEST(CheckListBytes, AListIsNotedThenKeptThenCopied) {
    mirt::protocol::CheckListBytes lists;
    const auto list = checkList<records::UppForm>("");
    EXPECT_TRUE(mirt::protocol::CheckListBytes::passes(list));
    EXPECT_FALSE(mirt::protocol::CheckListBytes::passes(checkList<records::UppForm>("", true)));
    auto use = lists.use(5, list);
    EXPECT_FALSE(use.bytes);
    EXPECT_FALSE(use.keep);
    use = lists.use(5, list);
    EXPECT_FALSE(use.bytes);
    ASSERT_TRUE(use.keep);
    // Any text will do here, as the test only looks for the same bytes to come back.
    lists.keep(5, list, "the bytes");
    use = lists.use(5, list);
    ASSERT_TRUE(use.bytes);
    EXPECT_EQ(*use.bytes, "the bytes");
    // another depth, another list, another form: noted first
    EXPECT_FALSE(lists.use(4, list).bytes);
    EXPECT_FALSE(lists.use(5, checkList<records::UppForm>("y")).bytes);
    EXPECT_FALSE(lists.use(5, checkList<records::UppAf2Form>("")).bytes);
    // The three lookups in between found nothing of their own and must not have driven out the
    // list kept at depth 5.
    EXPECT_TRUE(lists.use(5, list).bytes);
}

}  // namespace
