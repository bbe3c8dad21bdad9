#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/plat/EncryptedStore.h"
#include "app/plat/PlatformDiskMemWrapper.h"
#include "app/plat/PlatformKind.h"
#include "app/plat/PlatformSocial.h"
#include "data/Res.h"
#include "data/loc/Lang.h"
#include "data/story/DayLib.h"
#include "data/story/NightLib.h"
#include "play/AlltimeStats.h"
#include "play/StoryState.h"
#include "play/night/Family.h"

namespace kestrova {

/// A new story of twenty days, whose fixed events each say their own id. Day 7 has a night message.
class NightFixture : public testing::Test {
protected:
    NightFixture();

    /// Adds events to the library, or replaces them. Call it before the first night.
    void define(const std::string& events);

    /// Builds the night of `day`, balanced as the report would have it.
    Family& night();

    /// The same, with one event of the given steps.
    Family& nightWith(const std::string& steps);

    /// Settles the night and moves `day` on.
    void sleep();

    void setMember(const std::string& id, const std::string& line) { story.facts.setValueText("Night/" + id, line); }
    std::string fact(std::string_view path) const { return story.facts.getValueText(path, "absent"); }
    Budget::Line& line(std::string_view name);
    std::vector<std::string> lineNames() const;

    EncryptedStore store{std::make_shared<PlatformDiskMemWrapper>()};
    AlltimeStats stats{store, std::make_shared<PlatformSocial>()};
    StoryState story{StoryState::Normal{}, stats, PlatformKind::DESKTOP};
    const Lang lang;
    std::optional<NightLib> nightLib;
    Summary day{.id = 1, .numProcessedTravelersPaid = 6};
    bool easyMode = false;
    std::optional<Family> family;

private:
    const Res dayTable_;
    const DayLib dayLib_;
    std::string script_;
};

}  // namespace kestrova
