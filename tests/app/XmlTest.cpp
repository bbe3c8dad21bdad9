/*
 * Feeds short documents to the XML reader and checks what comes back: converted attributes, text,
 * printed form, failures and lookups. Some values are built by hand, printed and parsed again, so
 * writing and reading check each other.
 */
#include "app/Xml.h"

#include <gmock/gmock.h>

#include "support/app/Expect.h"

namespace kestrova {
namespace {

TEST(Xml, ReadsAttributesAndMixedContent) {
    const std::string text = "<?xml version='1.0'?><!-- c -->\n<a n='0x10' on='True'>x &amp; <b/> <![CDATA[<y>]]></a>";
    // The three NUL bytes after the root are padding that the parser has to tolerate.
    const Xml root = Xml::parseRoot(text + std::string(3, '\0'));
    EXPECT_EQ(root.attInt("n"), 16);
    // 'True' with a capital reads as false; the default of true is for an absent attribute.
    EXPECT_FALSE(root.attBool("on", true));
    EXPECT_EQ(root.attFloat("absent", 2), 2);
    EXPECT_EQ(root.innerText(), "x &  <y>");
    EXPECT_EQ(root.child("b").parent(), &root);
    EXPECT_FAILURE(root.att("id"), "a is missing attribute id");
}

TEST(Xml, PrintsCompactlyAndKeepsAwkwardValues) {
    Xml root = Xml::createElement("a");
    root.addElement("b").set("v", "1").set("v", "2");
    EXPECT_EQ(root.toString(), R"(<a><b v="2"/></a>)");

    const std::string awkward = "<\"ä\" & '\n\t'>";
    EXPECT_EQ(Xml::parseRoot(root.set("v", awkward).toString()).att("v"), awkward);
}

TEST(Xml, RejectsBadDocumentsByName) {
    EXPECT_FAILURE(Xml::parse("<a>\n<b></a>", "Paths.xml"), "Paths.xml on line 2");
    EXPECT_FAILURE(Xml::parseRoot(""), "no root element");

    // The document is well formed, so the refusal comes from its 50,000 levels of nesting alone.
    std::string deep;
    for (int i = 0; i < 50'000; ++i) deep += "<a>";
    for (int i = 0; i < 50'000; ++i) deep += "</a>";
    EXPECT_FAILURE(Xml::parse(deep), "too deeply");
}

TEST(Xml, LookupsWorkOnACopy) {
    Xml original = Xml::parseRoot("<r><path/><x/><path id='b'/></r>");
    const Xml root = original;
    // Emptying the original shows that the copy has children of its own.
    original.clearChildren();

    const Xml* second = XmlUtil::getFirstChild(root, "path", "id", "b");
    ASSERT_TRUE(second);
    EXPECT_EQ(XmlUtil::getNextSibling(root.child("path")), second);
    EXPECT_FALSE(XmlUtil::getNextSibling(*second));
    EXPECT_FALSE(XmlUtil::getNextSibling(root.child("x")));
    EXPECT_EQ(XmlUtil::getFirstChildAtt(root, "path", "id"), "b");
}

}  // namespace
}  // namespace kestrova
