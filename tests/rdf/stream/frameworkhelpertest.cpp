/*
 * Checks how a version of four parts and an access level are read out of a file name, and what is
 * left of them when the name is incomplete.
 */
#include "rdf/stream/frameworkhelper.h"

#include <gtest/gtest.h>

namespace test {
namespace {

TEST(LabelFileName, GivesTheVersionAndTheAccessLevel)
{
    // A part of the version keeps its low byte, so 256 and 257 become 0 and 1, while the level
    // 70000 stays whole. From the first part that does not fit on, the rest is 0.
    const std::tuple<const char*, CRdfFwVersionNumber, std::uint32_t> names[] = {
        {"Product_1.2.3.4_5.rdf", {1, 2, 3, 4}, 5},
        {"7/8/product1_2 3..4.70000.6.rdf", {1, 2, 3, 4}, 70000},
        {"product_256.257.3.4_5.rdf", {0, 1, 3, 4}, 5},
        {"product_1.2.rdf", {1, 2, 0, 0}, 0},
        {"product_1.2b.3.4_5.rdf", {1, 2, 0, 0}, 0},
        {"product_1.99999999999.3.4_5.rdf", {1, 0, 0, 0}, 0},
        {"Product.rdf", {}, 0},
        {"", {}, 0},
    };
    for (const auto& [name, expectedVersion, expectedLevel] : names) {
        // Starts with nines, so that a value left untouched cannot pass for a zero that was set.
        CRdfFwVersionNumber version{9, 9, 9, 9};
        std::uint32_t accessLevel = 9;
        ReadVersionFromLabelFileName(name, version, accessLevel);
        EXPECT_EQ(version, expectedVersion) << name;
        EXPECT_EQ(accessLevel, expectedLevel) << name;
    }
}

} // namespace
} // namespace test
