#include "strings/pagetexts.h"

#include <gtest/gtest.h>

namespace {

using namespace tavrix;
using tavrix::strings::GroupsOf;
using tavrix::strings::Rs;

// What the pages show their boxes under: C5 its printed code and its
// letter, every other page all its bands.
TEST(BandGroups, C5SplitsItsCodeFromItsLetter) {
    const auto groups = GroupsOf(codes::PageId::C5);
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0].caption, Rs::NumberCode);
    EXPECT_EQ(groups[0].first, 0u);
    EXPECT_EQ(groups[0].end, 3u);
    EXPECT_EQ(groups[1].caption, Rs::Tolerance);
    EXPECT_EQ(groups[1].first, 3u);
    EXPECT_EQ(groups[1].end, 4u);
}

TEST(BandGroups, OtherPagesShowAllTheirBandsTogether) {
    const auto r4 = GroupsOf(codes::PageId::R4);
    ASSERT_EQ(r4.size(), 1u);
    EXPECT_EQ(r4[0].caption, Rs::Bands);
    EXPECT_EQ(r4[0].first, 0u);
    EXPECT_EQ(r4[0].end, 6u);
    const auto d1 = GroupsOf(codes::PageId::D1);
    ASSERT_EQ(d1.size(), 1u);
    EXPECT_EQ(d1[0].end, 3u);
}

} // namespace
