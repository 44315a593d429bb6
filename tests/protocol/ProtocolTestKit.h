/*
 * Supplies the shared fixtures of the protocol tests: an in-memory check catalogue, a filled
 * report header, a clock that moves by known steps, and a generation stack wired from them. A test
 * makes the catalogue first, then a ProtocolStack over it, and calls generation through the
 * stack's service. Clock, id and namespace base are fixed there, so none of them varies between
 * runs and outputs can be compared with literal values.
 */
#pragma once

#include "protocol/ProtocolGeneration.h"
#include "protocol/XmlXsdErrorCreator.h"
#include "protocol/TestDateTimes.h"

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace upp::test {

// A small catalogue: several blocks, a row of a block coming back after a row of another
// block, rows of both format filters, a row of another document kind.
class FakeCatalogue : public mirt::protocol::CheckCatalogue {
public:
    explicit FakeCatalogue(std::vector<mirt::protocol::CheckCatalogueRow> rows) : rows_(std::move(rows)) {}
    FakeCatalogue();

    // Selects by substring, not by list element: "ЕФС-1" finds the row listed under "СЗВ-М, ЕФС-1"
    // too, so the default catalogue yields seven of its eight rows for it and two for "СЗВ-М".
    // Rows without a document list are left out, catalogue order is kept, and no match gives an
    // empty list, not a null pointer.
    mirt::protocol::CheckCatalogueRows rowsForDocumentGroup(std::string_view groupName) const override {
        auto out = std::make_shared<std::vector<mirt::protocol::CheckCatalogueRow>>();
        for (const auto& r : rows_)
            if (r.documentList && r.documentList->find(groupName) != std::string::npos) out->push_back(r);
        return out;
    }
    // Throws on each call, so code that asks for these checks takes its failure path with this
    // catalogue.
    void requireRaschOpsChecks() const override {
        throw std::runtime_error("Ошибка при получении кэша по запросу РасчОПС");
    }

private:
    std::vector<mirt::protocol::CheckCatalogueRow> rows_;
};

// Row order is part of the fixture: 1.1.11 stands before 1.1.2, and the ДНП row splits the title
// page block. The texts carry a non-breaking space, quotes, an ampersand and a trailing space,
// which show up in a comparison if they are altered.
inline FakeCatalogue::FakeCatalogue()
    : FakeCatalogue({
          {"АФ.КСФ.1.1", "Проверяемый файл должен быть корректно заполненным XML-документом",
           "Проверка файла на well-formed", "СЗВ-М, ЕФС-1"},
          {"АФ.СХ.1.1", "Проверяемый файл должен соответствовать XSD-схеме", "Проверка файла на соответствие xsd-схеме",
           "ЕФС-1"},
          {"ВС.Б-ЕНСИ.1.1", "КодПоОКВЭД должен быть в справочнике ОКВЭД ", "Блок проверок по БД ЕНСИ", "ЕФС-1"},
          {"ВС.ЕФС-1.1.1", "Поле <РегНомер> заполнено", "Блок проверок информации на титульном листе ЕФС-1", "ЕФС-1"},
          {"ВС.ЕФС-1.1.11", "Старое\u00a0правило", "Блок проверок информации на титульном листе ЕФС-1", "ЕФС-1"},
          {"ВС.ЕФС-ДНП.1.1", "Код \"ДНП\" & условия", "Блок проверок ДНП документа ЕФС-1", "ЕФС-1"},
          {"ВС.ЕФС-1.1.2", "ИНН заполнен", "Блок проверок информации на титульном листе ЕФС-1", "ЕФС-1"},
          {"ВСЗЛ.Б-СЗВ-М.1.1", "Только СЗВ-М", "Проверки по БД сведений о ЗЛ", "СЗВ-М"},
      }) {}

using TestHeader = mirt::report::records::Efs1Dto;

inline TestHeader sampleHeader() {
    TestHeader h;
    h.id = 1;
    h.tlkStatus = 2;
    h.employerOrganizationName = "ООО \"Ромашка & Co\"";
    h.employerRegNumber = "087001123456";
    h.employerInn = "7701234567";
    h.employerKpp = "770101001";
    h.formatVersion = "2026-01-01";
    h.isAf2Format = false;
    h.processId = "mirt-1767225600000";
    return h;
}

// Frozen clock: 2025-12-31T21:30:00.250Z, then one second later on each read.
struct FrozenClock {
    int reads = 0;
    // The read count serves as the seconds field and isn't carried into minutes, so one clock is
    // good for 60 reads. A copy of the clock counts on from its own value.
    mirt::values::OffsetDateTime operator()() { return dateTime({2025, 12, 31, 21, 30, reads++, 250'000'000, 0}); }
};

// The whole generation stack over a catalogue, with a frozen clock and id.
struct ProtocolStack {
    explicit ProtocolStack(const mirt::protocol::CheckCatalogue& catalogue, bool afVgnMarshallerOnlyUse = false)
        : generation(catalogue, {.afVgnMarshallerOnlyUse = afVgnMarshallerOnlyUse,
                                 .namespaceBase = "http://efs1.invalid",
                                 .clock = FrozenClock{},
                                 .ids = [] { return std::string("0b7c9a2e-4f1d-4c3a-9e2b-5d6f7a8b9c0d"); }}),
          service(generation.uppProcessService()) {}

    // Must stay declared before service: members are initialised in declaration order, and service
    // is bound to a reference obtained from this object.
    mirt::protocol::ProtocolGeneration generation;
    const mirt::protocol::UppProcessService& service;
};

}  // namespace upp::test
