#pragma once

#include "xml/XmlValidationService.h"

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string_view>

namespace mirt::app {

// Schema check over one compiled, locked grammar pool of embedded schemas. The process's
// mirt::xml::XercesRuntime must outlive every schema set and service.
class ResourceAccessXmlValidationService final : public ::mirt::xml::XmlValidationService {
public:
    class Schema;  // the compiled schema set; immutable once made

    explicit ResourceAccessXmlValidationService(std::shared_ptr<const Schema> schema);

    // Compiles the embedded resources of the list, in list order, into one schema set. Each source
    // gets its resource name as system id, so relative schema locations resolve beside it; a location
    // resolves only to another embedded schema resource, anything else fails the build. A missing
    // resource, a compile error and a compile warning fail with std::runtime_error.
    static std::shared_ptr<const Schema> createSchema(std::span<const std::string_view> resourceNames);

    // The same over another source of resource bytes (the bytes must outlive the schema set).
    using ResourceLookup = std::function<std::optional<std::string_view>(std::string_view)>;
    static std::shared_ptr<const Schema> createSchema(std::span<const std::string_view> resourceNames,
                                                      const ResourceLookup& lookup);

    // The schema set of a form compiled at build time (mirt::xml::serializeSchemaSet). Throws when
    // the form was written by another Xerces or is damaged; the caller then compiles the set.
    static std::shared_ptr<const Schema> restoreSchema(std::string_view compiled);

    void validate(std::string_view document) const override;
    // One validating parse for both: `reading` gets the text unnormalised, as a plain parse gives it.
    void validate(std::string_view document, xercesc::DefaultHandler& reading) const override;

    const Schema& schema() const { return *schema_; }

private:
    void check(std::string_view document, xercesc::DefaultHandler* reading) const;

    std::shared_ptr<const Schema> schema_;
};

}  // namespace mirt::app
