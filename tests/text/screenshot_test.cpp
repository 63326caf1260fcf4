// Screenshots of the speech balloon and of the glyphs the dialogue uses,
// drawn through the headless graphics device and compared with the pictures
// in tests/text/golden. To make them again after a deliberate change:
//
//   TQ2_UPDATE_GOLDEN=1 build/tests/text/tq2_tests_text --gtest_filter='Screenshot*'
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "engine/graphics.h"
#include "engine/my_input.h"
#include "engine/text_catalogue.h"
#include "engine/widget_balloon.h"
#include "engine/win_main.h"
#include "game/game_main.h"
#include "platform/graphics_device.h"
#include "platform/headless/headless.h"
#include "platform/image.h"

namespace {

constexpr uint32_t kSky = 0xFF5078A8u;

class Screenshot : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        headless::ResetAll();
        ASSERT_TRUE(CreateGameWindow(plat::CurrentInstance(), 1));
        ASSERT_TRUE(InitGraphics());
        ASSERT_TRUE(LoadTexture(587, 3412, 256));
        ASSERT_TRUE(LoadTexture(588, 3413, 256));
        GetGameMain().InitDrawStrings();
        ASSERT_NE(g_textureTable[590].texture, nullptr);
        ASSERT_NE(g_textureTable[592].texture, nullptr);
    }
    static void TearDownTestSuite() { ReleaseGraphics(); }

    void SetUp() override {
        CMyInput& input = GetMyInput();
        input.m_valid = 1;
        for (int8_t& value : input.m_rows[static_cast<int>(InputRow::Button1)]) value = 0;
        g_pD3DDevice->Clear(plat::kClearTarget | plat::kClearDepth, kSky, 1.0f);
    }

    // The part (x, y, w, h) of the back buffer against the golden picture.
    void Compare(const std::string& name, int x, int y, int w, int h) {
        std::vector<uint32_t> shot;
        const uint32_t* back = g_pD3DDevice->BackBuffer();
        for (int row = y; row < y + h; ++row) {
            for (int col = x; col < x + w; ++col) shot.push_back(back[row * g_pD3DDevice->Width() + col] | 0xFF000000u);
        }
        const std::string path = std::string(TQ2_TEXT_GOLDEN_DIR) + "/" + name + ".png";
        if (std::getenv("TQ2_UPDATE_GOLDEN")) {
            ASSERT_TRUE(plat::WritePngFile(path, shot.data(), w, h));
            return;
        }
        std::ifstream file(path, std::ios::binary);
        ASSERT_TRUE(file) << "no golden picture " << path;
        std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        plat::Image golden;
        ASSERT_TRUE(plat::DecodePng(bytes.data(), bytes.size(), golden));
        ASSERT_EQ(golden.width, w);
        ASSERT_EQ(golden.height, h);
        size_t differing = 0;
        for (size_t i = 0; i < shot.size(); ++i) differing += (golden.pixels[i] | 0xFF000000u) != shot[i];
        EXPECT_EQ(differing, 0u) << name << ": pixels differ from the golden picture";
        if (differing != 0) plat::WritePngFile(std::string(::testing::TempDir()) + name + ".png", shot.data(), w, h);
    }
};

}  // namespace

// The balloon over Luka's demand for the charm (text 155), typed up to the
// middle of its second line.
TEST_F(Screenshot, BalloonTypingAJapaneseLine) {
    CWidgetBalloon balloon;
    balloon.Say(2600, 3000, 155);
    for (int frame = 0; frame < 10 + 28; ++frame) {
        balloon.Update();
        if (frame < 10 + 27) {
            balloon.Draw();
        }
    }
    ASSERT_EQ(balloon.GetState(), 2);
    g_pD3DDevice->Clear(plat::kClearTarget | plat::kClearDepth, kSky, 1.0f);
    balloon.Draw();
    ASSERT_EQ(balloon.m_typewriter.position, 2 * 17 + 1 + 2 * 10);  // a line, its end, 10 characters
    Compare("balloon_typing", balloon.m_x - 16, balloon.m_y - 16, 352, 160);
}

// Every two-byte character of the dialogue in the small font on the
// balloon's interior colour, then as many again in the large font, then the
// printable ASCII characters.
TEST_F(Screenshot, GlyphsOfTheDialogue) {
    std::set<std::string> characters;
    for (TextId id = 153; id <= 200; ++id) {
        const std::string text = GetText(id);
        for (size_t i = 0; i < text.size(); ++i) {
            if (static_cast<uint8_t>(text[i]) >= 0x80) {
                characters.insert(text.substr(i, 2));
                ++i;
            }
        }
    }
    std::string small, large;
    int n = 0;
    for (const std::string& c : characters) {
        small += c;
        if (++n % 48 == 0) small += '\n';
    }
    n = 0;
    for (const std::string& c : characters) {
        if (n >= 35 * 9) break;
        large += c;
        if (++n % 35 == 0) large += '\n';
    }
    g_pD3DDevice->Clear(plat::kClearTarget | plat::kClearDepth, 0xFFFFFBF0u, 1.0f);
    GetGameMain().m_drawString[1].Draw(small.c_str(), 4, 4, 632, 0, 5);
    GetGameMain().m_drawString[2].Draw(large.c_str(), 4, 80, 632, 0, 5);
    // The single-byte sheets, with the in-game screen's label.
    const char ascii[] = " !\"#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`abcdefghijklmnopqrstuvwxyz{|}~";
    GetGameMain().m_drawString[1].Draw(ascii, 4, 250, 632, 0, 5);
    GetGameMain().m_drawString[2].Draw("Button3 Skip", 4, 266, 632, 0, 5);
    Compare("dialogue_glyphs", 0, 0, 640, 290);
}
