#pragma once

// The ten rule factories of a report. A rule is named by its code and the running number of the
// factory that made it, so each factory numbers the rules of the sections it serves; all of them
// make their rules through ValidationFactory::rule.

#include "rules/framework/ValidationFactory.h"

namespace mirt::rules {

// Person-level rules shared by several sections, and the artificial error.
class CommonDocValidationFactory final : public framework::ValidationFactory {
public:
    using ValidationFactory::ValidationFactory;
};

// Register rules: they ask the insurer register (offline: nothing comes back).
class CommonDBValidationFactory final : public framework::ValidationFactory {
public:
    using ValidationFactory::ValidationFactory;
};

// Rules of the employment events.
class EfsSzvTdValidationFactory final : public framework::ValidationFactory {
public:
    using ValidationFactory::ValidationFactory;
};

// Rules of the service records, their periods and their entries.
class EfsSzvStajValidationFactory final : public framework::ValidationFactory {
public:
    using ValidationFactory::ValidationFactory;
};

// Rules of the public-service pay subsection.
class EfsSzpGosValidationFactory final : public framework::ValidationFactory {
public:
    using ValidationFactory::ValidationFactory;
};

// Rules of the early-pension block.
class EfsDnpValidationFactory final : public framework::ValidationFactory {
public:
    using ValidationFactory::ValidationFactory;
};

// Rules of the payment records.
class EfsDsvValidationFactory final : public framework::ValidationFactory {
public:
    using ValidationFactory::ValidationFactory;
};

// Rules of the title page and of the report as a whole.
class Efs1ValidationFactory final : public framework::ValidationFactory {
public:
    using ValidationFactory::ValidationFactory;
};

// Rules of the contributions section.
class EfsOssValidationFactory final : public framework::ValidationFactory {
public:
    using ValidationFactory::ValidationFactory;
};

// Rules of the codes that must be in the reference dictionaries.
class EfsEnsiValidationFactory final : public framework::ValidationFactory {
public:
    using ValidationFactory::ValidationFactory;
};

}  // namespace mirt::rules
