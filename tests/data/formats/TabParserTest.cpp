/*
 * Parses tab-indented text into a tree of nodes, each a list of words with children, and expands
 * macros, which are top-level nodes whose first word starts with an asterisk. Trees are flattened
 * by outline() so that a whole result fits in one string; expanded() does the same for a single
 * node after macro expansion.
 */
#include "data/formats/TabParser.h"

#include <fmt/format.h>

#include "support/app/FailsWith.h"

namespace kestrova {
namespace {

/// "a,b(c)(d)" is the line "a b" with the children "c" and "d".
std::string outline(const Node& node) {
    std::string text = fmt::format("{}", fmt::join(node.params, ","));
    for (const Node& child : node.nodes) text += "(" + outline(child) + ")";
    return text;
}

// The node must exist at the top level, as the result of findNode is dereferenced unchecked.
std::string expanded(std::string_view text, std::string_view id) {
    TabParser parser(text);
    parser.expandParams();
    return outline(*parser.root.findNode(id));
}

TEST(TabParser, BuildsTheTreeFromTabsAndSkipsComments) {
    // A leading space is no indent, and a line of tabs alone is skipped however deep it is. A #
    // cuts the line even inside quotes, leaving the opening quote on the word. A block comment
    // joins what stands on either side, so a and b become ab.
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"\t\t\n# only a comment\n", ""},
        {"a\n\tb\n\t\tc\nd", "(a(b(c)))(d)"},
        {"a\r\n\tb\r\n\r\n\t\t\t\n\tc\r\n", "(a(b)(c))"},
        {"a\n b", "(a)(b)"},
        {"a \"b c\" d # e", "(a,b c,d)"},
        {"a \"b # c\"", "(a,\"b)"},
        {"\" say \"two words\"", "(\",say,two words)"},
        {"a#* one\n\ttwo *#b #*#c", "(ab,c)"},
    };
    for (const auto& [text, tree] : cases) EXPECT_EQ(outline(TabParser(text).root), tree) << text;
}

TEST(TabParser, NamesThePlaceOfAFault) {
    // Blank lines count towards the line number; the figure in brackets is the number of tabs.
    EXPECT_THAT([] { TabParser("a\n\n\t\tb"); }, failsWith("Invalid indent on line 3 (2)"));
    EXPECT_THAT([] { TabParser("\ta"); }, failsWith("Invalid indent on line 1 (1)"));
    EXPECT_THAT([] { TabParser("a #* open"); }, failsWith("Unclosed block comment: #* open..."));
}

TEST(TabParser, FindsOnlyTheFirstDirectChild) {
    const TabParser parser("a 1\n\tb\na 2");
    EXPECT_EQ(parser.root.findNode("a")->param(1), "1");
    EXPECT_EQ(parser.root.findNode("a")->param(2), "");
    EXPECT_EQ(parser.root.findNode("b"), nullptr);
    EXPECT_EQ(parser.root.toString(), "\n\ta 1\n\t\tb\n\ta 2\n");
}

TEST(TabParser, ExpandsMacrosWithArgumentsAheadOfOwnChildren) {
    // The call's arguments give way to the macro's own words, here "a y", while b appears only
    // where the child uses $2. With no third argument, $3 stays as written.
    EXPECT_EQ(expanded("*Mac $1 y\n\tc P/$2 $3\nERR G $Mac a b\n\town", "ERR"), "ERR,G,Mac,a,y(c,P/b,$3)(own)");
}

TEST(TabParser, ExpandsMacrosInsideMacrosDefinedEarlierOrLater) {
    const std::string macros = "*Outer\n\t$Inner $1\n*Inner\n\tsay $1 a*b:c\n";
    EXPECT_EQ(expanded(macros + "E $Outer x", "E"), "E,Outer(Inner(say,x,b))");
    EXPECT_EQ(expanded("E $Outer x\n" + macros, "E"), "E,Outer(Inner(say,x,b))");
}

TEST(TabParser, RefusesMissingAndCircularMacros) {
    EXPECT_THAT([] { expanded("E $Gone", "E"); }, failsWith("Node not found: *Gone"));
    EXPECT_THAT([] { expanded("E $Tick\n*Tick\n\t$Tock\n*Tock\n\t$Tick", "E"); }, failsWith("refers to itself: *Tick"));
    EXPECT_THAT([] { expanded("*Loop\n\t$Loop\n\t$Loop", "*Loop"); }, failsWith("*Loop"));
}

}  // namespace
}  // namespace kestrova
