#pragma once

#include <utility>
#include <vector>

namespace kestrova {

/// An append-only list that keeps its pages when it is emptied, so that refilling it each frame allocates nothing.
template <class T>
class PagedArray {
public:
    static constexpr int kDefaultPageLength = 256;

    /// Walks an array, or nothing.
    class Iter {
    public:
        explicit Iter(const PagedArray* array = nullptr) : array_(array) {}

        void init(const PagedArray* array) { *this = Iter(array); }
        bool hasNext() const { return array_ && i_ < array_->length(); }
        const T& next() { return array_->get(i_++); }

    private:
        const PagedArray* array_;
        int i_ = 0;
    };

    explicit PagedArray(int pageLength = kDefaultPageLength) : pageLength_(pageLength) {}

    int length() const { return length_; }
    int pageCount() const { return static_cast<int>(pages_.size()); }
    const T& get(int i) const { return pages_[i / pageLength_][i % pageLength_]; }
    Iter iterator() const { return Iter(this); }

    void push(T value) {
        const int page = length_ / pageLength_;
        if (page == pageCount()) pages_.emplace_back().reserve(pageLength_);
        pages_[page].push_back(std::move(value));
        ++length_;
    }

    /// Destroys the elements and keeps the pages.
    void reset() {
        for (std::vector<T>& page : pages_) page.clear();
        length_ = 0;
    }

private:
    int length_ = 0;
    int pageLength_;
    std::vector<std::vector<T>> pages_;
};

}  // namespace kestrova
