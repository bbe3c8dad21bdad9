#pragma once

#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace kestrova {

struct Op;

/// Operations are shared and never change: one that waits in a queue may outlive the script that it came from.
using OpPtr = std::shared_ptr<const Op>;
using OpList = std::vector<OpPtr>;

/// One operation of the script language of errors, traveller responses and night events. The language has no executor
/// of its own: the booth and the night each give the operations their meaning.
struct Op {
    /// `" speechId`
    struct Say {
        std::string speechId;
    };
    /// `\ paper` or `\ condition`: a precondition of an error.
    struct Requirement {
        std::vector<std::string> tokens;
    };
    /// `+ paper`
    struct AddPaper {
        std::string paperId;
    };
    /// `- paper`
    struct RemovePaper {
        std::string paperId;
    };
    /// `! path`, or `! ~path` for a value that only confuses. `ops` hold its labelled blocks, such as "Interrogate".
    struct InvalidateFact {
        std::string factPath;
        OpList ops;
    };
    /// `^ path`
    struct ValidateFact {
        std::string factPath;
    };
    /// `= path value`
    struct SetFact {
        std::string factPath;
        std::string value;
    };
    /// A labelled block, or a conditional one whose id is "?" and the condition.
    struct RunSteps {
        std::string id;
        OpList ops;

        bool isConditional() const { return id.starts_with('?'); }
    };
    /// `@ command arguments`
    struct EnableButton {
        std::string buttonId;
    };

    std::variant<Say, Requirement, AddPaper, RemovePaper, InvalidateFact, ValidateFact, SetFact, RunSteps, EnableButton>
        value;

    /// As in `Op::make(Op::AddPaper{"Photo"})`.
    template <class Case>
    static OpPtr make(Case value) {
        return std::make_shared<const Op>(Op{std::move(value)});
    }

    /// Null when it is of another case.
    template <class Case>
    const Case* as() const {
        return std::get_if<Case>(&value);
    }
};

}  // namespace kestrova
