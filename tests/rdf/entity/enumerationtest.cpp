/*
 * Pins down the text that enumeration values give for logs and messages: name and number where the
 * number has a name, else the bare number in hex.
 */
#include "rdf/entity/enumerations.h"

#include <gtest/gtest.h>

namespace test {
namespace {

TEST(Enumeration, ShowsItsNameAndNumberInTheStyleOfItsClass)
{
    EXPECT_EQ(CRdfVantorJobActionType(1).ToString(), "SCRIPT_ACTION (1)");
    EXPECT_EQ(CRdfTarv20DcsFaceplatePropertyID(20000).ToString(), "DCS_FACEPLATE_PROPERTY_ID_MAX (20000)");
    EXPECT_EQ(CRdfTypeSpecifier(0x2C7).ToString(), "ARRAY_OF_POINT ( 0x2C7)");
    EXPECT_EQ(CRdfTarv20ScreenItemPropertyID(542).ToString(), "ALARM_BLOCK ( 542)");
    EXPECT_EQ(CRdfTarv20ScreenItemTypeID(0).ToString(), "HMI_UNKNOWN ( 0)");
    EXPECT_EQ(CRdfTarv20ScreenEventId(1000).ToString(), "ACTIVATED ( 1000)");
    // The same class as the line above, yet its unknown value has no blank after the bracket.
    EXPECT_EQ(CRdfTarv20ScreenEventId(0).ToString(), "UNKNOWN_TYPE (0)");
}

TEST(Enumeration, ShowsANumberWithoutANameAtItsWidth)
{
    EXPECT_EQ(CRdfVantorTriggerType(7).ToString(), "0x07");
    // 12345 is 0x3039, filled up to eight digits here and to two for the trigger type above.
    EXPECT_EQ(CRdfTarv20ScreenItemPropertyID(12345).ToString(), "0x00003039");
}

} // namespace
} // namespace test
