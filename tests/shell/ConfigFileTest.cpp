/*
 * Checks the settings record codec and the file code around it. The first tests build expected
 * byte images by hand and compare them with EncodeConfig and DecodeConfig, fixing the layout:
 * option bytes at the start, the player's name from offset 4, and ten 20-byte high-score entries
 * from offset 20, each a length byte, shifted name bytes and a masked little-endian score at
 * offset 16. The table tests drive sorting, insertion and the reach check through unmasked values.
 * The ConfigFileDisk fixture gives each disk test a private temporary folder to save into and to
 * be refused in.
 */
#include "shell/ConfigFile.h"
#include "platform/files/AtomicFile.h"
#include "platform/testing/FileSizeLimit.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace {

namespace fs = std::filesystem;
using TBytes = std::vector<uint8_t>;

// Each high-score entry spans 20 bytes: a length byte, up to twelve name bytes from offset 1, and
// the four score bytes from offset 16.
constexpr size_t EntrySize = 20;
constexpr size_t FirstEntryOffset = 20; // entry k (from 1) starts at 20 * k
constexpr size_t ScoreInEntry = 16;

// Offset of entry k counted from 1; k = 0 would give the start of the file, not an entry.
size_t EntryOffset(size_t k) {
    return FirstEntryOffset * k;
}

// XOR with ScoreMask is its own inverse, so one helper turns a plain score into its stored form
// and a stored score back; Masked(0) is the mask itself.
int32_t Masked(int32_t score) {
    return score ^ ScoreMask;
}

// Writes value as four bytes, lowest first, through an unsigned cast so negative scores keep their
// bit pattern; at + 3 must lie inside bytes.
void PutLittleEndian(TBytes& bytes, size_t at, int32_t value) {
    for (size_t i = 0; i < 4; ++i)
        bytes[at + i] = static_cast<uint8_t>(static_cast<uint32_t>(value) >> (8 * i));
}

// The file a missing one is replaced by, built byte by byte.
TBytes DefaultFile() {
    // Zero-filled, so every byte the loop does not set, the player name and the gaps included, is
    // 0 in the default file.
    TBytes bytes(ConfigFileSize, 0);
    // The three option bytes at the start are 1 in the defaults.
    bytes[0] = bytes[1] = bytes[2] = 1;
    const std::string name = "Anonymous";
    for (size_t k = 1; k <= 10; ++k) {
        const size_t at = EntryOffset(k);
        // Length byte 9, then each name byte plus the entry number, wrapping at 256: in entry 3
        // 'A' (0x41) is written as 0x44.
        bytes[at] = static_cast<uint8_t>(name.size());
        for (size_t c = 0; c < name.size(); ++c)
            bytes[at + 1 + c] = static_cast<uint8_t>(name[c] + k);
        // Entry k holds (11 - k) * 10, so scores run from 100 in entry 1 down to 10 in entry 10,
        // stored masked.
        PutLittleEndian(bytes, at + ScoreInEntry, Masked(static_cast<int32_t>(11 - k) * 10));
    }
    return bytes;
}

// Bytes where every field differs from its neighbours, name lengths within the 12 allowed.
TBytes PatternFile() {
    // Every byte is i * 37 + 11 modulo 256, so neighbouring bytes differ and a field read from the
    // wrong offset shows up.
    TBytes bytes(ConfigFileSize);
    for (size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<uint8_t>(i * 37 + 11);
    bytes[0] = 2; // an option byte that is neither 0 nor 1
    // The player name length set to 12, the full width of the field.
    bytes[4] = 12;
    // Entry lengths 3 to 12, one per entry, so each name keeps a different number of bytes.
    for (size_t k = 1; k <= 10; ++k)
        bytes[EntryOffset(k)] = static_cast<uint8_t>(k + 2);
    return bytes;
}

TConfig Decode(const TBytes& bytes) {
    // DecodeConfig takes a fixed-size span, so bytes must hold at least ConfigFileSize bytes.
    return DecodeConfig(std::span<const uint8_t, ConfigFileSize>(bytes.data(), ConfigFileSize));
}

TBytes Encode(const TConfig& config) {
    // EncodeConfig's result is copied into a vector so it compares directly with the hand-built
    // images.
    const auto bytes = EncodeConfig(config);
    return {bytes.begin(), bytes.end()};
}

TConfig Defaults() {
    TConfig config;
    SetDefaultConfig(config);
    return config;
}

// Scores in table order, unmasked with the same XOR.
std::vector<int32_t> UnmaskedScores(const TConfig& config) {
    std::vector<int32_t> scores;
    for (const THiScoreEntry& entry : config.HiScores)
        scores.push_back(Masked(entry.Score));
    return scores;
}

std::vector<std::string> Names(const TConfig& config) {
    std::vector<std::string> names;
    for (const THiScoreEntry& entry : config.HiScores)
        names.push_back(entry.Name.Str());
    return names;
}

// Encoding the defaults must equal the hand-built file byte for byte, and decoding that file must
// undo both the name shift and the mask.
TEST(ConfigFileRecord, TheDefaultRecordIsTheKnownFile) {
    EXPECT_EQ(Encode(Defaults()), DefaultFile());
    const TConfig config = Decode(DefaultFile());
    EXPECT_EQ(Names(config), std::vector<std::string>(10, "Anonymous"));
    EXPECT_EQ(UnmaskedScores(config),
              (std::vector<int32_t>{100, 90, 80, 70, 60, 50, 40, 30, 20, 10}));
}

TEST(ConfigFileRecord, DefaultsLeaveTheSendTickTheGapsAndTheBytesPastTheNames) {
    // PatternFile puts non-default bytes in every field and entry 5 gets a twelve-letter name, so
    // the test sees which bytes SetDefaultConfig rewrites and which survive.
    TConfig config = Decode(PatternFile());
    const TConfig before = config;
    config.HiScores[4].Name.Assign("LongerNameXY");
    SetDefaultConfig(config);
    EXPECT_EQ(config.SendResult, before.SendResult);
    EXPECT_EQ(config.Gap, before.Gap);
    // Only the player name's length is cleared; its characters stay.
    EXPECT_EQ(config.PlayerName.Length, 0);
    EXPECT_EQ(config.PlayerName.Chars, before.PlayerName.Chars);
    for (size_t i = 0; i < 10; ++i)
        EXPECT_EQ(config.HiScores[i].Gap, before.HiScores[i].Gap);
    EXPECT_EQ(config.HiScores[4].Name.Str(), "Anonymous");
    // Assigning "Anonymous" writes nine characters and length 9, so Chars[9] to Chars[11] still
    // hold the tail of "LongerNameXY": 'e', 'X', 'Y'.
    EXPECT_EQ(config.HiScores[4].Name.Chars[9], 'e');
    EXPECT_EQ(config.HiScores[4].Name.Chars[11], 'Y');
}

TEST(ConfigFileRecord, TableNamesAreShiftedByTheirEntryNumberAndThePlayerNameIsNot) {
    TConfig config = Defaults();
    config.HiScores[1].Name.Assign("ABC");
    config.HiScores[9].Name.Assign("\xFA\x01");
    config.PlayerName.Assign("ABC");
    const TBytes file = Encode(config);
    // Entry 2 stores "ABC" plus 2 as 0x43 0x44 0x45 from offset 40; entry 10 turns 0xFA + 10 into
    // 0x04 and 0x01 + 10 into 0x0B at offset 200; the player name at offset 4 is stored as is.
    EXPECT_EQ(TBytes(file.begin() + 40, file.begin() + 44), (TBytes{3, 0x43, 0x44, 0x45}));
    EXPECT_EQ(TBytes(file.begin() + 200, file.begin() + 203), (TBytes{2, 0x04, 0x0B})); // wraps
    EXPECT_EQ(TBytes(file.begin() + 4, file.begin() + 8), (TBytes{3, 0x41, 0x42, 0x43}));
    // Decoding subtracts the same number with the same wrap and gives the original bytes back.
    EXPECT_EQ(Names(Decode(file))[9], "\xFA\x01");
}

TEST(ConfigFileRecord, AScoreOfZeroIsStoredAsTheMask) {
    TConfig config = Defaults();
    config.HiScores[0].Score = Masked(0);
    const TBytes file = Encode(config);
    // Score holds the stored form, so Masked(0) here is a plain score of 0; entry 1's score bytes
    // at 20 + 16 = 36 are then the mask itself, lowest byte first.
    EXPECT_EQ(TBytes(file.begin() + 36, file.begin() + 40), (TBytes{0x2F, 0x6F, 0x00, 0x00}));
}

TEST(ConfigFileRecord, EveryByteSurvivesARoundTrip) {
    const TBytes file = PatternFile();
    const TConfig config = Decode(file);
    EXPECT_EQ(config.Music, 2); // any byte but 0 is on, and stays what it was
    // Re-encoding must give back every byte, the gaps and the bytes past each name included.
    EXPECT_EQ(Encode(config), file);
}

TEST(ConfigFileRecord, ALengthBeyondTheFieldIsCutToTwelve) {
    TBytes file = PatternFile();
    // A length of 200 in the player name and in entry 3 must be cut to the 12-byte field.
    file[4] = 200;
    file[EntryOffset(3)] = 200;
    const TConfig config = Decode(file);
    EXPECT_EQ(config.PlayerName.Length, 12);
    // The twelve characters are the file bytes after the length byte, minus entry 3's shift of 3.
    ASSERT_EQ(config.HiScores[2].Name.Length, 12);
    for (size_t c = 0; c < 12; ++c)
        EXPECT_EQ(config.HiScores[2].Name.Chars[c],
                  static_cast<uint8_t>(file[EntryOffset(3) + 1 + c] - 3));

    // Only the two length bytes change on re-encoding: each becomes 12.
    TBytes mended = file;
    mended[4] = 12;
    mended[EntryOffset(3)] = 12;
    EXPECT_EQ(Encode(config), mended); // the gap and the score were not touched
}

TEST(ConfigFileRecord, ShortStringsCutLongTextAndKeepTheBytesPastIt) {
    // Assign keeps at most twelve characters and a shorter text overwrites only its own length,
    // leaving later bytes as they were; Str() never reads past twelve even when Length says more.
    TName name;
    name.Assign("ABCDEFGHIJKLMNO");
    EXPECT_EQ(name.Str(), "ABCDEFGHIJKL");
    name.Assign("xy");
    EXPECT_EQ(name.Str(), "xy");
    EXPECT_EQ(name.Chars[2], 'C');
    name.Length = 255;
    EXPECT_EQ(name.Str().size(), 12u);
}

// One sort case: plain scores before the sort, and where each place's entry came from after it.
struct TSortCase {
    std::vector<int32_t> scores;   // unmasked, places 1..10
    std::vector<size_t> fromPlace; // the former place of each place after the sort
};

TEST(ConfigFileTable, SortIsASelectionSortOnUnsignedScores) {
    // Places fill from the top: each takes the largest remaining score, compared as unsigned, by a
    // swap, keeping the earlier of equal scores. In the third case -1 is the largest unsigned
    // value and goes first, swapping 0 to place 3; 7 from place 4 then swaps into place 3, and 0
    // sinks one place per step behind the 3s to place 10.
    const std::vector<TSortCase> cases = {
        {{5, 5, 9, 1, 1, 1, 1, 1, 1, 1}, {3, 2, 1, 4, 5, 6, 7, 8, 9, 10}},
        {{10, 20, 30, 40, 50, 60, 70, 80, 90, 100}, {10, 9, 8, 7, 6, 5, 4, 3, 2, 1}},
        {{0, 7, -1, 7, 3, 3, 3, 3, 3, 3}, {3, 2, 4, 5, 6, 7, 8, 9, 10, 1}},
    };
    for (const TSortCase& c : cases) {
        TConfig config;
        for (size_t i = 0; i < 10; ++i) {
            config.HiScores[i].Score = Masked(c.scores[i]);
            // Names carry the former place and Gap[0] the former index, so after the sort every
            // field shows where its entry came from.
            config.HiScores[i].Name.Assign(std::to_string(i + 1));
            config.HiScores[i].Gap = {uint8_t(i), 0, 0};
        }
        SortHiScores(config);
        for (size_t i = 0; i < 10; ++i) {
            const THiScoreEntry& entry = config.HiScores[i];
            EXPECT_EQ(entry.Name.Str(), std::to_string(c.fromPlace[i])) << "place " << i + 1;
            EXPECT_EQ(Masked(entry.Score), c.scores[c.fromPlace[i] - 1]);
            EXPECT_EQ(entry.Gap[0], c.fromPlace[i] - 1); // whole entries move
        }
    }
}

TEST(ConfigFileTable, ANewScoreGoesBelowEqualScoresAndPushesTheLastOut) {
    struct TCase {
        int32_t score;
        size_t place; // from 1
    };
    // Each case gives a score and the place it must land in: 50 goes below the existing 50 to
    // place 7, 100 below the existing 100 to place 2, and -1, compared unsigned, to the top.
    for (const TCase c :
         {TCase{50, 7}, TCase{101, 1}, TCase{100, 2}, TCase{11, 10}, TCase{-1, 1}}) {
        TConfig config = Defaults();
        // The tenth entry is renamed so its removal can be seen; every case must push it out.
        config.HiScores[9].Name.Assign("Last");
        InsertHighScore(config, Masked(c.score), "ABCDEFGHIJKLMNO");
        // The expected table is the first nine defaults with the new score put in at its place.
        std::vector<int32_t> expected = {100, 90, 80, 70, 60, 50, 40, 30, 20};
        expected.insert(expected.begin() + static_cast<ptrdiff_t>(c.place - 1), c.score);
        EXPECT_EQ(UnmaskedScores(config), expected) << c.score;
        // The new name is cut to twelve letters.
        EXPECT_EQ(config.HiScores[c.place - 1].Name.Str(), "ABCDEFGHIJKL");
        for (const std::string& name : Names(config))
            EXPECT_NE(name, "Last");
    }
}

TEST(ConfigFileTable, OnlyAScoreAboveTheTenthReachesTheTable) {
    const TConfig config = Defaults();
    // The tenth default score is 10: a tie does not reach the table, 11 does, and -1 does because
    // the comparison is unsigned.
    EXPECT_FALSE(ReachesHiScores(config, Masked(9)));
    EXPECT_FALSE(ReachesHiScores(config, Masked(10)));
    EXPECT_TRUE(ReachesHiScores(config, Masked(11)));
    EXPECT_TRUE(ReachesHiScores(config, Masked(-1))); // compared unsigned
}

TEST(ConfigFileTable, ResetPutsBackTheDefaultTable) {
    // Starting from non-default names and scores shows that every entry is rewritten.
    TConfig config = Decode(PatternFile());
    ResetHiScores(config);
    EXPECT_EQ(Names(config), Names(Defaults()));
    EXPECT_EQ(UnmaskedScores(config), UnmaskedScores(Defaults()));
}

// A folder of its own per test, made writable again before it is removed.
class ConfigFileDisk : public ::testing::Test {
  protected:
    ConfigFileDisk() {
        // mkdtemp replaces the trailing XXXXXX to make a new, unique folder; without one the tests
        // cannot run, so the process stops.
        std::string pattern = fs::temp_directory_path() / "brontovar-config.XXXXXX";
        if (!mkdtemp(pattern.data()))
            std::abort();
        Folder = pattern;
        Path = (Folder / "Config.cfg").string();
    }
    ~ConfigFileDisk() override {
        std::error_code ignored;
        // Tests take write or search permission away from the folder, so it is given back first to
        // let remove_all delete what is inside; errors are ignored so the destructor never throws.
        fs::permissions(Folder, fs::perms::owner_all, fs::perm_options::add, ignored);
        fs::remove_all(Folder, ignored);
    }

    // Writes the bytes as they are, replacing any file; the stream closes at the end of the
    // statement.
    static void WriteBytes(const std::string& path, const TBytes& bytes) {
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes));
    }
    static TBytes ReadBytes(const std::string& path) {
        std::ifstream file(path, std::ios::binary);
        // Reads the whole file; a missing file gives an empty vector.
        return {std::istreambuf_iterator<char>(file), {}};
    }
    // Entry names only, in directory order; compared before and after a save to catch a file left
    // beside the settings.
    std::vector<std::string> FolderContents() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(Folder))
            names.push_back(entry.path().filename().string());
        return names;
    }
    // Saving must fail with one message naming the file, leave the old file as it was and no
    // new file beside it; the start-up check must say the same beforehand.
    void ExpectRefused(const std::string& path, const std::string& reason) const {
        const std::string message = "Cannot save settings to \"" + path + "\": " + reason;
        EXPECT_EQ(ConfigSaveProblem(path), message);
        // The snapshot is taken before the save, so any file the save leaves behind makes the
        // contents differ.
        const std::vector<std::string> contents = FolderContents();
        try {
            WriteConfigFile(path, Defaults());
            // Reached only if WriteConfigFile returned normally.
            ADD_FAILURE() << "saved to " << path;
        } catch (const EConfigSave& e) {
            EXPECT_EQ(e.what(), message);
        }
        EXPECT_EQ(FolderContents(), contents);
    }

    fs::path Folder;
    std::string Path;
};

TEST_F(ConfigFileDisk, SavingWritesTheRecordAndReadingGivesItBack) {
    // Before the first save there is no file, so reading gives nothing, yet the folder is writable
    // and ConfigSaveProblem reports an empty string.
    EXPECT_EQ(ReadConfigFile(Path), std::nullopt);
    EXPECT_EQ(ConfigSaveProblem(Path), "");
    WriteConfigFile(Path, Defaults());
    EXPECT_EQ(ReadBytes(Path), DefaultFile());
    // The save leaves no other file behind.
    EXPECT_EQ(FolderContents(), std::vector<std::string>{"Config.cfg"});

    // A second save over an existing file must replace its contents entirely with the new record.
    TConfig changed = Decode(PatternFile());
    WriteConfigFile(Path, changed);
    EXPECT_EQ(ReadBytes(Path), PatternFile());
    const auto read = ReadConfigFile(Path);
    ASSERT_TRUE(read);
    EXPECT_EQ(Encode(*read), PatternFile());
    EXPECT_EQ(ConfigSaveProblem(Path), "");
}

TEST_F(ConfigFileDisk, ShortFilesAreNotReadAndLongOnesOnlyForTheirFirstRecord) {
    TBytes file = PatternFile();
    // One byte short of ConfigFileSize is treated like no file at all.
    file.pop_back();
    WriteBytes(Path, file);
    EXPECT_EQ(ReadConfigFile(Path), std::nullopt);

    file = PatternFile();
    // Eighty extra bytes are ignored: only the first ConfigFileSize bytes are decoded.
    file.insert(file.end(), 80, 0xEE);
    WriteBytes(Path, file);
    const auto read = ReadConfigFile(Path);
    ASSERT_TRUE(read);
    EXPECT_EQ(Encode(*read), PatternFile());
    EXPECT_EQ(ReadBytes(Path), file); // not shortened by reading
}

TEST_F(ConfigFileDisk, SavingKeepsTheFilesPermissions) {
    WriteBytes(Path, DefaultFile());
    // Read and write for the owner, read for the group; the replaced file must carry exactly these
    // bits.
    fs::permissions(Path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    WriteConfigFile(Path, Decode(PatternFile()));
    EXPECT_EQ(fs::status(Path).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

// Read-only is judged by the permission bits as well as by the system's answer, so these
// refusals hold for the superuser too.
TEST_F(ConfigFileDisk, AReadOnlyFileIsReadButNotReplaced) {
    WriteBytes(Path, PatternFile());
    fs::permissions(Path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    ExpectRefused(Path, "Permission denied");
    EXPECT_EQ(ReadBytes(Path), PatternFile());
    const auto read = ReadConfigFile(Path);
    ASSERT_TRUE(read);
    EXPECT_EQ(Encode(*read), PatternFile());
}

TEST_F(ConfigFileDisk, AReadOnlyFolderIsRefused) {
    WriteBytes(Path, PatternFile());
    // Only read and search for the owner: the file can still be read and is itself writable, but
    // nothing new can be made in the folder, so a save is refused.
    fs::permissions(Folder, fs::perms::owner_read | fs::perms::owner_exec);
    ExpectRefused(Path, "Permission denied");
    EXPECT_EQ(ReadBytes(Path), PatternFile());
    EXPECT_TRUE(ReadConfigFile(Path));
}

TEST_F(ConfigFileDisk, AFolderThatIsNoFolderIsRefused) {
    WriteBytes(Path, PatternFile());
    // The parent of this path is the settings file itself, a regular file, so the path cannot be
    // reached.
    ExpectRefused(Path + "/Config.cfg", "Not a directory");
    ExpectRefused((Folder / "missing" / "Config.cfg").string(), "No such file or directory");
    EXPECT_EQ(ReadBytes(Path), PatternFile());
}

TEST_F(ConfigFileDisk, ASettingsFileThatIsAFolderIsNotReadNorReplaced) {
    // A directory at the settings path: reading must not take it for a file, and a save must not
    // replace it.
    fs::create_directory(Path);
    EXPECT_EQ(ReadConfigFile(Path), std::nullopt);
    ExpectRefused(Path, "Is a directory");
}

TEST_F(ConfigFileDisk, ASaveInterruptedBeforeTheRenameLeavesTheOldFileWhole) {
    WriteBytes(Path, PatternFile());
    // The new record is the defaults, so the file seen beside the old one must equal DefaultFile.
    const auto newBytes = EncodeConfig(Defaults());
    TBytes beside; // what the new file held when the save was cut off
    // Passed as the hook replaceFileContents calls once the new bytes are written beside the old
    // file and before the rename; it records that file's bytes and throws, like a save cut off at
    // that moment.
    const auto cutOff = [&] {
        for (const std::string& name : FolderContents())
            if (name != "Config.cfg")
                beside = ReadBytes((Folder / name).string());
        throw std::runtime_error("power cut");
    };
    EXPECT_THROW(platform::replaceFileContents(Path, newBytes, cutOff), std::runtime_error);
    // The side file held the full new record, yet the old file is intact and the side file is gone
    // after the throw.
    EXPECT_EQ(beside, DefaultFile());
    EXPECT_EQ(ReadBytes(Path), PatternFile());
    EXPECT_EQ(FolderContents(), std::vector<std::string>{"Config.cfg"});
}

TEST_F(ConfigFileDisk, ADiskThatFillsUpDuringASaveLeavesTheOldFileWhole) {
    WriteBytes(Path, PatternFile());
    try {
        // Caps file size at 100 bytes while this object lives, so writing the record fails part
        // way; it ends inside the try, before the checks below.
        const platform::testing::FileSizeLimit fullAfter(100);
        WriteConfigFile(Path, Defaults());
        ADD_FAILURE() << "saved past a full disk";
    } catch (const EConfigSave& e) {
        EXPECT_EQ(std::string(e.what()),
                  "Cannot save settings to \"" + Path + "\": File too large");
    }
    EXPECT_EQ(ReadBytes(Path), PatternFile());
    EXPECT_EQ(FolderContents(), std::vector<std::string>{"Config.cfg"});
}

} // namespace
