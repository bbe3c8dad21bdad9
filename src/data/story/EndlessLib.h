#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kestrova {

class EndlessLib;
class Res;
class Xml;

/// What an event of the endless mode is worth.
struct EndlessAction {
    explicit EndlessAction(const Xml& element);

    /// "+n", "-n" or "n"; 0 for anything else.
    static int parseSigned(std::string_view text);

    std::string id;
    int scoreDelta = 0;
    /// Added once more for each earlier time that the event happened.
    int scoreDeltaDelta = 0;
    /// Seconds won, or lost when negative.
    int timeDelta = 0;
    bool endGame = false;
};

/// A multiplier that moves from `scale0` to `scale1` as the time goes from `time0` to `time1`, in whole steps.
struct ScoreScale {
    double scale0 = 1;
    double scale1 = 1;
    double time0 = 0;
    double time1 = 1;

    int getScale(double time) const;
    int transform(int inScore, double time) const { return inScore * getScale(time); }
};

/// A way to score the endless mode.
struct EndlessStyle {
    explicit EndlessStyle(const Xml& element);

    std::string id;
    std::string name;
    std::string description;
    /// In seconds; 0 is none.
    double timeLimit = 0;
    /// The highest score reached counts, not the last.
    bool reportScoreMax = false;
    std::map<std::string, EndlessAction, std::less<>> actions;
    ScoreScale scoreScale;
    std::string iconAssetName;
    std::string buttonAssetName;
    std::string leaderboardIdFragment;
    std::string bulletin;

    bool hasTimeLimit() const { return timeLimit != 0; }
    /// Null when the style does not score the event.
    const EndlessAction* getAction(std::string_view actionId) const;
};

/// A set of rules to play the endless mode under: one day of the endless table.
struct EndlessCourse {
    explicit EndlessCourse(const Xml& element);

    std::string id;
    std::string name;
    int dayId = 0;
    std::string buttonAssetName;
    std::string leaderboardIdFragment;
};

/// A choice of style and course. It shares both with the library, so it may outlive its database.
class EndlessId {
public:
    /// An id that is empty or unknown gives the default.
    EndlessId(const EndlessLib& endlessLib, std::string_view styleId, std::string_view courseId);

    const EndlessStyle& getStyle() const { return *style_; }
    const EndlessCourse& getCourse() const { return *course_; }
    const std::string& styleId() const { return style_->id; }
    const std::string& courseId() const { return course_->id; }

    bool isEqual(const EndlessId& other) const {
        return styleId() == other.styleId() && courseId() == other.courseId();
    }
    /// "style:course", as the settings keep it.
    std::string toString() const;
    std::string toLeaderboardId() const;

private:
    std::shared_ptr<const EndlessStyle> style_;
    std::shared_ptr<const EndlessCourse> course_;
};

/// The styles and courses of Endlesses.xml, in file order. The second of each is the default.
class EndlessLib {
public:
    /// Throws when there are fewer than two of either.
    explicit EndlessLib(const Res& res);

    const std::vector<EndlessStyle>& getStyles() const { return *styles_; }
    const std::vector<EndlessCourse>& getCourses() const { return *courses_; }
    const EndlessStyle& defaultStyle() const { return getStyles()[1]; }
    const EndlessCourse& defaultCourse() const { return getCourses()[1]; }

    /// Null for an unknown id.
    const EndlessStyle* getStyle(std::string_view id) const;
    const EndlessCourse* getCourse(std::string_view id) const;

    /// Whatever is missing from the text, or unknown, takes its default.
    EndlessId getEndlessIdFromString(std::string_view text) const;
    std::optional<EndlessId> getEndlessIdFromLeaderboardId(std::string_view leaderboardId) const;

private:
    friend class EndlessId;

    std::shared_ptr<std::vector<EndlessStyle>> styles_;
    std::shared_ptr<std::vector<EndlessCourse>> courses_;
};

}  // namespace kestrova
