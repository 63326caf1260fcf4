/*
 * Checks that the text catalogue returns an empty string for unknown ids and languages, that some
 * ids share one stored text, and that the dialogue keeps its shape and fits the balloon. Split
 * cuts a text into pages of lines, and the shape and fit tests both count on its result. The fit
 * test also runs AllowedBytes over the raw text and measures each line with a font set up by hand,
 * so no graphics device or game fonts are needed.
 */
#include "engine/text_catalogue.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/draw_string.h"

namespace {

// Pages of lines of a text, split at the page and line ends.
std::vector<std::vector<std::string>> Split(const std::string& text) {
    // One page with one empty line exists from the start, so back() is valid at the first byte and
    // an empty text counts as one page of one line.
    std::vector<std::vector<std::string>> pages(1, std::vector<std::string>(1));
    for (char c : text) {
        if (c == '\f') {
            pages.emplace_back(1);
        } else if (c == '\n') {
            pages.back().emplace_back();
        } else {
            // Working byte by byte cannot cut a two-byte character, because AllowedBytes accepts
            // trail bytes only from 0x40 up, above both separators.
            pages.back().back() += c;
        }
    }
    return pages;
}

// The length is a reference value that the shape test allows to drift by a tenth; the pages and
// lines must match exactly.
struct Expected {
    TextId id;
    std::vector<int> linesPerPage;
    int bytes;
};

// Each dialogue text: its pages, the lines on each, and its length.
const Expected kDialogue[] = {
    {153, {1}, 32},        {154, {1}, 40},  {155, {2}, 65},       {156, {2, 2, 5}, 282}, {157, {4, 2}, 243},
    {158, {3}, 92},        {159, {2}, 23},  {160, {3, 1}, 107},   {161, {4}, 125},       {162, {4, 2, 5}, 324},
    {163, {2}, 55},        {164, {2}, 69},  {165, {1}, 22},       {166, {2}, 27},        {167, {4}, 145},
    {168, {3, 2, 5}, 295}, {169, {3}, 100}, {170, {2}, 81},       {171, {1}, 8},         {172, {3}, 90},
    {173, {3, 3, 2}, 257}, {174, {1, 3}, 149}, {175, {1}, 8},     {176, {3}, 104},       {177, {3, 3, 2}, 257},
    {178, {3}, 114},       {179, {1}, 8},   {180, {5}, 178},      {181, {3, 3, 2}, 257}, {182, {4}, 153},
    {183, {1}, 26},        {184, {1}, 6},   {185, {3}, 94},       {186, {2}, 25},        {187, {1}, 22},
    {188, {1}, 26},        {189, {1}, 42},  {190, {3}, 80},       {191, {3, 2}, 132},    {192, {1}, 10},
    {193, {1}, 10},        {194, {2}, 77},
};

// Stops at the first bad byte and describes it in why, which stays untouched when the text passes.
bool AllowedBytes(const std::string& text, std::string& why) {
    for (size_t i = 0; i < text.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        if ((c >= 0x20 && c <= 0x7E) || c == 0x0A || c == 0x0C) continue;
        // A lead byte at the very end is rejected here, which also keeps the read of the trail
        // byte inside the text.
        if (c < 0x81 || c > 0x9F || i + 1 >= text.size()) {
            why = "byte " + std::to_string(c) + " at " + std::to_string(i);
            return false;
        }
        unsigned char t = static_cast<unsigned char>(text[++i]);
        if (t < 0x40 || t > 0xFC || t == 0x7F) {
            why = "trail byte " + std::to_string(t) + " at " + std::to_string(i);
            return false;
        }
    }
    return true;
}

}  // namespace

TEST(TextCatalogue, LooksUpByIdAndLanguage) {
    std::string first = GetText(153);
    EXPECT_EQ(first.size(), 32u);
    EXPECT_EQ(first.find_first_of("\n\f"), std::string::npos);
    // Ids on either side of the range must give an empty string, not null, which EXPECT_STREQ
    // would tell apart.
    EXPECT_STREQ(GetText(201), "");
    EXPECT_STREQ(GetText(-1), "");
    EXPECT_STREQ(GetText(0), "");  // ids 0-152 are never written
    EXPECT_STREQ(GetTextByLanguage(153, 0), "");
    EXPECT_STREQ(GetTextByLanguage(153, 2), "");
    EXPECT_EQ(GetTextByLanguage(153, kLanguageJapanese), GetText(153));
}

// GetText returns a C string, so EXPECT_EQ compares addresses: the ids must return the same stored
// text, not merely equal bytes.
TEST(TextCatalogue, SharesTexts) {
    EXPECT_EQ(GetText(171), GetText(175));
    EXPECT_EQ(GetText(171), GetText(179));
    EXPECT_EQ(GetText(173), GetText(177));
    EXPECT_EQ(GetText(173), GetText(181));
    EXPECT_NE(GetText(172), GetText(176));
}

TEST(TextCatalogue, DialogueKeepsItsShape) {
    for (const Expected& e : kDialogue) {
        SCOPED_TRACE("text " + std::to_string(e.id));
        std::string text = GetText(e.id);
        std::vector<int> lines;
        for (const auto& page : Split(text)) lines.push_back(static_cast<int>(page.size()));
        EXPECT_EQ(lines, e.linesPerPage);
        int bytes = static_cast<int>(text.size());
        // Ten percent either way in whole numbers: 32 bytes allow 29 to 35, while a text of 8
        // bytes has no room to change.
        EXPECT_LE(bytes * 10, e.bytes * 11);
        EXPECT_GE(bytes * 10, e.bytes * 9);
    }
    // The new elf leader's lines: one page of one to three lines each.
    for (TextId id = 195; id <= 200; ++id) {
        SCOPED_TRACE("text " + std::to_string(id));
        auto pages = Split(GetText(id));
        ASSERT_EQ(pages.size(), 1u);
        EXPECT_GE(pages[0].size(), 1u);
        EXPECT_LE(pages[0].size(), 3u);
    }
}

TEST(TextCatalogue, EveryTextFitsTheBalloon) {
    // The balloon's small font and its text box, 296 pixels wide.
    CDrawString small;
    small.m_charAdvance = 6;
    small.m_wideCharWidth = 14;
    small.m_wideCharAdvance = 13;
    for (TextId id = 153; id <= 200; ++id) {
        SCOPED_TRACE("text " + std::to_string(id));
        std::string text = GetText(id);
        ASSERT_FALSE(text.empty());
        EXPECT_STREQ(GetTextByLanguage(id, 0), "");
        std::string why;
        EXPECT_TRUE(AllowedBytes(text, why)) << why;
        for (const auto& page : Split(text)) {
            EXPECT_LE(page.size(), 5u);
            size_t pageBytes = 0;
            for (const std::string& line : page) {
                ASSERT_FALSE(line.empty());
                // The extra byte stands for the line or page end, so a line of 32 bytes counts as
                // 33.
                pageBytes += line.size() + 1;
                int width = small.MeasureLine(reinterpret_cast<const uint8_t*>(line.data()), static_cast<int>(line.size()));
                EXPECT_LE(width, 296);
            }
            EXPECT_LE(pageBytes, 1021u);
        }
    }
}
