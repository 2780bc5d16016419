// Damaged copies of each kind of file that the client reads, cut short, with bytes flipped, or both. Each reader must
// end in its error lines and an empty or partial result: no sanitizer report, no hang.
#include "app/login/ServerListFile.h"
#include "engine/support/EngineTest.h"
#include "foundation/config/CFGReader2.h"
#include "foundation/db/DbManager.h"
#include "foundation/db/Query.h"
#include "foundation/pack/OpkArchive.h"
#include "foundation/pack/PackFileUtils.h"
#include "fuzz/Hostile.h"
#include "layout/LayoutPlan.h"
#include "platform/FileUtils.h"
#include "render/Texture.h"
#include "scene/TextNode.h"
#include "support/TinyPack.h"
#include "text/RichLabel.h"
#include "tilemap/TileMap.h"
#include "ui/layout/UiLayouts.h"
#include "ui/text/MarkupLabel.h"
#include "world/animation/BSPriteReader.h"

#include <fmt/format.h>

namespace {

using engine::Bytes;

/// The sample game's pack and package, which the tests run beside.
constexpr auto kSamplePack = "build/brworld.opk";
constexpr auto kSampleDatabase = "build/assets/DF41.db";
constexpr auto kSampleServerList = "build/assets/serverCfg.xml";
/// Each kind of file is damaged this often.
constexpr int kCopies = 40;

/// Every element, attribute form and entity that the rich label knows.
constexpr std::string_view kMarkup =
    R"(<p style="text-align:center;margin:2px"><font face="font16" color="#ff8800">[世界]</font>)"
    R"(<a id='7' href="x">&lt;过客&gt;</a> &amp; <img src="kit.png" texture-rect="32,32,0,0"/><br/>)"
    R"(<table><tr><td>一</td><td><button id="2">买</button></td></tr></table></p>)";

// Copies one file out of the sample pack, since the stream ends with this call. A file that can't
// be opened gives no bytes, which spoil() reports as a missing sample.
Bytes packed(std::u16string_view path) {
    const c_opk_archive pack(kSamplePack);
    c_stream stream(0);
    if (!pack.open_file(path, stream))
        return {};
    return Bytes(stream.bytes().begin(), stream.bytes().end());
}

std::string contents(const c_stream& stream) {
    return std::string(engine::asText(stream.bytes()));
}

// A missing file becomes empty bytes, so that the check in spoil() covers it along with a failed
// packed().
Bytes fileOrEmpty(const std::string& path) {
    return engine::readFile(path).value_or(Bytes());
}

// Lets the writer itself make the sample. The section and key names must match those that the
// Settings test reads back, or damage to their values would go unseen.
Bytes settingsFile(TestPlatform& platform) {
    CFGReader2 settings;
    settings.set_profile_string("general", "lastAccount", "xiake");
    settings.set_profile_string("general", "lastServer", "桃源");
    for (const char* key : {"autoPick", "autoHp", "hpPercent", "skill0", "skill1"})
        settings.set_profile_string("set_123456", key, "1");
    const std::string path = platform.addWritable("settings.cfg", "");
    settings.write(path.c_str());
    return fileOrEmpty(path);
}

class DamagedFiles : public EngineTest {
protected:
    DamagedFiles() {
        platform.addWritable("brworld.opk", fileOrEmpty(kSamplePack));
        engine::FileUtils::install(std::make_unique<PackFileUtils>());
    }

    /// Reads `kCopies` damaged copies of `original` with `read`, which tells what it read. Some copies must be
    /// refused with an error line or read otherwise than the original: if none is, the reader never saw the damage
    /// (a cache answered in its place, say) and the test proves nothing.
    void spoil(const Bytes& original, const std::function<std::string(const Bytes&)>& read) {
        ASSERT_FALSE(original.empty()) << "the sample file is missing";
        // The reading of the undamaged file is the measure for the copies. A frame runs before the
        // errors are taken, so that those raised while drawing belong to this reading too.
        const std::string whole = read(original);
        step();
        EXPECT_THAT(takeErrors(), testing::IsEmpty()) << "the undamaged file";
        const auto* test = testing::UnitTest::GetInstance()->current_test_info();
        // Hashing the test's name gives each test a series of damage of its own.
        hostile::Mischief mischief(hostile::seed(test->name(), std::hash<std::string_view>()(test->name())));
        int noticed = 0;
        for (int copy = 0; copy < kCopies; ++copy) {
            const std::string seen = read(mischief.damaged(original));
            step();
            const bool refused = !takeErrors().empty();
            // A copy counts once, whether it was refused, read differently or both. Copies that
            // read like the original are allowed: 1 noticed in 40 is enough.
            noticed += refused || seen != whole ? 1 : 0;
        }
        EXPECT_GT(noticed, 0) << "no damaged copy reached the reader";
    }

    std::string writable(const std::string& name, const Bytes& bytes) { return platform.addWritable(name, bytes); }
};

TEST_F(DamagedFiles, Packs) {
    spoil(samplePack(), [&](const Bytes& bytes) {
        const c_opk_archive pack(writable("damaged.opk", bytes));
        c_stream stream(0);
        std::string seen;
        // A dash stands for a file that won't open, so losing one changes the result even though
        // it adds no text.
        for (const std::u16string_view path : {u"a", u"图/b"})
            seen += pack.open_file(path, stream, /*text=*/true) ? contents(stream) : "-";
        return seen;
    });
}

TEST_F(DamagedFiles, Patches) {
    spoil(samplePatch(), [&](const Bytes& bytes) {
        // The pack is written anew each round, because patch() alters it: else what one round
        // applied would still show in the next.
        c_opk_archive pack(writable("patched.opk", samplePack()));
        if (!pack.patch(writable("damaged.patch", bytes)))
            return std::string("refused");
        c_stream stream(0);
        std::string seen;
        for (const std::u16string_view path : {u"a", u"c", u"d", u"图/b"})
            seen += pack.open_file(path, stream) ? contents(stream) : "-";
        return seen;
    });
}

TEST_F(DamagedFiles, Animations) {
    spoil(packed(u"Art/Effect/levelUp.bsprite"), [&](const Bytes& bytes) {
        BSPriteReader reader(writable("damaged.bsprite", bytes));
        // The sheet may fail to decode while the timing is still readable. Ids and durations are
        // therefore read in either case, but animations are built only when there is a texture to
        // dereference.
        const std::optional<engine::Image> picture = engine::Image::decode(reader.takeSheet(), "damaged");
        const Ref<engine::Texture> texture = picture ? engine::Texture::create(*picture) : nullptr;
        std::string seen = texture ? "picture" : "none";
        for (const uint16_t id : reader.animationIds()) {
            seen += fmt::format(" {}:{}", id, reader.duration(id));
            if (texture)
                reader.buildAnimation(id, *texture, {}, {1, -1});
        }
        return seen;
    });
}

TEST_F(DamagedFiles, Maps) {
    // The result only tells whether a map came out, so damage inside a map that still loads counts
    // through its error lines alone. Drawing can bring out faults that loading lets pass.
    spoil(packed(u"Art/Scene2/m2.tmx"), [&](const Bytes& bytes) {
        platform.addAsset("Art/Scene2/damaged.tmx", bytes);
        const Ref<engine::TileMap> map = engine::TileMap::create("Art/Scene2/damaged.tmx");
        if (map)
            show(map);
        render();
        scene().removeAllChildren();
        return std::string(map ? "map" : "none");
    });
}

TEST_F(DamagedFiles, Layouts) {
    engine::setLabelFactory([] { return MarkupLabel::create(); });
    spoil(packed(u"Art/UI/loginUi.ccbi"), [&](const Bytes& bytes) {
        platform.addAsset("Art/UI/damaged.ccbi", bytes);
        engine::forgetLayoutPlans(); // else the copy of the round before answers for this one
        const engine::LoaderMap loaders{{"LoginUiLoaderLayer", engine::make<engine::LayerLoader>()}};
        const Ref<Node> root = readUiFromCCBI("damaged", loaders);
        if (root)
            show(root);
        render();
        // Empties the scene, so that the next round draws its own layout alone.
        scene().removeAllChildren();
        return std::string(root ? "layout" : "none");
    });
}

TEST_F(DamagedFiles, Settings) {
    spoil(settingsFile(platform), [&](const Bytes& bytes) {
        const std::string path = writable("damaged.cfg", bytes);
        CFGReader2 settings(path.c_str());
        std::string seen = settings.get_profile_string("general", "lastAccount");
        for (const char* key : {"autoPick", "autoHp", "hpPercent", "skill0", "skill1"})
            seen += settings.get_profile_string("set_123456", key);
        // Goes on to change and write settings that came from a damaged file, to run the writer on
        // them as well. The readings are already in seen, and the next round overwrites the file.
        settings.set_profile_string("set_123456", "autoHp", "0");
        settings.write(path.c_str());
        return seen;
    });
}

TEST_F(DamagedFiles, ServerLists) {
    spoil(fileOrEmpty(kSampleServerList), [&](const Bytes& bytes) {
        const auto list = ServerListFile::parse(engine::asText(bytes));
        if (!list)
            return std::string("refused");
        // Damage to the recommended ids can leave a list that parses but holds no such server, so
        // the pointer may be null.
        const auto* server = list->findServer(list->recommendedZone, list->recommendedServer);
        return fmt::format("{} zones, {}", list->zones.size(), server ? server->name : "no server");
    });
}

TEST_F(DamagedFiles, Databases) {
    spoil(fileOrEmpty(kSampleDatabase), [&](const Bytes& bytes) {
        c_db_manager* database = c_db_manager::getSingleton();
        std::string seen = "refused";
        if (database->create_a_connection(writable("damaged.db", bytes), databaseKey())) {
            // An opened database that yields no rows gives an empty text, which differs from
            // refused. Damage further inside may show only in the queries, so two tables are read.
            seen.clear();
            for (const Row& row : Query("SELECT * FROM String"))
                seen += row.text(1);
            for (const Row& row : Query("SELECT * FROM SkillData WHERE ID = ?1", 100101))
                seen += std::to_string(row.integer(0));
        }
        // The one shared manager must let go of this file before the next round opens its own, or
        // the old rows could answer again.
        database->destroy_a_connection();
        return seen;
    });
}

TEST_F(DamagedFiles, Markup) {
    // The markup refers to kit.png, so the image is added before the undamaged text is read, which
    // must raise no error.
    addImage("kit.png", engine::Image(32, 32, {255, 255, 255, 255}));
    spoil(Bytes(kMarkup.begin(), kMarkup.end()), [&](const Bytes& bytes) {
        const Ref<engine::RichLabel> label = engine::RichLabel::create(std::string(engine::asText(bytes)), {300, 0});
        show(label);
        render();
        scene().removeAllChildren();
        // The label has left the scene, but the reference here still holds it, so its size can be
        // read. Damage that changes neither the size nor the error lines goes uncounted.
        return fmt::format("{}x{}", label->contentSize().width, label->contentSize().height);
    });
}

} // namespace
