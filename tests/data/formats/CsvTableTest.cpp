/*
 * Checks a comma-separated table whose columns are found by the header row and whose rows by their
 * first cell, along with the signed lines that build up a list from column to column.
 */
#include "data/formats/CsvTable.h"

#include "support/app/FailsWith.h"

namespace kestrova {
namespace {

using testing::ElementsAre;

TEST(CsvTable, ReadsQuotedAndTrimmedCells) {
    // Quotes may open and close in the middle of a cell. A comma right before a line feed adds no
    // cell, but one before a carriage return adds an empty one.
    const std::pair<const char*, CsvTable::Row> cases[] = {
        {"a, b ,c\nnext", {"a", "b", "c"}},
        {"\"x,\n\"\"y\"\"\",z", {"x,\n\"y\"", "z"}},
        {"lost\" kept \"too", {"kept too"}},
        {"a,,b,\n", {"a", "", "b"}},
        {"a,\r\n", {"a", ""}},
    };
    for (const auto& [text, row] : cases) EXPECT_EQ(CsvTable::popRow(text, 0).cols, row) << text;
    EXPECT_THAT([] { CsvTable("a,\"b\"\"rest"); }, failsWith("Unclosed quote from rest"));
}

TEST(CsvTable, WhateverIsMissingReadsAsEmpty) {
    // Blank lines are not counted, and the later of the two A rows is the one found.
    CsvTable table("ID,1,2\nA,old\n\nA,new,\n\r\n");
    EXPECT_EQ(table.numRows(), 2);
    EXPECT_EQ(table.numCols(), 3);
    EXPECT_EQ(table.getCol("1").get("A"), "new");
    EXPECT_EQ(table.getCell("2", "A"), "");

    table.setCell("2", "A", "grown");
    // Column 3 is not in the header, so this write has no effect.
    table.setCell("3", "A", "nowhere");
    EXPECT_EQ(table.getCell("2", "A"), "grown");
    EXPECT_EQ(table.getCell("3", "A"), "");
    EXPECT_EQ(CsvTable("").getCell("1", "A"), "");
}

TEST(CsvTable, SignedLinesCarryOverAndPlainLinesDoNot) {
    // Column 1 collects A, B, B. Column 2 removes one A and one B, ignores the unknown Z and shows
    // C for itself alone, so column 3 starts again from the single B.
    const CsvTable table("ID,1,2,3\nR,\"+A\n+B\n+B\",\"-A\n-B\n-Z\nC\",D");
    EXPECT_THAT(table.getAccumulatedRow("1", "R"), ElementsAre("A", "B", "B"));
    EXPECT_THAT(table.getAccumulatedRow("2", "R"), ElementsAre("B", "C"));
    EXPECT_THAT(table.getAccumulatedRow("3", "R"), ElementsAre("B", "D"));
    EXPECT_THAT(table.getAccumulatedRow("9", "R"), ElementsAre("B"));
}

}  // namespace
}  // namespace kestrova
