#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace kestrova {

class CsvTable;

/// A view of one column. It must not outlive its table.
class Col {
public:
    Col(const CsvTable& table, std::string id) : table_(&table), id_(std::move(id)) {}

    const std::string& id() const { return id_; }
    const std::string& get(std::string_view rowId) const;

private:
    const CsvTable* table_;
    std::string id_;
};

/// Comma-separated text whose first row names the columns and whose first column names the rows.
/// Cells are trimmed, and whatever the table lacks reads as the empty text.
class CsvTable {
public:
    using Row = std::vector<std::string>;

    struct PoppedRow {
        /// An empty last cell is not stored.
        Row cols;
        /// Where the next row starts.
        std::size_t end = 0;
    };

    /// Throws on an unclosed quote. Empty lines are skipped.
    explicit CsvTable(std::string_view text);

    static PoppedRow popRow(std::string_view text, std::size_t start);

    /// Every row but the first; cell 0 is the row's id.
    const std::vector<Row>& rows() const { return rows_; }
    const Row& colIdList() const { return colIdList_; }
    int numRows() const { return static_cast<int>(rows_.size()); }
    int numCols() const { return static_cast<int>(colIdList_.size()); }

    const std::string& getCell(std::string_view colId, std::string_view rowId) const;
    /// Does nothing unless both ids are in the table.
    void setCell(std::string_view colId, std::string_view rowId, std::string val);
    Col getCol(std::string colId) const { return {*this, std::move(colId)}; }

    /// The lines of a row from the left up to a column: "+x" adds x and "-x" removes it for all later columns, while
    /// a plain line counts only in its own column.
    std::vector<std::string> getAccumulatedRow(std::string_view throughColId, std::string_view rowId) const;

    std::string toString() const;

private:
    std::map<std::string, std::size_t, std::less<>> rowIds_;
    std::map<std::string, std::size_t, std::less<>> colIds_;
    Row colIdList_;
    std::vector<Row> rows_;
};

}  // namespace kestrova
