/*
 * Splits comma-separated text into rows and finds cells by column and row id. The constructor
 * calls `popRow` again and again, each call starting where the last one ended; the first row that
 * is not empty becomes the column ids, later ones become data. Two maps lead from ids to
 * positions, so a lookup goes through both and then checks the length of the row, as rows can be
 * shorter than the header.
 */
#include "data/formats/CsvTable.h"

#include <algorithm>

#include "app/Failure.h"
#include "app/StringUtil.h"

namespace kestrova {
namespace {

constexpr int kExcerptLength = 40;

/// Reads from just behind an opening quote, and leaves `pos` just behind the closing one.
std::string readQuoted(std::string_view text, std::size_t& pos) {
    std::string content;
    while (true) {
        const auto quote = text.find('"', pos);
        if (quote == text.npos) {
            throw Failure("Unclosed quote from " + StringUtil::substr(text.substr(pos), 0, kExcerptLength));
        }
        content += text.substr(pos, quote - pos);
        pos = quote + 1;
        // A doubled quote stands for one quote in the content, so `a""b"` reads as `a"b`; a quote
        // followed by anything else closes the text.
        if (!text.substr(pos).starts_with('"')) return content;
        content += text[pos++];
    }
}

// A line with nothing in it yields no cells, one of blanks only yields a single cell trimmed to
// nothing. Both count as empty, which also ensures that a stored row has a cell 0.
bool isEmptyLine(const CsvTable::Row& row) {
    return row.empty() || (row.size() == 1 && row[0].empty());
}

}  // namespace

const std::string& Col::get(std::string_view rowId) const {
    return table_->getCell(id_, rowId);
}

CsvTable::CsvTable(std::string_view text) {
    for (std::size_t pos = 0; pos < text.size();) {
        auto [row, end] = popRow(text, pos);
        pos = end;
        if (isEmptyLine(row)) continue;
        if (colIdList_.empty()) {
            for (std::size_t i = 0; i < row.size(); ++i) colIds_[row[i]] = i;
            colIdList_ = std::move(row);
        } else {
            // When a row id occurs twice, both rows are kept in `rows_`, but lookups by id find
            // the later one.
            rowIds_[row[0]] = rows_.size();
            rows_.push_back(std::move(row));
        }
    }
}

CsvTable::PoppedRow CsvTable::popRow(std::string_view text, std::size_t start) {
    Row cols;
    std::string cell;
    std::size_t pos = start;
    while (pos < text.size()) {
        const char c = text[pos++];
        if (c == '\n') break;
        if (c == '"') {
            // Replaces what was gathered so far, such as blanks between the comma and the quote.
            // Line breaks and commas inside the quotes are consumed here and so do not end the row
            // or the cell.
            cell = readQuoted(text, pos);
        } else if (c == ',') {
            cols.push_back(StringUtil::trim(cell));
            cell.clear();
        } else {
            cell += c;
        }
    }
    if (!cell.empty()) cols.push_back(StringUtil::trim(cell));
    return {std::move(cols), pos};
}

const std::string& CsvTable::getCell(std::string_view colId, std::string_view rowId) const {
    static const std::string kEmpty;
    const auto col = colIds_.find(colId);
    const auto row = rowIds_.find(rowId);
    if (col == colIds_.end() || row == rowIds_.end()) return kEmpty;
    const Row& cells = rows_[row->second];
    return col->second < cells.size() ? cells[col->second] : kEmpty;
}

void CsvTable::setCell(std::string_view colId, std::string_view rowId, std::string val) {
    const auto col = colIds_.find(colId);
    const auto row = rowIds_.find(rowId);
    if (col == colIds_.end() || row == rowIds_.end()) return;
    Row& cells = rows_[row->second];
    // Trailing empty cells may not have been stored, so the row is widened up to the column first.
    if (cells.size() <= col->second) cells.resize(col->second + 1);
    cells[col->second] = std::move(val);
}

// Walks the columns from the left and applies the changes in order. If column 1 holds "+a" and
// "+b" and column 2 holds "-a" and "c", then column 2 gives b and c, while an empty column 3 gives
// b. An unknown column id never stops the walk, so the changes of the whole row are applied and no
// plain line is taken.
std::vector<std::string> CsvTable::getAccumulatedRow(std::string_view throughColId, std::string_view rowId) const {
    std::vector<std::string> items;
    for (const std::string& colId : colIdList_) {
        const bool isLast = colId == throughColId;
        for (const std::string& line : StringUtil::splitAndTrim(getCell(colId, rowId), "\n")) {
            if (line.starts_with('+')) {
                items.push_back(line.substr(1));
            } else if (line.starts_with('-')) {
                // Only the first equal item goes; removing one that is not there does nothing.
                if (const auto item = std::ranges::find(items, line.substr(1)); item != items.end()) items.erase(item);
            } else if (isLast) {
                items.push_back(line);
            }
        }
        if (isLast) break;
    }
    return items;
}

std::string CsvTable::toString() const {
    std::string text;
    for (const Row& row : rows_) text += "[" + StringUtil::join(row, ",") + "]\n";
    return text;
}

}  // namespace kestrova
