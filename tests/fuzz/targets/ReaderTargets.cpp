// The readers of files: each input is one whole file of its kind.
#include "fuzz/targets/ReaderTargets.h"
#include "app/login/ServerListFile.h"
#include "foundation/config/CFGReader2.h"
#include "foundation/db/DbManager.h"
#include "foundation/db/PageCipher.h"
#include "foundation/db/Query.h"
#include "foundation/http/HttpResponse.h"
#include "foundation/pack/OpkArchive.h"
#include "fuzz/targets/FuzzRig.h"
#include "layout/LayoutPlan.h"
#include "render/Image.h"
#include "render/Texture.h"
#include "scene/Director.h"
#include "scene/Scene.h"
#include "scene/TextNode.h"
#include "support/TinyPack.h"
#include "text/RichLabel.h"
#include "tilemap/TileMap.h"
#include "ui/layout/UiLayouts.h"
#include "ui/text/MarkupLabel.h"
#include "world/animation/BSPriteReader.h"

#include <openssl/evp.h>

namespace fuzz {
namespace {

using engine::Bytes;
using engine::ByteView;

/// The key that the harness encrypts databases with.
constexpr std::string_view kDatabaseKey = "fuzz-key";
/// SQLite's page size stands at this offset of a plain file, big-endian; 1 there means 65536.
constexpr size_t kPageSizeOffset = 16;
constexpr size_t kSmallestPage = 512;
constexpr size_t kLargestPage = 65536;
/// A database is cut to so many pages, so that one input stays quick.
constexpr size_t kMostPages = 64;

void show(const engine::Ref<engine::Node>& node) {
    engine::Director::instance().runningScene()->addChild(node);
}

/// The page size that a plain database declares, or the smallest when it declares none that SQLite could have.
size_t declaredPageSize(ByteView plain) {
    if (plain.size() < kPageSizeOffset + 2)
        return kSmallestPage;
    size_t size = size_t{plain[kPageSizeOffset]} << 8 | plain[kPageSizeOffset + 1];
    if (size == 1)
        size = kLargestPage;
    const bool valid = size >= kSmallestPage && size <= kLargestPage && (size & (size - 1)) == 0;
    return valid ? size : kSmallestPage;
}

/// Encrypts a plain database page by page as the game's files are, so that mutations of the plain file reach SQLite
/// through the page cipher. The last page is filled up with zeros.
Bytes encryptDatabase(ByteView plain) {
    const size_t pageSize = declaredPageSize(plain);
    const size_t pages = std::min((plain.size() + pageSize - 1) / pageSize, kMostPages);
    Bytes file(pages * pageSize, 0);
    std::copy_n(plain.begin(), std::min(plain.size(), file.size()), file.begin());
    const PageCipher cipher(kDatabaseKey);
    EVP_CIPHER_CTX* context = EVP_CIPHER_CTX_new();
    for (uint32_t page = 1; page <= pages; ++page) {
        uint8_t* bytes = file.data() + (page - 1) * pageSize;
        const Md5Digest key = cipher.pageKey(page);
        const Md5Digest iv = PageCipher::pageIv(page);
        int written = 0;
        EVP_EncryptInit_ex(context, EVP_aes_128_cbc(), nullptr, key.data(), iv.data());
        EVP_CIPHER_CTX_set_padding(context, 0);
        EVP_EncryptUpdate(context, bytes, &written, bytes, static_cast<int>(pageSize));
    }
    EVP_CIPHER_CTX_free(context);
    return file;
}

} // namespace

void setUpFiles() {
    platform();
}

void setUpPack() {
    usePack();
}

void setUpScreen() {
    useScreen();
}

void setUpLayouts() {
    usePack();
    useScreen();
    engine::setLabelFactory([] { return MarkupLabel::create(); });
}

void readPack(ByteView input) {
    const c_opk_archive pack(writable("input.opk", input));
    c_stream stream(0);
    for (const std::u16string_view path : {u"a", u"图/b"})
        pack.open_file(path, stream, /*text=*/true);
}

void readPatch(ByteView input) {
    c_opk_archive pack(writable("patched.opk", samplePack()));
    if (!pack.patch(writable("input.patch", input)))
        return;
    c_stream stream(0);
    for (const std::u16string_view path : {u"a", u"c", u"d", u"图/b"})
        pack.open_file(path, stream);
}

void readAnimation(ByteView input) {
    BSPriteReader reader(writable("input.bsprite", input));
    const std::optional<engine::Image> picture = engine::Image::decode(reader.takeSheet(), "input.bsprite");
    const engine::Ref<engine::Texture> texture = picture ? engine::Texture::create(*picture) : nullptr;
    for (const uint16_t id : reader.animationIds()) {
        reader.duration(id);
        if (texture)
            reader.buildAnimation(id, *texture, {}, {1, -1});
    }
}

void readImage(ByteView input) {
    if (const std::optional<engine::Image> image = engine::Image::decode(input, "input"))
        engine::Texture::create(*image);
}

void readMap(ByteView input) {
    platform().addAsset("Art/Scene2/input.tmx", input);
    if (const engine::Ref<engine::TileMap> map = engine::TileMap::create("Art/Scene2/input.tmx"))
        show(map);
    drawAndClear();
}

void readLayout(ByteView input) {
    platform().addAsset("Art/UI/input.ccbi", input);
    // Each input is another file under the same name.
    engine::forgetLayoutPlans();
    const engine::LoaderMap loaders{{"LoginUiLoaderLayer", engine::make<engine::LayerLoader>()}};
    if (const engine::Ref<engine::Node> root = readUiFromCCBI("input", loaders))
        show(root);
    drawAndClear();
}

void readSettings(ByteView input) {
    const std::string path = writable("input.cfg", input);
    CFGReader2 settings(path.c_str());
    settings.get_profile_string("general", "lastAccount");
    settings.set_profile_string("set_123456", "autoHp", "0");
    settings.write(path.c_str());
}

void readServerList(ByteView input) {
    if (const auto list = ServerListFile::parse(engine::asText(input)))
        list->findServer(list->recommendedZone, list->recommendedServer);
}

void readMarkup(ByteView input) {
    show(engine::RichLabel::create(std::string(engine::asText(input)), {300, 0}));
    drawAndClear();
}

void readDatabase(ByteView input) {
    c_db_manager* database = c_db_manager::getSingleton();
    if (database->create_a_connection(writable("input.db", encryptDatabase(input)), kDatabaseKey)) {
        for (const Row& row : Query("SELECT * FROM String"))
            row.text(1);
        for (const Row& row : Query("SELECT name FROM sqlite_master"))
            row.text(0);
    }
    database->destroy_a_connection();
}

void readHttpResponse(ByteView input) {
    c_response response("GET", writable("input.download", {}));
    // The bytes come as the network gives them: in pieces.
    size_t at = 0;
    for (size_t piece = 1; at < input.size() && !response.is_finished(); piece = piece * 2 + 1) {
        const size_t length = std::min(piece, input.size() - at);
        const int taken = response.pump(input.data() + at, static_cast<int>(length));
        if (taken <= 0)
            break;
        at += static_cast<size_t>(taken);
    }
    response.close();
    response.status_code();
    response.header("content-length");
}

} // namespace fuzz
