#pragma once

#include <string>

#include "data/facts/StampApproval.h"

namespace kestrova {

class BoothEnv;
struct PaperDef;

/// A paper on the desk, as the booth engine knows it.
struct EnginePaper {
    EnginePaper(const PaperDef& def, int multiPaperIndex);

    const std::string& id() const;

    /// A paper that cannot be stamped has no stamps and takes none.
    StampApproval getApproval(const BoothEnv& env) const;
    void setApproval(BoothEnv& env, StampApproval approval) const;

    /// Never null.
    const PaperDef* def;
    std::string idWithIndex;
    int multiPaperIndex;
};

}  // namespace kestrova
