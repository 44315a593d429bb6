#pragma once

#include "report/Report.h"
#include "reading/MirtEfs1Mapper.h"
#include "report/XmlElementMetadataDto.h"

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace mirt::testing {

// A report put together from records, as reading would give it: persons and their records
// numbered from 1 in the order given, element positions indexed.
class ReportFixture {
public:
    // A new report of the header (its id 1, as the first report of a process) in place of the last.
    report::Report& create(report::records::Efs1Dto header) {
        report_ = std::make_unique<report::Report>();
        personId_ = eventId_ = stajId_ = gosId_ = 0;
        report::Report& report = *report_;
        report.efs1Id = 1;
        report.dnpId = 1;
        header.id = 1;
        report.processId = header.processId;
        report.efs1Dto = std::move(header);
        return report;
    }
    // Null until create.
    report::Report* getCurrentReport() { return report_.get(); }

    void update(const report::records::Efs1Dto& header) {
        reading::MirtEfs1Mapper{}.updateEfs(header, *report_->efs1Dto);
    }

    void savePersons(std::vector<report::records::PersonDto> persons) {
        for (auto& person : persons) {
            person.id = ++personId_;
            if (person.szvtd && person.szvtd->workActivityList)
                for (auto& event : *person.szvtd->workActivityList) event.id = ++eventId_;
            if (!person.szvstajs)
                person.szvstajs.emplace();
            else
                for (auto& staj : *person.szvstajs) staj.id = ++stajId_;
            if (!person.szpgoses)
                person.szpgoses.emplace();
            else
                for (auto& gos : *person.szpgoses) gos.id = ++gosId_;
            report_->persons.push_back(std::move(person));
        }
    }
    void saveDsv(report::records::DsvDto dsv) { report_->dsvList.push_back(std::move(dsv)); }
    void saveOss(report::records::OssDto oss) { report_->ossList.push_back(std::move(oss)); }
    void saveDnpBasis(std::vector<report::records::BasisDnpDto> bases) {
        for (auto& basis : bases) report_->dnpBasisList.push_back(std::move(basis));
    }
    // Appends the records, each linked to its parent (idInDocument = parentId), and indexes all.
    void saveMetadata(std::vector<::mirt::report::XmlElementMetadataDto> records) {
        report::Report& report = *report_;
        if (!report.metaDataList) report.metaDataList = std::make_shared<::mirt::report::ElementPositions>();
        for (const auto& record : records) report.metaDataList->append(record);
        report.metaDataIndex =
            std::make_shared<const ::mirt::report::ElementPositionIndex>(*report.metaDataList, report.metaDataList);
    }

private:
    std::unique_ptr<report::Report> report_;
    std::int64_t personId_ = 0, eventId_ = 0, stajId_ = 0, gosId_ = 0;
};

}  // namespace mirt::testing
