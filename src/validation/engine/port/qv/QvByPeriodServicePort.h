#pragma once

namespace validation::engine::port::qv {

// Insurer-registry data by period; no operation is used by this program.
class QvByPeriodServicePort {
public:
    virtual ~QvByPeriodServicePort() = default;
};

}  // namespace validation::engine::port::qv
