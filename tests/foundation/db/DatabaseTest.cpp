#include "foundation/db/DbManager.h"

#include "foundation/db/PageCipher.h"
#include "foundation/db/Query.h"
#include "platform/FileUtils.h"
#include "support/LogCapture.h"
#include "support/TestPlatform.h"

#include <fmt/ranges.h>
#include <gmock/gmock.h>

namespace {

constexpr const char* kFixtures[] = {"tests/foundation/db/cipher-clear-header.db",
                                     "tests/foundation/db/cipher-whole-page.db"};
constexpr std::string_view kKey = "probe-key";

c_db_manager& database() {
    return *c_db_manager::getSingleton();
}

std::vector<std::string> probeTexts() {
    std::vector<std::string> texts;
    for (const Row& row : Query("SELECT * FROM Probe ORDER BY id"))
        texts.push_back(row.text("text"));
    return texts;
}

std::string hex(const Md5Digest& digest) {
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

TEST(Database, TheCipherIsMadeOfThePublishedDigests) {
    const PageCipher cipher(kKey);
    EXPECT_EQ(hex(cipher.fileKey()), "df9a575dcdcf93bcd15499ef89bedb01");
    EXPECT_EQ(hex(cipher.pageKey(1)), "2f78cb3bb1fd064debebfbf3763edefc");
    EXPECT_EQ(hex(PageCipher::pageIv(1)), "20d7420f9c37a35dca6fe92a1c6999a9");
}

TEST(Database, ReadsBothFormsOfEncryptedFile) {
    for (const char* fixture : kFixtures) {
        ASSERT_TRUE(database().create_a_connection(fixture, kKey));
        const auto texts = probeTexts();
        ASSERT_EQ(texts.size(), 300u) << fixture;
        EXPECT_EQ(texts.back(), "第300行");
    }
}

TEST(Database, TheMemoryCopyNeedsNoFileAndTakesAnyPath) {
    TestPlatform platform;
    const std::string path = platform.addWritable("it's'; --.db", *engine::readFile(kFixtures[0]));
    ASSERT_TRUE(database().create_a_connection(path, kKey, true));
    std::fclose(std::fopen(path.c_str(), "w"));
    EXPECT_EQ(probeTexts().size(), 300u);
}

TEST(Database, TheMemoryCopyHoldsEveryTableOfAFileWithCountersAndStatistics) {
    // SQLite keeps its own tables beside an AUTOINCREMENT table and after ANALYZE; they cannot be created by name.
    // The file stays attached, so the tables are named with their database.
    TestPlatform platform;
    const std::string path = platform.addWritable("plain.db", "");
    ASSERT_TRUE(database().create_a_connection(path, ""));
    for (const char* sql :
         {"CREATE TABLE Counted (id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT)",
          "CREATE TABLE Later (id INTEGER, name TEXT)", "CREATE INDEX LaterById ON Later (id)",
          "INSERT INTO Counted (name) VALUES ('a'), ('b')", "INSERT INTO Later VALUES (7, 'x')", "ANALYZE",
          "CREATE TABLE Last (id INTEGER, name TEXT)", "INSERT INTO Last VALUES (9, 'z')"}) {
        Query statement(sql);
        statement.next();
        ASSERT_FALSE(statement.failed()) << sql;
    }
    ASSERT_TRUE(database().create_a_connection(path, "", true));
    std::remove(path.c_str());
    std::string names;
    for (const char* table : {"Counted", "Later", "Last"}) {
        for (const Row& row : Query(fmt::format("SELECT name FROM main.{} ORDER BY id", table)))
            names += row.text(0);
    }
    EXPECT_EQ(names, "abxz");
    Query counter("SELECT seq FROM main.sqlite_sequence WHERE name = 'Counted'");
    const Row* row = counter.next();
    ASSERT_TRUE(row);
    EXPECT_EQ(row->integer(0), 2);
}

TEST(Database, TheMemoryCopyTakesTablesWhoseNamesHoldQuotes) {
    TestPlatform platform;
    const std::string path = platform.addWritable("quoted.db", "");
    ASSERT_TRUE(database().create_a_connection(path, ""));
    for (const char* sql : {R"(CREATE TABLE "say ""hi""" (name TEXT))", R"(INSERT INTO "say ""hi""" VALUES ('q'))"}) {
        Query statement(sql);
        statement.next();
        ASSERT_FALSE(statement.failed()) << sql;
    }
    ASSERT_TRUE(database().create_a_connection(path, "", true));
    std::remove(path.c_str());
    Query copied(R"(SELECT name FROM main."say ""hi""")");
    const Row* row = copied.next();
    ASSERT_TRUE(row);
    EXPECT_EQ(row->text(0), "q");
}

TEST(Database, AWrongKeyOrABadFileGivesSilentlyFailedQueries) {
    const LogCapture log;
    TestPlatform platform;
    engine::Bytes cut = *engine::readFile(kFixtures[1]);
    cut.resize(1500);
    const std::pair<std::string, std::string_view> cases[] = {
        {kFixtures[0], "wrong"},
        {kFixtures[1], "wrong"},
        {kFixtures[0], ""},
        {platform.addWritable("cut.db", cut), kKey},
        {platform.addWritable("tiny.db", "abc"), kKey},
    };
    for (const auto& [path, key] : cases) {
        for (const bool copy : {false, true}) {
            database().create_a_connection(path, key, copy);
            EXPECT_THAT(probeTexts(), testing::IsEmpty()) << path;
        }
    }
    for (const std::string_view key : {kKey, std::string_view()})
        EXPECT_FALSE(database().create_a_connection(platform.writableFolder() + "absent.db", key));
    EXPECT_TRUE(Query("SELECT 1").failed());
    EXPECT_THAT(log.errors(), testing::IsEmpty());
}

TEST(Database, QueriesNestAndOutliveTheConnection) {
    database().create_a_connection(kFixtures[0], kKey);
    std::string pairs;
    for (const Row& outer : Query("SELECT id FROM Probe WHERE id <= ?1;", 2)) {
        for (const Row& inner : Query("SELECT id FROM Probe WHERE id <= ?1", outer.integer(0)))
            pairs += outer.text("id") + inner.text("id") + " ";
    }
    EXPECT_EQ(pairs, "11 21 22 ");

    Query query("SELECT text FROM Probe WHERE id = 300");
    database().destroy_a_connection();
    EXPECT_NE(query.next(), nullptr);
    EXPECT_EQ(query.next(), nullptr);
    EXPECT_EQ(query.next(), nullptr) << "stepping again must not restart the statement";
}

TEST(Database, ValuesRoundTripAndWhatIsMissingReadsAsNothing) {
    database().create_a_connection(":memory:", "");
    Query query("SELECT ?1 AS big, ?2 AS ratio, ?3 AS name, ?4 = '' AS blank, NULL AS absent", 4000000000u, 0.5f, "o'k",
                std::string_view());
    const Row* row = query.next();
    ASSERT_TRUE(row);
    EXPECT_EQ(row->unsignedInteger("big"), 4000000000u);
    EXPECT_EQ(row->integer64(0), 4000000000);
    EXPECT_EQ(row->real("ratio"), 0.5f);
    EXPECT_EQ(row->text("name"), "o'k");
    EXPECT_TRUE(row->boolean("blank"));
    for (const Row::Column column : {Row::Column("absent"), {"BIG"}, {-1}, {99}}) {
        EXPECT_EQ(row->integer(column), 0);
        EXPECT_EQ(row->text(column), "");
    }
}

TEST(Database, BindsByName) {
    database().create_a_connection(":memory:", "");
    const auto command = database().begin_operation("SELECT :a - :b AS difference");
    EXPECT_EQ(command->get_index(":c"), 0);
    command->set_integer32(":b", 2);
    command->set_double(":a", 7.5);
    const auto table = database().create_table();
    ASSERT_TRUE(table->retrieve_row());
    EXPECT_EQ(table->get_double(table->get_index("difference")), 5.5);
}

} // namespace
