// Binding every person of a large 2026-01-01 report against a bare SAX2 parse of
// the same bytes.
#include <benchmark/benchmark.h>

#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>
#include <xercesc/sax2/SAX2XMLReader.hpp>
#include <xercesc/sax2/XMLReaderFactory.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/XMLUni.hpp>

#include <memory>
#include <string>

#include "formats/BlockStreams.h"
#include "xml/XercesRuntime.h"
#include "xml/Binder.h"
#include "xsdgen/efs1/kdl/_2026_01_01.h"

namespace {

namespace kdl = efs1::kdl::_2026_01_01;
// Spelled out again as the default namespace in the root that bigReport writes;
// BM_BindRootWithoutPersons pairs it with unprefixed element names, so the two spellings have to
// change together.
const std::string kEfs = "http://efs1.invalid/ЕФС-1/2026-01-01";

// Not a document by itself: the prefixes УТ and ВС are bound on the root element in bigReport. The
// text is repeated verbatim, so persons share their СНИЛС and UUIDs, which suits parsing and
// binding but not checks of uniqueness.
const char* const kPerson = R"(<ЗЛ>
        <УТ:СНИЛС>112-233-445 95</УТ:СНИЛС>
        <ИНН>771234567890</ИНН>
        <УТ:ФИО><УТ:Фамилия>Иванов</УТ:Фамилия><УТ:Имя>Иван</УТ:Имя><УТ:Отчество>Иванович</УТ:Отчество></УТ:ФИО>
        <УТ:ДатаРождения>1985-04-12</УТ:ДатаРождения>
        <СтатусЗЛ>ГРФ</СтатусЗЛ>
        <Гражданство>643</Гражданство>
        <СЗВ-ТД>
          <ТД>
            <Мероприятие>
              <ВС:UUID>6f1c2a7e-3b4d-4e5f-8a9b-0c1d2e3f4a5b</ВС:UUID>
              <ВС:Дата>2025-02-03</ВС:Дата>
              <ВС:Вид>1</ВС:Вид>
              <ВС:Должность>Инженер-программист</ВС:Должность>
              <ВС:КодВФпоОКЗ>2512.4</ВС:КодВФпоОКЗ>
              <ВС:Основание><ВС:Наименование>Приказ</ВС:Наименование><ВС:Дата>2025-02-03</ВС:Дата><ВС:Номер>12-к</ВС:Номер></ВС:Основание>
            </Мероприятие>
            <МероприятиеОтменяемое>
              <ВС:UUID>1b2c3d4e-5f60-4172-8394-a5b6c7d8e9f0</ВС:UUID>
              <ВС:ДатаМероприятия>2024-09-01</ВС:ДатаМероприятия>
              <ВС:ДатаОтмены>2025-01-10</ВС:ДатаОтмены>
              <ВС:Вид>1</ВС:Вид>
            </МероприятиеОтменяемое>
          </ТД>
        </СЗВ-ТД>
        <СЗВ-СТАЖ>
          <ОтчетныйПериод>2025</ОтчетныйПериод>
          <Тип>1</Тип>
          <СтажевыйПериод>
            <Период><УТ:С>2025-02-03</УТ:С><УТ:По>2025-12-30</УТ:По></Период>
            <ЛьготныйСтаж>
              <ВС:ТУ><ВС:Основание>РКС</ВС:Основание><ВС:Коэффициент>1.5</ВС:Коэффициент></ВС:ТУ>
              <ВС:ДопСведенияИС>ДЛОТПУСК</ВС:ДопСведенияИС>
            </ЛьготныйСтаж>
          </СтажевыйПериод>
        </СЗВ-СТАЖ>
      </ЗЛ>
)";

// Joins the opening part, `persons` copies of kPerson and the closing tags; with 0 the СЗВ element
// holds no person but the document stays well formed.
std::string bigReport(int persons) {
    std::string xml = R"(<?xml version="1.0" encoding="UTF-8"?>
<ЭДКДЛ xmlns="http://efs1.invalid/ЕФС-1/2026-01-01" xmlns:ВС="http://efs1.invalid/ВС/ЕФС/2026-01-01"
       xmlns:УТ="http://efs1.invalid/УТ/2025-01-01" xmlns:АФ="http://efs1.invalid/АФ/2025-01-01">
  <ЕФС-1>
    <Страхователь><ВС:РегНомер>087-001-000001</ВС:РегНомер><ВС:Наименование>ООО</ВС:Наименование><УТ:ИНН>7701234567</УТ:ИНН></Страхователь>
    <СЗВ>
)";
    for (int i = 0; i < persons; ++i) xml += kPerson;
    xml += R"(    </СЗВ>
    <ДатаЗаполнения>2026-01-20</ДатаЗаполнения>
  </ЕФС-1>
</ЭДКДЛ>
)";
    return xml;
}

// Built on the first call and kept until exit, so the three benchmarks work on the same bytes and
// their throughputs can be compared. Callers ask for it before their timed loop. The 10000 here is
// repeated in the count check of BM_BindAllPersons.
const std::string& report() {
    static const std::string xml = bigReport(10000);
    return xml;
}

void BM_PlainSax2(benchmark::State& state) {
    using namespace XERCES_CPP_NAMESPACE;
    // Xerces has to be initialised before its reader factory is used. The benchmark library may
    // enter this function several times while it settles the number of iterations; Xerces counts
    // the calls and sets itself up on the first.
    XMLPlatformUtils::Initialize();
    const std::string& xml = report();
    for (auto _ : state) {
        // Created inside the loop, so the cost of making and configuring a reader is part of each
        // iteration.
        std::unique_ptr<SAX2XMLReader> reader(XMLReaderFactory::createXMLReader());
        // Namespaces stay on because the report uses prefixes; validation, schema and external DTD
        // work are off, which leaves parsing as the baseline.
        reader->setFeature(XMLUni::fgSAX2CoreNameSpaces, true);
        reader->setFeature(XMLUni::fgSAX2CoreValidation, false);
        reader->setFeature(XMLUni::fgXercesSchema, false);
        reader->setFeature(XMLUni::fgXercesLoadExternalDTD, false);
        // Ignores the content events, but its fatalError throws, so a malformed report ends the
        // run instead of giving the time of a parse cut short. The reader doesn't own it, so it
        // has to outlive parse().
        DefaultHandler handler;
        reader->setContentHandler(&handler);
        reader->setErrorHandler(&handler);
        // The last argument, false, leaves the buffer owned by the string; the source only points
        // into it.
        MemBufInputSource src(reinterpret_cast<const XMLByte*>(xml.data()), xml.size(), u"report", false);
        reader->parse(src);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * xml.size()));
}
BENCHMARK(BM_PlainSax2)->Unit(benchmark::kMillisecond);

void BM_BindAllPersons(benchmark::State& state) {
    const std::string& xml = report();
    // The element names lead from the root down to one person, and kClass names the type to bind.
    // The cast in the callback below relies on that same type.
    const mirt::formats::BlockPath persons{{"ЭДКДЛ", "ЕФС-1", "СЗВ", "ЗЛ"}, &kdl::EDKDL::EFS1::SZV::ZL::kClass};
    // Static, so later entries into this function reuse the one runtime.
    static mirt::xml::XercesRuntime runtime;
    for (auto _ : state) {
        std::size_t n = 0;
        mirt::formats::streamBlocks(xml, persons, [&](void* record) {
            benchmark::DoNotOptimize(static_cast<kdl::EDKDL::EFS1::SZV::ZL*>(record)->snils);
            ++n;
        });
        // A path that matched nothing would otherwise pass for a very fast binding. The number has
        // to equal the one given to bigReport.
        if (n != 10000) state.SkipWithError("wrong person count");
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * xml.size()));
}
BENCHMARK(BM_BindAllPersons)->Unit(benchmark::kMillisecond);

void BM_BindRootWithoutPersons(benchmark::State& state) {
    const std::string& xml = report();
    // Elements are named by namespace and local name. The generated report contains no ДСВ, so for
    // this input only the ЗЛ entry has an effect.
    mirt::xml::BindOptions options{{{kEfs, "ЗЛ"}, {kEfs, "ДСВ"}}};
    for (auto _ : state) {
        auto root = mirt::xml::bindDocument<kdl::EDKDL>(xml, options);
        benchmark::DoNotOptimize(root.efs1);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * xml.size()));
}
BENCHMARK(BM_BindRootWithoutPersons)->Unit(benchmark::kMillisecond);

}  // namespace
