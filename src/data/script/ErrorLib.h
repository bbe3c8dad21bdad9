#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/script/Error.h"

namespace kestrova {

class Res;

/// Errors.txt: the errors that are chosen for travellers, and those that apply to everyone whom they fit.
///
/// `errorIdPatterns` is a list of patterns separated by single blanks; each is searched for in the errors' ids.
class ErrorLib {
public:
    explicit ErrorLib(const Res& res);
    explicit ErrorLib(std::string_view text);

    /// In the order of the file, without the groups that the context ignores.
    std::vector<ErrorPtr> getErrorsForContext(std::string_view errorIdPatterns, const ErrorContext& context) const;
    std::vector<ErrorPtr> getAlwaysErrorsForContext(const ErrorContext& context) const;
    /// Whatever the context: last first, and once for each pattern that reaches it.
    std::vector<ErrorPtr> getMatchingErrors(std::string_view errorIdPatterns) const;
    /// Null when no error that can be chosen has exactly this id.
    ErrorPtr findError(std::string_view errorId) const;

    /// Throws at the first error that names a speech, a paper or a fact that the content lacks.
    void validateAll(const Db& db) const;
    const std::vector<ErrorPtr>& debugGetErrors() const { return randomErrors_; }

private:
    std::vector<ErrorPtr> randomErrors_;
    std::vector<ErrorPtr> alwaysErrors_;
};

}  // namespace kestrova
