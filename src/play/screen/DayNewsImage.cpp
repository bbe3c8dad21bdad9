/*
 * Draws a day's newspaper page as one image. A small layout picture, chosen by the day's number,
 * gives the columns and five boxes; a typesetter then queues the date, the breaks in the grey
 * print and the articles, and renders the queue in order. Later visuals cover earlier ones, so the
 * breaks have to come before the articles, whose paper hides them. Random draws follow the same
 * order, so moving a step changes the picture that a given random state yields.
 */
#include "play/screen/DayNewsImage.h"

#include <cmath>
#include <numbers>
#include <optional>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "app/Failure.h"
#include "app/Num.h"
#include "app/Rand.h"
#include "data/Db.h"
#include "data/Res.h"
#include "data/people/Face.h"
#include "play/day/DayNews.h"
#include "play/ui/Compose.h"

namespace kestrova {
namespace {

using compose::centered;

// The colour at index i marks the box of article i, so the order here decides which story goes
// where.
constexpr std::array<Pixel, 5> kBoxColors{0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00, 0xFF00FF};
constexpr int kNumLayouts = 6;
constexpr int kTallPageCols = 3;
constexpr Rect kMasthead(54, 0, 253, 52);

constexpr int kArticleX = 13;
constexpr int kArticleY = 56;
constexpr int kColWidth = 80;
constexpr int kColPaddingX = 5;
constexpr int kColPitch = kColWidth + kColPaddingX;
constexpr int kLineHeight = 5;
constexpr int kLinePitch = kLineHeight + 1;
constexpr int kArticlePaddingX = 1;
constexpr int kTimeTextBaselineY = 50;
constexpr int kTextDrop = 2;

constexpr Pixel kPaperColor = 0xFFEFEDDC;
constexpr Pixel kImageColor = 0xFFCBCABB;
constexpr Pixel kWordBreakColor = 0xFFDCDACB;
constexpr Pixel kTextColor = 0xFF000000;
constexpr Pixel kTimeTextColor = 0xFF605F58;

/// Sets one page: collects what is to be printed on it, in order.
class Typesetter {
public:
    // Keeps references only, so the database, the random source and the layout must outlive it.
    Typesetter(const Db& db, Rand& rand, const LayoutImage& layout) : db_(db), rand_(rand), layout_(layout) {}

    void addDateLine(double date) {
        const auto line = compose::label(db_, "regular", db_.lang.formatVerboseDate(date), kTimeTextColor);
        line->setX(centered(layout_.backImage->width(), line->width()));
        line->setBaselineY(kTimeTextBaselineY);
        visuals_.push_back(line);
    }

    /// Cuts the grey lines into words, away from the columns' edges.
    void addWordBreaks() {
        constexpr int kMargin = 10;
        constexpr int kSpan = kColWidth - 2 * kMargin;
        for (int along = 0;;) {
            // `along` runs through the usable 60 pixels of the lines, laid end to end, column
            // after column. At 130 the line is 2 and the rest 10, so the gap stands 20 pixels into
            // the third line.
            along += Num::toInt((rand_.random() * 0.5 + 0.3) * kSpan);
            const int line = along / kSpan;
            const int column = line / layout_.numLines;
            if (column >= layout_.numCols) return;
            const Rect gap(kArticleX + column * kColPitch + kMargin + along % kSpan,
                           kArticleY + line % layout_.numLines * kLinePitch, 1, kLineHeight);
            visuals_.push_back(compose::fill(kWordBreakColor, gap));
        }
    }

    /// `cell` is in columns and lines.
    void addArticle(const NewsArticle& article, const Rect& cell) {
        // A cell two columns wide becomes 2 * 85 - 5 = 165 pixels: both columns and the gutter
        // between them, but not the one after.
        const Rect box(kArticleX + cell.x * kColPitch, kArticleY + cell.y * kLinePitch,
                       cell.w * kColPitch - kColPaddingX, cell.h * kLinePitch);
        const auto blank = compose::fill(kPaperColor, box);
        // Queued before the body so that it lies beneath, and resized once the body's height is
        // known; the queue shares the object, so the new size is what gets printed.
        visuals_.push_back(blank);

        const double bottom = addBody(article, box);
        const int content = DayNewsImage::roundToNearestLine(bottom - box.y);
        blank->setSize(box.w + 1, content);
        if (article.image) addPicture(*article.image, {box.x, box.y + content});
    }

    std::shared_ptr<Image> print() const {
        auto page = std::make_shared<Image>(layout_.backImage->width(), layout_.backImage->height());
        page->fill(Color::RED.toUInt()).paste(*layout_.backImage, 0, 0, std::nullopt, PasteMode::BLEND);
        for (const auto& visual : visuals_) visual->renderToImage(*page);
        return page;
    }

private:
    // These three give the bottom of what they added.

    double addBody(const NewsArticle& article, const Rect& box) {
        if (article.title) {
            const double bottom = addHeadlineAndSub(article, box);
            if (article.stamp) addStamp(*article.stamp, Rect::bounds(box.x, box.y, box.r(), bottom));
            return bottom;
        }
        if (article.sub) return add(setAtTop("regular", *article.sub, box));

        // With neither title nor subtitle, the article is a plain grey block. The area is one
        // pixel short of the box, and rounding to lines makes up for it: 53 pixels still count as
        // nine lines, 54.
        constexpr int kInset = 5;
        const Rect area(box.x, box.y, box.w, box.h - 1);
        visuals_.push_back(compose::fill(kImageColor, area.expanded(-kInset, -kInset)));
        return area.b();
    }

    double addHeadlineAndSub(const NewsArticle& article, const Rect& box) {
        constexpr int kSubGap = 4;
        const auto headline = setAtTop("title_news", *article.title, box);
        // A headline that would break a word or overflow the box is set again in the small font,
        // without the subtitle. If even that is too tall, nothing is added and the bottom is the
        // box's top, which leaves the article no paper.
        if (headline->hyphenated() || headline->height() > box.h) {
            const auto small = setAtTop("regular", *article.title, box);
            return small->height() <= box.h ? add(small) : box.y;
        }

        const double bottom = add(headline);
        if (!article.sub) return bottom;
        const auto sub = set("regular", *article.sub, box, Text::Align::LEFT);
        sub->setX(box.x);
        sub->setCapY(bottom + kSubGap);
        return sub->bottomY() <= box.b() ? add(sub) : bottom;
    }

    double add(const std::shared_ptr<Text>& text) {
        visuals_.push_back(text);
        return text->bottomY();
    }

    std::shared_ptr<Text> set(std::string_view fontId, std::string_view words, const Rect& box,
                              Text::Align align) const {
        return compose::paragraph(db_, fontId, words, box.iw() - 2 * kArticlePaddingX, align, kTextColor);
    }

    std::shared_ptr<Text> setAtTop(std::string_view fontId, std::string_view words, const Rect& box) const {
        auto text = set(fontId, words, box, Text::Align::CENTER);
        text->setX(box.x + centered(box.w, text->width()));
        text->setCapY(box.y + kTextDrop);
        return text;
    }

    void addStamp(const std::string& name, const Rect& area) {
        constexpr double kMaxTilt = std::numbers::pi / 6;
        constexpr double kOpacity = 0.8;
        const double tilt = Num::lerp(-kMaxTilt, kMaxTilt, rand_.random());
        const auto stamp = std::make_shared<Sprite>(db_.res.getImage("assets/" + name)->transformed(tilt));
        stamp->setAlpha(kOpacity);
        // The room left over in the area; a random share of it is the stamp's offset. Where the
        // stamp is larger, this is negative and the stamp overhangs.
        const Point spare = area.size() - stamp->hitRect().size();
        stamp->pos = (area.xy() + spare * Point::random(rand_)).floored();
        visuals_.push_back(stamp);
    }

    /// It stands on the last of the lines that it covers.
    void addPicture(std::string_view name, Point topLeft) {
        constexpr std::string_view kFacePrefix = "Face:";
        const auto picture = std::make_shared<Sprite>(
            name.starts_with(kFacePrefix) ? makePortrait(name.substr(kFacePrefix.size())) : db_.res.getImage(name));
        const double height = picture->height();
        // A picture 40 pixels high covers seven lines, 42 pixels, and moves down 42 - 40 - 1 = 1.
        // It then ends level with the last line's print, above the one pixel of paper that
        // follows.
        picture->pos = topLeft + Point(0, DayNewsImage::roundToNearestLine(height) - height - 1);
        visuals_.push_back(picture);
    }

    ImagePtr makePortrait(std::string_view faceSpec) {
        constexpr int kMargin = 2;
        const auto face = db_.faceLib.makeFace(FaceSpec::fromString(rand_, faceSpec), true);
        const auto photo = face->getDocImage(rand_, 0.5, false, true, kImageColor, kPaperColor);
        const auto portrait = std::make_shared<Image>(photo->width(), photo->height());
        // Leaves out the photo's first and last columns and its bottom two rows. The rest is
        // pasted at the corner, so a strip of paper remains at the right and the bottom.
        const Rect kept(1, 0, photo->width() - kMargin, photo->height() - kMargin);
        portrait->fill(kPaperColor).paste(*photo, 0, 0, kept);
        return portrait;
    }

    const Db& db_;
    Rand& rand_;
    const LayoutImage& layout_;
    std::vector<std::shared_ptr<Visual>> visuals_;
};

}  // namespace

LayoutImage::LayoutImage(const Res& res, int dayId) {
    // The second remainder keeps negative days in range: -1 gives -1, then 5.
    const int number = (dayId % kNumLayouts + kNumLayouts) % kNumLayouts;
    const ImagePtr plan = res.getImage(fmt::format("assets/NewsLayout{}.png", number));
    for (std::size_t i = 0; i < rects.size(); ++i) {
        const Rect box = getColorBoundsRect(*plan, 0xFFFFFF, kBoxColors[i]);
        // `kColWidth` is the struct's own 10 here, not the 80 above. A box from pixel 10 to 19 has
        // x 10 and width 9, which round to column 1 and one column; the height stays one line less
        // than the box covers.
        rects[i] = Rect(Num::roundToInt(box.x / kColWidth), box.y, Num::roundToInt(box.w / kColWidth), box.h);
    }
    numCols = plan->width() / kColWidth;
    numLines = plan->height();

    backImage = res.getImage("assets/News.png");
    if (numCols != kTallPageCols) return;
    // Cloned because the masthead is pasted onto it, which must not alter the loaded picture.
    const auto tall = res.getImage("assets/NewsTall.png")->clone();
    tall->paste(*backImage, centered(tall->width(), kMasthead.w), 0, kMasthead);
    backImage = tall;
}

Rect LayoutImage::getColorBoundsRect(const Image& image, Pixel mask, Pixel color) {
    std::optional<Rect> bounds;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // The first match starts an empty rectangle, and later ones stretch it.
            if ((image.get(x, y) & mask) == color) bounds = bounds ? bounds->encloseXY(x, y) : Rect(x, y, 0, 0);
        }
    }
    if (!bounds) throw Failure(fmt::format("Newspaper layout lacks the colour {:06X}", color));
    return *bounds;
}

std::shared_ptr<Image> DayNewsImage::make(const Db& db, Rand& rand, const DayNews& dayNews) {
    const LayoutImage layout(db.res, dayNews.dayId);
    // Both faces are needed, whether or not this morning's articles use the headline one.
    for (const std::string_view fontId : {"title_news", "regular"}) db.fontLib.get(fontId);
    Typesetter typesetter(db, rand, layout);
    typesetter.addDateLine(dayNews.date);
    typesetter.addWordBreaks();
    for (std::size_t i = 0; i < layout.rects.size(); ++i) {
        // Boxes beyond the last article get an empty one, printed as a grey block; articles beyond
        // the fifth aren't printed.
        typesetter.addArticle(i < dayNews.articles.size() ? dayNews.articles[i] : NewsArticle(), layout.rects[i]);
    }
    return typesetter.print();
}

int DayNewsImage::roundToNearestLine(double heightInPixels) {
    // Rounds upwards: 13 pixels give 3 lines, 18 pixels, while 12 stay 12.
    return Num::ceilToInt(heightInPixels / kLinePitch) * kLinePitch;
}

}  // namespace kestrova
