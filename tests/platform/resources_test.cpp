/*
 * Looks up resources by type and id and compares their bytes with fixture files read at run time,
 * then checks that failed lookups come back empty and that type names turn into types.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "platform/resources.h"

namespace {

std::string FixtureBytes(const char* name) {
    std::ifstream in(std::string(TQ2_FIXTURES) + "/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(Resources, FindsEachResourceByTypeAndId) {
    struct Case {
        plat::ResourceType type;
        uint16_t id;
        const char* file;
    };
    // Id 7 stands under two types with different files, so matching on the id alone would fail;
    // 65535 is the largest id a uint16_t holds.
    for (const Case& c : {Case{plat::ResourceType::RawData, 7, "raw7.txt"},
                          Case{plat::ResourceType::Wave, 7, "wave7.bin"},
                          Case{plat::ResourceType::Midi, 300, "song300.mid"},
                          Case{plat::ResourceType::Bitmap, 65535, "raw7.txt"}}) {
        plat::ResourceBytes found = plat::FindResource(c.type, c.id);
        ASSERT_TRUE(found) << c.file;
        // The explicit size keeps zero bytes inside a resource from ending the comparison early.
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(found.data), found.size), FixtureBytes(c.file)) << c.file;
    }
}

TEST(Resources, FindsNothingForAMissingIdOrTheWrongType) {
    struct Case {
        plat::ResourceType type;
        uint16_t id;
    };
    // Ids 7 and 300 do exist, but under other types than the ones asked for here.
    for (const Case& c : {Case{plat::ResourceType::RawData, 8}, Case{plat::ResourceType::Midi, 7},
                          Case{plat::ResourceType::Bitmap, 7}, Case{plat::ResourceType::Wave, 300},
                          Case{plat::ResourceType::RawData, 0}}) {
        plat::ResourceBytes found = plat::FindResource(c.type, c.id);
        EXPECT_FALSE(found) << static_cast<int>(c.type) << " " << c.id;
        EXPECT_EQ(found.size, 0u);
    }
}

TEST(Resources, TypeNamesOfTheGameTables) {
    plat::ResourceType type{};
    ASSERT_TRUE(plat::ResourceTypeFromName("WAVE", type));
    EXPECT_EQ(type, plat::ResourceType::Wave);
    ASSERT_TRUE(plat::ResourceTypeFromName("MIDI", type));
    EXPECT_EQ(type, plat::ResourceType::Midi);
    // A null name has to be turned down with false, not read as a string.
    EXPECT_FALSE(plat::ResourceTypeFromName(nullptr, type));
}

}  // namespace
