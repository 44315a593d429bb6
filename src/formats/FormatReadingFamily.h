/*
 * Turns the bytes of a report into mapped records handed to callbacks. A read is a pass built from
 * an element path, the generated class to bind there and a sink that casts the bound record, maps
 * it and calls the callback. The single reads run one pass per parse, while readInOneParse runs
 * the same passes side by side, so both share their paths and sinks. Sinks refer to the callbacks
 * and the payment counter without owning them, so these must outlive the parse.
 */
#pragma once

// The readers of a format version written once over its generated records. A version gives a
// traits class V, derived from FormatRowTraits of its format (version text, root name, protocol
// variant from its row of the format table), with the record types and its element names:
//   using Root, Person, Dsv, DsvPerson, Basis;
//   static constexpr SKIP_ELEMENTS: the local names the root reader leaves out ("ДСВ", "ЗЛ", ...)
// and the mapper traits of Efs1MapperFamily.h. Include only from a version's source.

#include "formats/Efs1MapperFamily.h"
#include "formats/OssMapperFamily.h"
#include "formats/PersonMapperFamily.h"
#include "formats/FormatReading.h"
#include "formats/BlockStreams.h"
#include "formats/FormatTable.h"
#include "xml/XmlDocumentUnmarshalException.h"
#include "xml/Binder.h"
#include "xsdgen/xmldsig_.h"

namespace mirt::formats {

// What a version's traits take from its row of the format table.
template <DocumentFormat F>
struct FormatRowTraits {
    // Resolved at compile time by using the enum value as an index, which is why the table must
    // keep the order of DocumentFormat.
    static constexpr const FormatRow& kRow = formatRow(F);
    static constexpr std::string_view kFormat = kRow.formatVersion;
    static constexpr std::string_view kRootName = kRow.rootElement;
    // True for the 2022-09-22 row, whose variant is AF_2, and false for 2023-04-03, whose variant
    // is EDKDL.
    static constexpr bool kAf2Format = kRow.protocolVariant == ProtocolVariant::AF_2;
};

// Owns the bound root record, so it can be mapped after the document bytes have been read; the
// mappers get pointers or references into it.
template <class V>
class RootOf final : public formats::ReadRoot {
public:
    explicit RootOf(typename V::Root root) : root_(std::move(root)) {}

    report::records::Efs1Dto toAggregateDto(const formats::HeaderArguments& a) const override {
        return formats::toAggregateDto<V>(&root_, a.currentDocumentUuid, a.formatVersion, a.uppId, a.applicationDate,
                                          a.processId, a.regNumberOfAppeal, a.registrationDate);
    }
    // Tests efs1 first because oss is reached through it; toOss dereferences both without testing
    // again.
    bool hasOss() const override { return root_.efs1 && root_.efs1->oss; }
    report::records::OssDto toOss() const override { return formats::toOssDto<V>(*root_.efs1->oss); }

private:
    typename V::Root root_;
};

template <class V>
class FormatReadingOf final : public formats::FormatReading {
public:
    std::string_view formatVersion() const override { return V::kFormat; }

    std::unique_ptr<formats::ReadRoot> readRoot(std::string_view document) const override {
        // Whatever goes wrong while binding leaves as one exception type, with the original kept
        // as its cause.
        try {
            return std::make_unique<RootOf<V>>(xml::bindDocument<typename V::Root>(document, rootOptions()));
        } catch (...) {
            throw rootFailure(std::current_exception());
        }
    }

    void readPersons(std::string_view document,
                     const std::function<void(report::records::PersonDto&&)>& onPerson) const override {
        streamBlocks(document, personsPath(), personSink(onPerson));
    }

    void readPaymentRecords(
        std::string_view document, const std::function<void(report::records::DsvDto&&)>& onRecord,
        const std::function<void(report::records::DsvRegistryDto&&)>& onRegistryPerson) const override {
        // Local to the call, so numbering starts again at 1 for each document; declared before the
        // pass because the sinks inside it keep a reference to this counter.
        std::int32_t position = 0;
        const std::unique_ptr<::mirt::xml::ReportPass> pass = paymentsPass(onRecord, onRegistryPerson, position);
        ::mirt::xml::ReportPass* const passes[] = {pass.get()};
        // The result has one entry per pass, so front() belongs to the only pass; it is rethrown
        // unwrapped, unlike a root failure.
        if (const std::exception_ptr failure = ::mirt::xml::parseReport(document, passes).front())
            std::rethrow_exception(failure);
    }

    void readDnpBases(std::string_view document,
                      const std::function<void(report::records::BasisDnpDto&&)>& onBasis) const override {
        streamBlocks(document, basesPath(), basisSink(onBasis));
    }

    formats::OneParseFailures readInOneParse(std::string_view document, const formats::OneParseReads& reads,
                                             std::span<::mirt::xml::ReportPass* const> others) const override {
        // The root pass fills this object through a raw pointer while the parse runs, so it must
        // stay alive, and is not complete, until parseReport returns.
        auto root = std::make_unique<typename V::Root>();
        std::int32_t position = 0;
        // The order here fixes the meaning of failures[0] to failures[3] below; moving a pass
        // means moving its index too.
        const std::unique_ptr<::mirt::xml::ReportPass> own[] = {
            xml::documentPass(V::Root::kClass, root.get(), rootOptions()),
            blocksPass(personsPath(), personSink(reads.onPerson)),
            paymentsPass(reads.onRecord, reads.onRegistryPerson, position),
            blocksPass(basesPath(), basisSink(reads.onBasis)),
        };
        std::vector<::mirt::xml::ReportPass*> passes;
        passes.reserve(std::size(own) + others.size());
        for (const auto& pass : own) passes.push_back(pass.get());
        // Further passes come after the four own ones, so their failures start at index 4: with
        // two of them, failures has six entries and the last two go to others.
        for (::mirt::xml::ReportPass* pass : others) passes.push_back(pass);
        std::vector<std::exception_ptr> failures =
            reads.parse ? ::mirt::xml::parseReport(passes, reads.parse) : ::mirt::xml::parseReport(document, passes);

        // Only the root failure is wrapped, as readRoot does it; the other three are handed on as
        // the passes left them.
        formats::OneParseFailures out{.root = failures[0] ? std::make_exception_ptr(rootFailure(failures[0])) : nullptr,
                                      .persons = failures[1],
                                      .payments = failures[2],
                                      .bases = failures[3],
                                      .others = {failures.begin() + 4, failures.end()}};
        // The root is handed over after the parse, hence after the persons, payments and bases,
        // whereas the default implementation hands it over first. An exception from onRoot is
        // stored unwrapped, as a callback's failure.
        if (!out.root) {
            try {
                reads.onRoot(std::make_unique<RootOf<V>>(std::move(*root)));
            } catch (...) {
                out.root = std::current_exception();
            }
        }
        return out;
    }

private:
    // Returns the exception instead of throwing it, so that readRoot can throw it and
    // readInOneParse can store it.
    static ::mirt::xml::XmlDocumentUnmarshalException rootFailure(std::exception_ptr cause) {
        return ::mirt::xml::XmlDocumentUnmarshalException("Ошибка преобразования документа в объект", std::move(cause));
    }
    static xml::BindOptions rootOptions() {
        xml::BindOptions options;
        const std::string ns(V::Root::kClass.rootNs);
        // These names are matched in the root's namespace, while the signature below brings its
        // own. For 2022 this gives three entries and the signature makes four.
        for (std::string_view name : V::SKIP_ELEMENTS) options.leaveOut.push_back({ns, std::string(name)});
        // and the signature, which nothing reads (the content of its objects is any element)
        const xml::ElementDecl& signature = ::xmldsig_::ObjectFactory::_Signature_QNAME;
        options.leaveOut.push_back({std::string(signature.ns), std::string(signature.localName)});
        return options;
    }
    // ЗЛ also names the registry persons under ДСВ and РеестрДСВ; this path means those directly
    // under СЗВ.
    static BlockPath personsPath() {
        return {{std::string(V::kRootName), "ЕФС-1", "СЗВ", "ЗЛ"}, &V::Person::kClass, {"ДСВ"}};
    }
    static PaymentRecordPaths paymentPaths() {
        // the record's path named: GCC 12 destroys the members of an inner aggregate in braces twice
        // where a later member's initialisation throws
        return {BlockPath{{std::string(V::kRootName), "ЕФС-1", "СЗВ", "ДСВ"}, &V::Dsv::kClass, {}},
                "РеестрДСВ",
                "ЗЛ",
                &V::DsvPerson::kClass};
    }
    // Payment records numbered from `position` on, each followed by its registry persons.
    static std::unique_ptr<::mirt::xml::ReportPass> paymentsPass(
        const std::function<void(report::records::DsvDto&&)>& onRecord,
        const std::function<void(report::records::DsvRegistryDto&&)>& onRegistryPerson, std::int32_t& position) {
        PaymentRecordPaths paths = paymentPaths();
        // Decided at compile time, and the branch not taken is not instantiated for V. Both
        // branches must keep the same callback order and numbering.
        if constexpr (formats::registryInPaymentRecord<V>()) {
            // the record keeps its registry rows: each block is bound whole, then its rows handed on
            return blocksPass({paths.record.path, paths.record.cls, {}, paths.record.failureMessage},
                              [&onRecord, &onRegistryPerson, &position](void* record) {
                                  const auto* dsv = static_cast<const typename V::Dsv*>(record);
                                  // The counter is raised before use, and the record goes out
                                  // before its rows: a first block with two rows gives record 1,
                                  // two persons, then record 2.
                                  onRecord(formats::toDsvDto<V>(dsv, ++position));
                                  // A record without a registry is still numbered and handed over;
                                  // it just yields no persons.
                                  if (dsv->reestrDSV)
                                      for (const auto& person : dsv->reestrDSV->zl)
                                          onRegistryPerson(*formats::toDsvRegistryDto(&person));
                              });
        } else {
            return paymentRecordsPass(std::move(paths), recordSink(onRecord, position),
                                      registryPersonSink(onRegistryPerson));
        }
    }
    // Used for every version, including those whose root reader keeps these elements.
    static BlockPath basesPath() {
        return {{std::string(V::kRootName), "ЕФС-1", "СЗВ", "ДНП", "ОснованиеДНП"},
                &V::Basis::kClass,
                {},
                "Ошибка преобразования ЗЛ в xml документе в объект"};
    }

    // The pass knows records only as void*, so the cast holds only while this sink is paired with
    // a path naming V::Person::kClass; the same goes for the sinks below and their classes. The
    // capture refers to the caller's function object, not to a copy.
    static std::function<void(void*)> personSink(const std::function<void(report::records::PersonDto&&)>& onPerson) {
        return [&onPerson](void* record) {
            onPerson(*formats::toPersonDto<V>(static_cast<const typename V::Person*>(record)));
        };
    }
    static std::function<void(void*)> recordSink(const std::function<void(report::records::DsvDto&&)>& onRecord,
                                                 std::int32_t& position) {
        // The counter belongs to the caller, so the numbering carries on across records of one
        // parse.
        return [&onRecord, &position](void* record) {
            onRecord(formats::toDsvDto(static_cast<const typename V::Dsv*>(record), ++position));
        };
    }
    static std::function<void(void*)> registryPersonSink(
        const std::function<void(report::records::DsvRegistryDto&&)>& onRegistryPerson) {
        return [&onRegistryPerson](void* person) {
            onRegistryPerson(*formats::toDsvRegistryDto(static_cast<const typename V::DsvPerson*>(person)));
        };
    }
    static std::function<void(void*)> basisSink(const std::function<void(report::records::BasisDnpDto&&)>& onBasis) {
        return
            [&onBasis](void* record) { onBasis(*formats::toBasisDto(static_cast<const typename V::Basis*>(record))); };
    }
};

}  // namespace mirt::formats
