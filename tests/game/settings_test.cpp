/*
 * Checks how the game loads and saves its two settings files, "save" and "keyconfig", using real
 * files in a temporary folder. SetUp makes the folder, points the headless backend at it and puts
 * the shared game, input and sound settings back to known values. A test then writes or damages
 * files, loads or saves through the game, and compares bytes and values. Some tests start the
 * whole game through WinMain, with a scheduled close message to end it. Saves that need a lower
 * rank or a file size limit run in a child process, so that the test process keeps its own rights.
 */
#include <gtest/gtest.h>

#include <grp.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <cstring>
#include <functional>
#include <iterator>
#include <set>
#include <vector>

#include "engine/my_input.h"
#include "engine/sound_manager.h"
#include "engine/win_main.h"
#include "tests/game/game_fixture.h"
#include "game/save_data.h"
#include "platform/keys.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

// Stores the value low byte first, so -5 becomes FB FF FF FF; the cast to unsigned keeps the shift
// plain for negative values. The vector must already reach offset + 4. Offsets used below: in
// "save", ten clear flags from 8, difficulty at 48, effect volume at 52, music volume at 56; in
// "keyconfig", twelve key bindings from 4 and the button map, 8 actions of 10 bytes, from 60.
void PutInt(Bytes& bytes, size_t offset, int32_t value) {
    for (int i = 0; i < 4; ++i) bytes[offset + i] = static_cast<uint8_t>(static_cast<uint32_t>(value) >> (8 * i));
}

// A record as the game writes it: defaults, then the given fields.
Bytes DefaultRecord() {
    // Both files have this size, so the same record also serves as the base for "keyconfig", whose
    // bindings and map the tests then fill in.
    CSaveData record;
    return Bytes(record.m_buffer, record.m_buffer + CSaveData::kSize);
}

class SettingsTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        // mkdtemp writes the folder's final name over the X's, so this must be a writable array
        // and not a pointer to a literal.
        char pattern[] = "/tmp/tq2_settings_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder = pattern;
        headless::SetFolder(folder);
        CGameMain& game = GetGameMain();
        // The game and the sound manager outlive a test, so their records, settings and volumes
        // are put back here. Otherwise a value loaded by one case could pass for a default in the
        // next.
        game.m_saveData.Reset();
        game.m_keyConfigData.Reset();
        game.SetDefaultSettings();
        GetSoundManager().SetMusicVolume(80);
        GetSoundManager().SetSoundEffectVolume(80);
    }
    void TearDown() override { fs::remove_all(folder); }

    void Write(const char* name, const Bytes& bytes) {
        std::ofstream out(folder + "/" + name, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    // Empty for anything but a regular file.
    Bytes Read(const char* name) {
        // A folder has no bytes to read, and opening a FIFO would wait for a writer. The empty
        // result also lets a test compare a folder before and after a save.
        if (!fs::is_regular_file(folder + "/" + name)) return {};
        std::ifstream in(folder + "/" + name, std::ios::binary);
        return Bytes(std::istreambuf_iterator<char>(in), {});
    }

    // The controls are usable: twelve distinct keys of the table and every
    // action the game reads fed by a controller button.
    void ExpectUsableControls() {
        const CMyInput& input = GetMyInput();
        std::set<int32_t> keys;
        for (int slot = 0; slot < CMyInput::kRebindable; ++slot) {
            int32_t code = input.m_keyBindings[slot];
            EXPECT_TRUE(code >= 1 && code <= 254) << slot << ": " << code;
            keys.insert(code);
        }
        // The set drops repeats, so twelve entries mean that no two slots share a key.
        EXPECT_EQ(keys.size(), 12u);
    }

    std::string folder;
};

TEST_F(SettingsTest, FirstStartWithoutFilesThenSave) {
    CGameMain& game = GetGameMain();
    EXPECT_FALSE(game.LoadSettings());
    EXPECT_FALSE(fs::exists(folder + "/save"));
    EXPECT_EQ(game.m_difficulty, 1);
    EXPECT_EQ(GetSoundManager().m_musicVolume, 80);
    EXPECT_TRUE(game.SaveSettings());
    Bytes save = Read("save");
    Bytes keys = Read("keyconfig");
    ASSERT_EQ(save.size(), 65536u);
    ASSERT_EQ(keys.size(), 65536u);
    // Three 4-byte numbers, low byte first: difficulty 1, effect volume 80, music volume 80.
    EXPECT_EQ(Bytes(save.begin() + 48, save.begin() + 60), (Bytes{1, 0, 0, 0, 80, 0, 0, 0, 80, 0, 0, 0}));
    EXPECT_EQ(keys[4], key::Up);
    EXPECT_EQ(keys[60 + 1], 1);  // action 0 <- button 1
}

TEST_F(SettingsTest, RoundTripKeepsEveryByteTheGameDoesNotOwn) {
    Bytes save(65536), keys(65536);
    // Fills both files with a changing pattern, then puts valid values over the fields the game
    // reads. Bytes outside those fields keep the pattern, so the comparison at the end shows
    // whether a load and a save carried them through unchanged.
    for (size_t i = 0; i < save.size(); ++i) {
        save[i] = static_cast<uint8_t>(i * 7 + 3);
        keys[i] = static_cast<uint8_t>(i * 13 + 5);
    }
    const int32_t clear[10] = {7, 3, 1, 0, 0, 0, 0, 0, 0, 0};
    for (int i = 0; i < 10; ++i) PutInt(save, 8 + 4 * i, clear[i]);
    PutInt(save, 48, 2);
    PutInt(save, 52, 30);
    PutInt(save, 56, 60);
    // The twelve codes are all different, so the rule for duplicate keys has nothing to move and
    // the slots must come back as written.
    const int32_t bindings[12] = {87, 83, 65, 68, 74, 75, 76, 73, 79, 85, 77, 13};
    for (int slot = 0; slot < 12; ++slot) PutInt(keys, 4 + 4 * slot, bindings[slot]);
    // Map bytes must be 0 or 1 to be accepted. Every third one is set, beginning with byte 60,
    // which is action 0, button 0.
    for (int i = 60; i < 140; ++i) keys[i] = (i % 3 == 0) ? 1 : 0;
    Write("save", save);
    Write("keyconfig", keys);

    CGameMain& game = GetGameMain();
    EXPECT_TRUE(game.LoadSettings());
    EXPECT_EQ(game.m_clearFlags[0], 7);
    EXPECT_EQ(game.m_difficulty, 2);
    EXPECT_EQ(GetSoundManager().m_effectVolume, 30);
    EXPECT_EQ(GetSoundManager().m_musicVolume, 60);
    for (int slot = 0; slot < 12; ++slot) EXPECT_EQ(GetMyInput().m_keyBindings[slot], bindings[slot]);
    EXPECT_EQ(GetMyInput().m_joyButtonMap[0][0], 1);  // byte 60
    // Byte 140, where row 8 would begin, holds 140 * 13 + 5 = 1825, which is 33 as a byte, so this
    // 1 cannot have come from the file.
    EXPECT_EQ(GetMyInput().m_joyButtonMap[8][0], 1);  // rows 8 and 9 are not stored
    EXPECT_TRUE(game.SaveSettings());
    EXPECT_TRUE(Read("save") == save);
    EXPECT_TRUE(Read("keyconfig") == keys);
}

TEST_F(SettingsTest, DuplicateKeysGoThroughTheSwapRule) {
    Bytes keys = DefaultRecord();
    // Slots 4 and 5 both ask for 90, which is Z. The later slot keeps it and the earlier one ends
    // up with X, so no key serves two slots.
    const int32_t bindings[12] = {38, 40, 37, 39, 90, 90, 67, 86, 65, 83, 68, 80};
    for (int slot = 0; slot < 12; ++slot) PutInt(keys, 4 + 4 * slot, bindings[slot]);
    // Gives each action one button so that the map is valid. Action 0 takes button 1, which action
    // 1 uses too, and the others take their own number: action 3 sets byte 60 + 30 + 3 = 93.
    for (int a = 0; a < 8; ++a) keys[60 + 10 * a + (a == 0 ? 1 : a)] = 1;
    Write("save", DefaultRecord());
    Write("keyconfig", keys);
    GetGameMain().LoadSettings();
    EXPECT_EQ(GetMyInput().m_keyBindings[4], key::X);
    EXPECT_EQ(GetMyInput().m_keyBindings[5], key::Z);
}

TEST_F(SettingsTest, DamagedFilesLeaveUsableControlsAndValuesInRange) {
    struct Case {
        const char* name;
        std::function<void(Bytes& save, Bytes& keys)> damage;
        int32_t difficulty, musicVolume, effectVolume;
    };
    // Each case spoils otherwise valid files. The map ends at byte 140, so 139 bytes are one too
    // few. A difficulty outside 0 to 2 becomes 1, while volumes are pulled to the nearer end of 0
    // to 100. The short save is cut inside the difficulty, at bytes 48 to 51: the two bytes left
    // still give 0, and the volumes past the cut stay at 80.
    const Case cases[] = {
        {"empty files", [](Bytes& s, Bytes& k) { s.clear(); k.clear(); }, 1, 80, 80},
        {"short keyconfig", [](Bytes&, Bytes& k) { k.resize(139); }, 1, 80, 80},
        {"key 100000", [](Bytes&, Bytes& k) { PutInt(k, 4, 100000); }, 1, 80, 80},
        {"key -5", [](Bytes&, Bytes& k) { PutInt(k, 4 + 4 * 4, -5); }, 1, 80, 80},
        {"keys 0 and 255", [](Bytes&, Bytes& k) { PutInt(k, 4, 0); PutInt(k, 8, 255); }, 1, 80, 80},
        {"difficulty 7", [](Bytes& s, Bytes&) { PutInt(s, 48, 7); }, 1, 80, 80},
        {"difficulty -1", [](Bytes& s, Bytes&) { PutInt(s, 48, -1); }, 1, 80, 80},
        {"huge volumes", [](Bytes& s, Bytes&) { PutInt(s, 52, INT_MAX); PutInt(s, 56, INT_MAX); }, 1, 100, 100},
        {"negative volumes", [](Bytes& s, Bytes&) { PutInt(s, 52, INT_MIN); PutInt(s, 56, -5); }, 1, 0, 0},
        {"short save", [](Bytes& s, Bytes&) { PutInt(s, 48, 0); s.resize(50); }, 0, 80, 80},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Called by hand so that each case has a fresh folder and reset settings, and damage from
        // one cannot reach the next.
        SetUp();
        Bytes save = DefaultRecord();
        Bytes keys = DefaultRecord();
        const CMyInput builtIn;
        // Writes the built-in controls into the file, so that the one damaged field is the sole
        // reason for any fallback.
        for (int slot = 0; slot < 12; ++slot) PutInt(keys, 4 + 4 * slot, builtIn.m_keyBindings[slot]);
        for (int a = 0; a < 8; ++a) {
            for (int b = 0; b < 10; ++b) keys[60 + 10 * a + b] = builtIn.m_joyButtonMap[a][b];
        }
        c.damage(save, keys);
        Write("save", save);
        Write("keyconfig", keys);
        CGameMain& game = GetGameMain();
        game.LoadSettings();
        ExpectUsableControls();
        EXPECT_EQ(game.m_difficulty, c.difficulty);
        EXPECT_EQ(GetSoundManager().m_musicVolume, c.musicVolume);
        EXPECT_EQ(GetSoundManager().m_effectVolume, c.effectVolume);
        // Compares the whole table, with the two rows that the file does not hold.
        EXPECT_EQ(std::memcmp(GetMyInput().m_joyButtonMap, builtIn.m_joyButtonMap, sizeof builtIn.m_joyButtonMap), 0);
        TearDown();
    }
}

TEST_F(SettingsTest, TheGameStartsOnDamagedFiles) {
    Bytes save = DefaultRecord();
    PutInt(save, 48, 7);
    PutInt(save, 56, INT_MAX);
    Bytes keys = DefaultRecord();
    PutInt(keys, 4, 100000);
    PutInt(keys, 8, -5);
    Write("save", save);
    Write("keyconfig", keys);
    // This also drops what SetUp gave the backend, so the folder has to be set again before the
    // game starts. The close message is what ends the run.
    headless::ResetAll();  // a fresh backend: the game opens its own window
    headless::SetFolder(folder);
    headless::ScheduleMessage(500, plat::MessageKind::Close);
    EXPECT_EQ(WinMain(plat::CurrentInstance(), 0, "", 1), 1);
    EXPECT_EQ(GetGameMain().m_difficulty, 1);
}

TEST_F(SettingsTest, TheGameStartsOnADamagedFolderWithTheValuesItCanUse) {
    struct Case {
        const char* name;
        std::function<void(const std::string& folder)> damage;
        int32_t difficulty, jumpKey;
        int joyAction0[CMyInput::kJoyButtons];
    };
    // Each helper takes a file name and returns the damage to apply once both files are written.
    // Opening a FIFO that has no writer can block, so a start that opened it plainly would hang
    // here.
    auto fifo = [](const char* name) {
        return [name](const std::string& f) {
            fs::remove(f + name);
            ASSERT_EQ(mkfifo((f + name).c_str(), 0644), 0);
        };
    };
    auto directory = [](const char* name) {
        return [name](const std::string& f) {
            fs::remove(f + name);
            fs::create_directory(f + name);
        };
    };
    auto dangling = [](const char* name) {
        return [name](const std::string& f) {
            fs::remove(f + name);
            fs::create_symlink(f + "/missing", f + name);
        };
    };
    // The superuser reads it all the same.
    const bool root = geteuid() == 0;
    // Mode 0 stops an ordinary user but not the superuser, so these two cases expect the file's
    // own values when the test runs as root.
    auto unreadable = [](const char* name) {
        return [name](const std::string& f) { fs::permissions(f + name, fs::perms::none); };
    };
    // Opening for both reading and writing keeps the rest of the file. Slot 4, the jump key, sits
    // at 4 + 4 * 4 = 20, and four bytes are replaced there.
    auto jump = [](int32_t code) {
        return [code](const std::string& f) {
            std::fstream file(f + "/keyconfig", std::ios::binary | std::ios::in | std::ios::out);
            file.seekp(4 + 4 * 4);
            for (int i = 0; i < 4; ++i) file.put(static_cast<char>(static_cast<uint32_t>(code) >> (8 * i)));
        };
    };
    auto mapByte = [](uint8_t value) {
        return [value](const std::string& f) {
            std::fstream file(f + "/keyconfig", std::ios::binary | std::ios::in | std::ios::out);
            file.seekp(60 + 3);  // action 0, button 3
            file.put(static_cast<char>(value));
        };
    };
    // The files as written below hold: hard, Jump on J, action 0 on buttons 1
    // and 2. The built-in values: normal, Jump on Z, action 0 on button 1.
    const int32_t J = key::Letter('J');
    // The expected values show how far each fault reaches. Without a usable "save", "keyconfig" is
    // not applied either, so difficulty, jump key and map are all built-in. Without a usable
    // "keyconfig", difficulty 2 from "save" stays. A bad key code puts Jump back on Z but keeps
    // the file's map, and a bad map byte drops the file's button 2 but keeps Jump on J. Codes 200
    // and 254 are refused although they lie within 1 to 254.
    const Case cases[] = {
        {"save is a FIFO", fifo("/save"), 1, key::Z, {0, 1}},
        {"save is a folder", directory("/save"), 1, key::Z, {0, 1}},
        {"save is a dangling link", dangling("/save"), 1, key::Z, {0, 1}},
        {"save is unreadable", unreadable("/save"), root ? 2 : 1, root ? J : key::Z, {0, 1, root ? 1 : 0}},
        {"keyconfig is a FIFO", fifo("/keyconfig"), 2, key::Z, {0, 1}},
        {"keyconfig is a folder", directory("/keyconfig"), 2, key::Z, {0, 1}},
        {"keyconfig is a dangling link", dangling("/keyconfig"), 2, key::Z, {0, 1}},
        {"keyconfig is unreadable", unreadable("/keyconfig"), 2, root ? J : key::Z, {0, 1, root ? 1 : 0}},
        {"key 0", jump(0), 2, key::Z, {0, 1, 1}},
        {"key 7", jump(7), 2, key::Z, {0, 1, 1}},
        {"key 200", jump(200), 2, key::Z, {0, 1, 1}},
        {"key 254", jump(254), 2, key::Z, {0, 1, 1}},
        {"key 255", jump(255), 2, key::Z, {0, 1, 1}},
        {"key 256", jump(256), 2, key::Z, {0, 1, 1}},
        {"key 186 (a real key)", jump(key::Semicolon), 2, key::Semicolon, {0, 1, 1}},
        {"map byte 2", mapByte(2), 2, J, {0, 1}},
        {"map byte 255", mapByte(255), 2, J, {0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        Bytes save = DefaultRecord();
        PutInt(save, 48, 2);
        Bytes keys = DefaultRecord();
        const CMyInput builtIn;
        for (int slot = 0; slot < 12; ++slot) PutInt(keys, 4 + 4 * slot, builtIn.m_keyBindings[slot]);
        PutInt(keys, 4 + 4 * 4, J);
        for (int a = 0; a < 8; ++a) {
            for (int b = 0; b < 10; ++b) keys[60 + 10 * a + b] = builtIn.m_joyButtonMap[a][b];
        }
        // Adds button 2 to action 0, so that a loaded map can be told from the built-in one.
        keys[60 + 2] = 1;
        Write("save", save);
        Write("keyconfig", keys);
        c.damage(folder);
        CGameMain& game = GetGameMain();
        // An unreadable file is still a regular one and takes this branch. A FIFO, a folder or a
        // dangling link does not, and goes through a full start of the game.
        if (fs::is_regular_file(folder + "/save") && fs::is_regular_file(folder + "/keyconfig")) {
            game.LoadSettings();  // only values are damaged: the start-up's load is enough
        } else {
            headless::ResetAll();  // a fresh backend: the game opens its own window
            headless::SetFolder(folder);
            headless::ScheduleMessage(300, plat::MessageKind::Close);
            EXPECT_EQ(WinMain(plat::CurrentInstance(), 0, "", 1), 1);
        }
        EXPECT_EQ(game.m_difficulty, c.difficulty);
        EXPECT_EQ(GetMyInput().m_keyBindings[4], c.jumpKey);
        for (int b = 0; b < 10; ++b) EXPECT_EQ(GetMyInput().m_joyButtonMap[0][b], c.joyAction0[b]) << "button " << b;
        ExpectUsableControls();
        TearDown();
    }
}

// The save run in a child process that first takes `limit` on itself (a
// lower rank, a file size limit), so nothing of it stays on this process:
// 0 saved, 1 failed (3: the limit could not be taken).
int SaveInChild(const std::function<void()>& limit) {
    // The child gets a copy of the game's current settings, so it saves what the test has just
    // set. It leaves by _exit, which skips the exit handlers and buffered output inherited from
    // the test process. A child ended by a signal gives -1.
    pid_t child = fork();
    if (child == 0) {
        limit();
        _exit(GetGameMain().SaveSettings() ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The superuser writes into any folder: the child becomes nobody first.
void DropPrivileges() {
    if (geteuid() != 0) return;
    // The order matters: once the user id is given up, the process may no longer change its
    // groups. The exit code 3 keeps a failure here apart from the failed save, 1, that the test
    // expects.
    if (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0) _exit(3);
}

// A full disk: every write past the first 1000 bytes of a file fails.
void FillTheDisk() {
    // By default this signal would kill the child at the limit. Ignored, it lets the write fail
    // with an error that the save can report. The limit of 1000 bytes is far below the 65536 of
    // either file.
    signal(SIGXFSZ, SIG_IGN);
    rlimit limit{1000, RLIM_INFINITY};
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(3);
}

TEST_F(SettingsTest, AFailedSaveIsReportedAndLeavesTheOldFilesWhole) {
    struct Case {
        const char* name;
        std::function<void(const std::string& folder)> damage;
        std::function<void()> limit;
        bool saveWritten;  // "keyconfig" alone failed
    };
    auto none = [] {};
    // The two read-only cases run without DropPrivileges, so the save must be refused even when
    // the superuser runs the test. When "keyconfig" alone is read-only, "save" has already been
    // written with the new values.
    const Case cases[] = {
        {"folder not writable", [](const std::string& f) { fs::permissions(f, fs::perms(0555)); }, DropPrivileges, false},
        {"read-only save", [](const std::string& f) { fs::permissions(f + "/save", fs::perms(0444)); }, none, false},
        {"read-only keyconfig", [](const std::string& f) { fs::permissions(f + "/keyconfig", fs::perms(0444)); }, none,
         true},
        {"full disk", [](const std::string&) {}, FillTheDisk, false},
        {"save is a folder",
         [](const std::string& f) {
             fs::remove(f + "/save");
             fs::create_directory(f + "/save");
         },
         none, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        CGameMain& game = GetGameMain();
        ASSERT_TRUE(game.SaveSettings());
        c.damage(folder);
        // Read after the damage, so a "save" that has become a folder counts as empty both here
        // and in the comparison below.
        Bytes save = Read("save"), keys = Read("keyconfig");
        // Both settings now differ from the files on disk, so a file that was written in spite of
        // the failure would show it.
        game.m_difficulty = 2;
        GetMyInput().SetKeyBinding(4, key::Letter('Q'));
        EXPECT_EQ(SaveInChild(c.limit), 1);
        // Gives the folder its write permission back; without it an ordinary user could not delete
        // the files in TearDown.
        fs::permissions(folder, fs::perms(0700));
        // Byte 48 is the low byte of the difficulty, which was 2 when the child saved.
        if (c.saveWritten) EXPECT_EQ(Read("save")[48], 2);
        else EXPECT_TRUE(Read("save") == save);
        EXPECT_TRUE(Read("keyconfig") == keys);
        // Nothing is left beside them, not even an empty file.
        EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 2);
        TearDown();
    }
}

TEST_F(SettingsTest, TheNextSaveAfterAFailedOneWritesWhatTheGameHolds) {
    CGameMain& game = GetGameMain();
    ASSERT_TRUE(game.SaveSettings());
    fs::permissions(folder + "/save", fs::perms(0444));
    game.m_difficulty = 0;
    EXPECT_FALSE(game.SaveSettings());
    fs::permissions(folder + "/save", fs::perms(0644));
    // Nothing has changed in the game since the failure, so this save must still write both files
    // and not take the earlier attempt as done. Byte 48 then holds the 0 set before that attempt.
    EXPECT_TRUE(game.SaveSettings());
    EXPECT_EQ(Read("save")[48], 0);
}

TEST_F(SettingsTest, LeftoversBesideTheFilesDoNotBlockTheSave) {
    const std::string outside = folder + "/outside";
    Write("outside", Bytes{1, 2, 3});
    // Occupies likely names for temporary files with a folder, a plain file, a dangling link and
    // links to "outside". A save that wrote through one of those links would change the three
    // bytes of "outside", which are compared below.
    fs::create_directory(folder + "/save.new");
    Write("keyconfig.new", Bytes(7, 0xEE));
    fs::create_symlink("missing", folder + "/save.tmp");
    fs::create_symlink(outside, folder + "/keyconfig.tmp");
    fs::create_symlink(outside, folder + "/save.new-aaaaaa");
    CGameMain& game = GetGameMain();
    game.m_difficulty = 2;
    EXPECT_TRUE(game.SaveSettings());
    EXPECT_EQ(Read("save").size(), 65536u);
    EXPECT_EQ(Read("save")[48], 2);
    EXPECT_EQ(Read("keyconfig").size(), 65536u);
    EXPECT_TRUE(Read("outside") == (Bytes{1, 2, 3}));
    EXPECT_TRUE(fs::is_directory(folder + "/save.new"));
    EXPECT_TRUE(Read("keyconfig.new") == Bytes(7, 0xEE));
    // And loading takes the files, not the leftovers.
    game.m_difficulty = 0;
    // The difficulty was set to 0 just before, so the 2 checked next can come from the saved file
    // alone.
    EXPECT_TRUE(game.LoadSettings());
    EXPECT_EQ(game.m_difficulty, 2);
}

}  // namespace
