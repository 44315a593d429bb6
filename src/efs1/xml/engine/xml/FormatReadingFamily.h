#pragma once

// The readers of a format version written once over its generated records. A version gives a
// traits class V with the record types, its element names and its version text:
//   using Root, Person, Dsv, DsvPerson, Basis;   static constexpr std::string_view kFormat;
//   static constexpr SKIP_ELEMENTS: the local names the root reader leaves out ("ДСВ", "ЗЛ", ...)
// and the mapper traits of Efs1MapperFamily.h. Include only from a version's source.

#include "efs1/xml/engine/mapper/Efs1MapperFamily.h"
#include "efs1/xml/engine/mapper/OssMapperFamily.h"
#include "efs1/xml/engine/mapper/PersonMapperFamily.h"
#include "efs1/xml/engine/process/FormatReading.h"
#include "efs1/xml/engine/xml/BlockStreams.h"
#include "xml/parse/exception/XmlDocumentUnmarshalException.h"
#include "xsd/bind/Binder.h"

namespace efs1::xml::engine::xml {

template <class V>
class RootOf final : public process::ReadRoot {
public:
    explicit RootOf(typename V::Root root) : root_(std::move(root)) {}

    efs1::register_::dto::Efs1Dto toAggregateDto(const process::HeaderArguments& a) const override {
        return mapper::family::toAggregateDto<V>(&root_, a.currentDocumentUuid, a.formatVersion, a.uppId,
                                                 a.applicationDate, a.processId, a.regNumberOfAppeal,
                                                 a.registrationDate);
    }
    bool hasOss() const override { return root_.efs1 && root_.efs1->oss; }
    efs1::register_::dto::oss::OssDto toOss() const override {
        return mapper::family::toOssDto<V>(*root_.efs1->oss);
    }

private:
    typename V::Root root_;
};

template <class V>
class FormatReadingOf final : public process::FormatReading {
public:
    std::string_view formatVersion() const override { return V::kFormat; }

    std::unique_ptr<process::ReadRoot> readRoot(std::string_view document) const override {
        xsd::bind::BindOptions options;
        const std::string ns(V::Root::kClass.rootNs);
        for (std::string_view name : V::SKIP_ELEMENTS) options.leaveOut.push_back({ns, std::string(name)});
        try {
            return std::make_unique<RootOf<V>>(xsd::bind::bindDocument<typename V::Root>(document, options));
        } catch (...) {
            throw ::xml::parse::exception::XmlDocumentUnmarshalException("Ошибка преобразования документа в объект",
                                                                         std::current_exception());
        }
    }

    void readPersons(std::string_view document,
                     const std::function<void(efs1::register_::dto::person::PersonDto&&)>& onPerson) const override {
        const BlockPath persons{{std::string(V::kRootName), "ЕФС-1", "СЗВ", "ЗЛ"}, &V::Person::kClass, {"ДСВ"}};
        streamBlocks(document, persons, [&](void* record) {
            onPerson(*mapper::family::toPersonDto<V>(static_cast<const typename V::Person*>(record)));
        });
    }

    void readPaymentRecords(
        std::string_view document, const std::function<void(efs1::register_::dto::dsv::DsvDto&&)>& onRecord,
        const std::function<void(efs1::register_::dto::dsv::DsvRegistryDto&&)>& onRegistryPerson) const override {
        const PaymentRecordPaths paths{{{std::string(V::kRootName), "ЕФС-1", "СЗВ", "ДСВ"}, &V::Dsv::kClass, {}},
                                       "РеестрДСВ",
                                       "ЗЛ",
                                       &V::DsvPerson::kClass};
        std::int32_t position = 0;
        if constexpr (mapper::family::registryInPaymentRecord<V>()) {
            // the record keeps its registry rows: each block is bound whole, then its rows handed on
            streamBlocks(document, {paths.record.path, paths.record.cls, {}, paths.record.failureMessage},
                         [&](void* record) {
                             const auto* dsv = static_cast<const typename V::Dsv*>(record);
                             onRecord(mapper::family::toDsvDto<V>(dsv, ++position));
                             if (dsv->reestrDSV)
                                 for (const auto& person : dsv->reestrDSV->zl)
                                     onRegistryPerson(*mapper::family::toDsvRegistryDto(&person));
                         });
            return;
        }
        streamPaymentRecords(
            document, paths,
            [&](void* record) {
                onRecord(mapper::family::toDsvDto(static_cast<const typename V::Dsv*>(record), ++position));
            },
            [&](void* person) {
                onRegistryPerson(*mapper::family::toDsvRegistryDto(static_cast<const typename V::DsvPerson*>(person)));
            });
    }

    void readDnpBases(std::string_view document,
                      const std::function<void(efs1::register_::dto::dnp::BasisDnpDto&&)>& onBasis) const override {
        const BlockPath bases{{std::string(V::kRootName), "ЕФС-1", "СЗВ", "ДНП", "ОснованиеДНП"}, &V::Basis::kClass, {},
                              "Ошибка преобразования ЗЛ в xml документе в объект"};
        streamBlocks(document, bases, [&](void* record) {
            onBasis(*mapper::family::toBasisDto(static_cast<const typename V::Basis*>(record)));
        });
    }
};

}  // namespace efs1::xml::engine::xml
