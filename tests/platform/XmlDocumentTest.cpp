/*
 * Feeds literal XML text to an XmlDocument and checks what can be read back. Load parses the text
 * and answers whether it was well formed, error() holds the message when it was not, and Element
 * gives the top element by name, from which Attribute and Children lead on.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/XmlDocument.h"

namespace {

using platform::XmlDocument;
using platform::XmlElement;

// Reduces elements to their names in document order, so one comparison checks both count and
// order.
std::vector<std::string> Names(const std::vector<XmlElement>& elements) {
    std::vector<std::string> names;
    for (const auto& element : elements) names.push_back(element.name());
    return names;
}

TEST(XmlDocumentTest, ReadsTheTopElementItsAttributesAndItsChildElementsInOrder) {
    XmlDocument document;
    ASSERT_TRUE(document.Load(R"(<?xml version="1.0" encoding="utf-8"?>
<Products ProductKey="k&amp;1">
  <!-- a comment is not an element -->
  <B GameKey="去广告" empty=""/>
  loose text
  <A><Inner/></A>
</Products>)"));
    EXPECT_TRUE(document.error().empty());
    const XmlElement products = document.Element("Products");
    ASSERT_TRUE(products);
    EXPECT_EQ(products.Attribute("ProductKey"), "k&1");
    EXPECT_EQ(products.Attribute("Missing"), std::nullopt);
    const auto children = products.Children();
    EXPECT_EQ(Names(children), (std::vector<std::string>{"B", "A"}));
    EXPECT_EQ(children[0].Attribute("GameKey"), "去广告");
    EXPECT_EQ(children[0].Attribute("empty"), "") << "an empty attribute is present";
    EXPECT_EQ(Names(children[1].Children()), (std::vector<std::string>{"Inner"}));
    EXPECT_FALSE(document.Element("Other")) << "only the top element of that name";
    EXPECT_FALSE(document.Element("B")) << "children are not top elements";
}

TEST(XmlDocumentTest, TextThatIsNotWellFormedXmlIsRefusedWithItsPosition) {
    // The last text is 8 bytes: 3 for the opening tag, the zero byte and 4 for the closing tag.
    // The explicit length keeps the zero inside the string; built from the bare literal it would
    // end after "<P>".
    const std::vector<std::string> texts = {"", "not xml", "<Products><A></Products>", "<Products a=\"1>",
                                            std::string("<P>\0</P>", 8)};
    for (const auto& text : texts) {
        SCOPED_TRACE(text);
        XmlDocument document;
        EXPECT_FALSE(document.Load(text));
        EXPECT_NE(document.error().find("at byte"), std::string::npos) << document.error();
        EXPECT_FALSE(document.Element("Products"));
    }
}

TEST(XmlDocumentTest, AFailedLoadEmptiesAnEarlierDocument) {
    XmlDocument document;
    ASSERT_TRUE(document.Load("<Products/>"));
    ASSERT_TRUE(document.Element("Products"));
    // The same object is reused: a refused text has to drop the earlier tree, and the next good
    // text has to clear the error left here.
    EXPECT_FALSE(document.Load("<Products>"));
    EXPECT_FALSE(document.Element("Products"));
    EXPECT_TRUE(document.Load("<Products/>"));
    EXPECT_TRUE(document.error().empty());
}

}  // namespace
