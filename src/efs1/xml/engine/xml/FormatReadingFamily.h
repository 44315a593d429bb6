/*
 * Turns a report document into DTOs for one format version: XML blocks are bound to the version's
 * generated records, mapped by the mapper family and handed to callbacks one by one. The separate
 * read methods parse the document for one kind of content each, while readInOneParse runs the same
 * passes side by side over a single parse. Both ways share the paths, sinks and options at the end
 * of the reading class, so a change there affects both. The sinks refer to the caller's callbacks
 * without copying them, so these must live until the parse has ended.
 */
#pragma once

// The readers of a format version written once over its generated records. A version gives a
// traits class V, derived from FormatRowTraits of its format (version text, root name, protocol
// variant from its row of the format table), with the record types and its element names:
//   using Root, Person, Dsv, DsvPerson, Basis;
//   static constexpr SKIP_ELEMENTS: the local names the root reader leaves out ("ДСВ", "ЗЛ", ...)
// and the mapper traits of Efs1MapperFamily.h. Include only from a version's source.

#include "efs1/xml/engine/mapper/Efs1MapperFamily.h"
#include "efs1/xml/engine/mapper/OssMapperFamily.h"
#include "efs1/xml/engine/mapper/PersonMapperFamily.h"
#include "efs1/xml/engine/process/FormatReading.h"
#include "efs1/xml/engine/xml/BlockStreams.h"
#include "efs1/xml/engine/xml/FormatTable.h"
#include "xml/parse/exception/XmlDocumentUnmarshalException.h"
#include "xsd/bind/Binder.h"

namespace efs1::xml::engine::xml {

// What a version's traits take from its row of the format table.
template <DocumentFormat F>
struct FormatRowTraits {
    // Looked up at compile time, so a format for which formatRow gives no constant expression does
    // not compile.
    static constexpr const FormatRow& kRow = formatRow(F);
    static constexpr std::string_view kFormat = kRow.formatVersion;
    static constexpr std::string_view kRootName = kRow.rootElement;
    static constexpr bool kAf2Format = kRow.protocolVariant == ProtocolVariant::AF_2;
};

// Owns the bound root record and maps it on demand, so the header and the ОСС block can be taken
// after the binding has finished.
template <class V>
class RootOf final : public process::ReadRoot {
public:
    explicit RootOf(typename V::Root root) : root_(std::move(root)) {}

    // The mapper takes a pointer, but it is the address of a member here and so never null.
    efs1::register_::dto::Efs1Dto toAggregateDto(const process::HeaderArguments& a) const override {
        return mapper::family::toAggregateDto<V>(&root_, a.currentDocumentUuid, a.formatVersion, a.uppId,
                                                 a.applicationDate, a.processId, a.regNumberOfAppeal,
                                                 a.registrationDate);
    }
    bool hasOss() const override { return root_.efs1 && root_.efs1->oss; }
    // Dereferences both levels that hasOss() tests without testing them again, so call it only
    // after hasOss() has answered true.
    efs1::register_::dto::oss::OssDto toOss() const override {
        return mapper::family::toOssDto<V>(*root_.efs1->oss);
    }

private:
    typename V::Root root_;
};

// Has no data members: counters, paths, passes and the root under construction are locals of each
// call, so two calls share no state through this object.
template <class V>
class FormatReadingOf final : public process::FormatReading {
public:
    std::string_view formatVersion() const override { return V::kFormat; }

    std::unique_ptr<process::ReadRoot> readRoot(std::string_view document) const override {
        try {
            return std::make_unique<RootOf<V>>(xsd::bind::bindDocument<typename V::Root>(document, rootOptions()));
        } catch (...) {
            // Whatever was thrown, even a type not derived from std::exception, leaves as the one
            // unmarshal exception, with the original kept as its cause.
            throw rootFailure(std::current_exception());
        }
    }

    void readPersons(std::string_view document,
                     const std::function<void(efs1::register_::dto::person::PersonDto&&)>& onPerson) const override {
        streamBlocks(document, personsPath(), personSink(onPerson));
    }

    void readPaymentRecords(
        std::string_view document, const std::function<void(efs1::register_::dto::dsv::DsvDto&&)>& onRecord,
        const std::function<void(efs1::register_::dto::dsv::DsvRegistryDto&&)>& onRegistryPerson) const override {
        // Declared before the pass because the sink inside the pass keeps a reference to it and
        // counts the records through it.
        std::int32_t position = 0;
        const std::unique_ptr<::xml::parse::ReportPass> pass = paymentsPass(onRecord, onRegistryPerson, position);
        ::xml::parse::ReportPass* const passes[] = {pass.get()};
        // One pass went in, so front() is its failure, or null on success; rethrowing it gives the
        // caller the original exception unwrapped.
        if (const std::exception_ptr failure = ::xml::parse::parseReport(document, passes).front())
            std::rethrow_exception(failure);
    }

    void readDnpBases(std::string_view document,
                      const std::function<void(efs1::register_::dto::dnp::BasisDnpDto&&)>& onBasis) const override {
        streamBlocks(document, basesPath(), basisSink(onBasis));
    }

    // Failures are returned per pass instead of thrown, so the caller can tell which kind of
    // content failed. Persons, payment records and bases are handed out during the parse and the
    // root after it, so their callbacks cannot rely on onRoot having run.
    process::OneParseFailures readInOneParse(std::string_view document, const process::OneParseReads& reads,
                                             std::span<::xml::parse::ReportPass* const> others) const override {
        // The root pass fills this object through a raw pointer, so it has to stay in place until
        // the parse is over.
        auto root = std::make_unique<typename V::Root>();
        std::int32_t position = 0;
        // The order fixes the indexes read from the failures below: root 0, persons 1, payments 2,
        // bases 3. A pass added here shifts those of the others as well.
        const std::unique_ptr<::xml::parse::ReportPass> own[] = {
            xsd::bind::documentPass(V::Root::kClass, root.get(), rootOptions()),
            blocksPass(personsPath(), personSink(reads.onPerson)),
            paymentsPass(reads.onRecord, reads.onRegistryPerson, position),
            blocksPass(basesPath(), basisSink(reads.onBasis)),
        };
        // Holds plain pointers only: own keeps its passes alive, and the caller keeps the others.
        // With two others there are six passes, and failures 4 and 5 belong to them.
        std::vector<::xml::parse::ReportPass*> passes;
        passes.reserve(std::size(own) + others.size());
        for (const auto& pass : own) passes.push_back(pass.get());
        for (::xml::parse::ReportPass* pass : others) passes.push_back(pass);
        // When the caller supplies its own parse, the document argument is not used here;
        // otherwise the document is parsed directly.
        std::vector<std::exception_ptr> failures = reads.parse ? ::xml::parse::parseReport(passes, reads.parse)
                                                               : ::xml::parse::parseReport(document, passes);

        // Only the root failure gets the unmarshal wrapping, as in readRoot; the rest are passed
        // on as they were caught.
        process::OneParseFailures out{.root = failures[0] ? std::make_exception_ptr(rootFailure(failures[0])) : nullptr,
                                      .persons = failures[1],
                                      .payments = failures[2],
                                      .bases = failures[3],
                                      .others = {failures.begin() + 4, failures.end()}};
        // The root is handed on even when persons, payments or bases failed, since only its own
        // failure holds it back.
        if (!out.root) {
            try {
                reads.onRoot(std::make_unique<RootOf<V>>(std::move(*root)));
            } catch (...) {
                // An exception from onRoot is reported in the same field as a root that failed to
                // bind, but without the wrapping.
                out.root = std::current_exception();
            }
        }
        return out;
    }

private:
    // Builds the exception without throwing it, because readRoot throws it while readInOneParse
    // stores it as an exception_ptr.
    static ::xml::parse::exception::XmlDocumentUnmarshalException rootFailure(std::exception_ptr cause) {
        return ::xml::parse::exception::XmlDocumentUnmarshalException("Ошибка преобразования документа в объект",
                                                                     std::move(cause));
    }
    // Pairs each name the version skips with the namespace of its root record. The skipped blocks
    // are read by the other passes, so the root record is bound without them.
    static xsd::bind::BindOptions rootOptions() {
        xsd::bind::BindOptions options;
        const std::string ns(V::Root::kClass.rootNs);
        for (std::string_view name : V::SKIP_ELEMENTS) options.leaveOut.push_back({ns, std::string(name)});
        return options;
    }
    // Persons are the ЗЛ under СЗВ; the registry persons of a payment record are also called ЗЛ
    // but lie in its РеестрДСВ.
    static BlockPath personsPath() {
        return {{std::string(V::kRootName), "ЕФС-1", "СЗВ", "ЗЛ"}, &V::Person::kClass, {"ДСВ"}};
    }
    // The record class and the person class must match the casts in the sinks, which get their
    // records as void*.
    static PaymentRecordPaths paymentPaths() {
        return {{{std::string(V::kRootName), "ЕФС-1", "СЗВ", "ДСВ"}, &V::Dsv::kClass, {}},
                "РеестрДСВ",
                "ЗЛ",
                &V::DsvPerson::kClass};
    }
    // Payment records numbered from `position` on, each followed by its registry persons.
    static std::unique_ptr<::xml::parse::ReportPass> paymentsPass(
        const std::function<void(efs1::register_::dto::dsv::DsvDto&&)>& onRecord,
        const std::function<void(efs1::register_::dto::dsv::DsvRegistryDto&&)>& onRegistryPerson,
        std::int32_t& position) {
        PaymentRecordPaths paths = paymentPaths();
        // Decided per version at compile time; the branch not taken is not instantiated, so a Dsv
        // record without reestrDSV still compiles.
        if constexpr (mapper::family::registryInPaymentRecord<V>()) {
            // the record keeps its registry rows: each block is bound whole, then its rows handed on
            return blocksPass({paths.record.path, paths.record.cls, {}, paths.record.failureMessage},
                              [&onRecord, &onRegistryPerson, &position](void* record) {
                                  const auto* dsv = static_cast<const typename V::Dsv*>(record);
                                  // The record goes out before its registry persons, so a receiver
                                  // can attach them to the record it got last. The counter is
                                  // raised first: the second record gets position 2, and its three
                                  // registry rows follow before record 3.
                                  onRecord(mapper::family::toDsvDto<V>(dsv, ++position));
                                  if (dsv->reestrDSV)
                                      for (const auto& person : dsv->reestrDSV->zl)
                                          onRegistryPerson(*mapper::family::toDsvRegistryDto(&person));
                              });
        } else {
            // Here records and registry persons arrive through separate sinks, and only the record
            // sink advances the position.
            return paymentRecordsPass(std::move(paths), recordSink(onRecord, position),
                                      registryPersonSink(onRegistryPerson));
        }
    }
    static BlockPath basesPath() {
        return {{std::string(V::kRootName), "ЕФС-1", "СЗВ", "ДНП", "ОснованиеДНП"}, &V::Basis::kClass, {},
                "Ошибка преобразования ЗЛ в xml документе в объект"};
    }

    // The returned function holds a reference to onPerson, so it must not outlive it. The cast is
    // valid only for records bound with V::Person::kClass, the class personsPath() names.
    static std::function<void(void*)> personSink(
        const std::function<void(efs1::register_::dto::person::PersonDto&&)>& onPerson) {
        return [&onPerson](void* record) {
            onPerson(*mapper::family::toPersonDto<V>(static_cast<const typename V::Person*>(record)));
        };
    }
    // Both the callback and the counter are captured by reference; the counter belongs to the
    // calling read method, so numbering starts again at 1 with each read.
    static std::function<void(void*)> recordSink(
        const std::function<void(efs1::register_::dto::dsv::DsvDto&&)>& onRecord, std::int32_t& position) {
        return [&onRecord, &position](void* record) {
            onRecord(mapper::family::toDsvDto(static_cast<const typename V::Dsv*>(record), ++position));
        };
    }
    // Expects records of V::DsvPerson, the class given last in paymentPaths().
    static std::function<void(void*)> registryPersonSink(
        const std::function<void(efs1::register_::dto::dsv::DsvRegistryDto&&)>& onRegistryPerson) {
        return [&onRegistryPerson](void* person) {
            onRegistryPerson(*mapper::family::toDsvRegistryDto(static_cast<const typename V::DsvPerson*>(person)));
        };
    }
    // Expects records of V::Basis, the class named in basesPath().
    static std::function<void(void*)> basisSink(
        const std::function<void(efs1::register_::dto::dnp::BasisDnpDto&&)>& onBasis) {
        return [&onBasis](void* record) {
            onBasis(*mapper::family::toBasisDto(static_cast<const typename V::Basis*>(record)));
        };
    }
};

}  // namespace efs1::xml::engine::xml
