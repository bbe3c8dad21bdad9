#pragma once

#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "app/Trace.h"
#include "support/app/FailsWith.h"

/// Expects the statement to throw a Failure whose message contains the text.
#define EXPECT_FAILURE(statement, text) EXPECT_THAT([&] { statement; }, kestrova::failsWith(text))

namespace kestrova {

/// Turns the trace channel on and collects its lines, for as long as it lives.
struct TraceCapture {
    TraceCapture() {
        Trace::init([this](const std::string& line) { lines.push_back(line); }, true);
    }
    TraceCapture(const TraceCapture&) = delete;
    ~TraceCapture() {
        Trace::init(nullptr);
        Trace::showVerbose = false;
    }

    std::vector<std::string> lines;
};

}  // namespace kestrova
