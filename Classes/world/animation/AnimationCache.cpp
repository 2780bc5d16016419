/*
 * Maps a kind and name to one shared entry that counts its uses and holds its finished animations.
 * A first request reads the file's tables at once and hands the packed picture to the decoder;
 * until the result arrives, the entry keeps its reader, and with it the lists of actions that
 * wait. Each update takes at most one decoded sheet, places it in a shared page or in a texture of
 * its own, builds the animations and fills the waiting lists. Releasing only lowers the count:
 * entries go later, in a countdown that update drives, and their pictures after them.
 */
#include "world/animation/AnimationCache.h"

#include "foundation/config/CFGReader.h"
#include "render/TextureCache.h"
#include "world/animation/BSAnimate.h"
#include "world/animation/BSAnimation.h"
#include "world/animation/BSPriteReader.h"
#include "world/animation/Direction.h"
#include "world/animation/SheetDecoder.h"

#include <numeric>

namespace {

// What the cache must know about a kind: where its files lie, how many animations a user is given,
// and the z-orders for steps in front and behind. With the body at 5, a weapon's 6 and 3 lie on
// either side of it, and a wing's 7 and 2 lie outside the weapon's.
struct FileKind {
    std::string_view folderKey;
    int animationCount; ///< Or kAllAnimations.
    LayerOrder order{kKeepZOrder, kKeepZOrder};
};

constexpr int kAllAnimations = -1;

/// By eAnimsType. A body has z-order 5.
constexpr std::array<FileKind, 8> kKinds{{
    {"Role", kPlayerAnimationCount},
    {"NPC", 1},
    {"Monster", kMonsterAnimationCount},
    {"Weapon", kPlayerAnimationCount, {6, 3}},
    {"Effect", 1},
    {"Effect", kDrawnOctDirs},
    {"Effect", kAllAnimations},
    {"Weapon", kPlayerAnimationCount, {7, 2}},
}};

// The frames that are left of the release countdown when it starts and when it acts.
constexpr int kCountdownStart = 10;
// The value is tested before it is lowered. From 10, the fifth update sees 6 and drops the
// entries, and the tenth sees 1 and drops the pictures.
constexpr int kDropAnimationsAt = 6;
constexpr int kDropTexturesAt = 1;

/// The ids of the animations that a user of this kind of file is given, in order.
std::vector<uint16_t> idsTaken(eAnimsType kind, const BSPriteReader& reader) {
    if (kKinds[kind].animationCount == kAllAnimations)
        return reader.animationIds();
    // Kinds with a fixed count take consecutive ids, whether or not the file has them; one that it
    // lacks becomes a null slot.
    std::vector<uint16_t> ids(kKinds[kind].animationCount);
    std::iota(ids.begin(), ids.end(), BSPriteReader::kFirstAnimationId);
    return ids;
}

std::string textureKey(const std::string& name) {
    return fmt::format("bsprite_img_{}_{}", name, 0);
}

} // namespace

/// A file from its first request on, so that a use can be handed back while it is still loading.
struct AnimationCache::Animations {
    // Pairs by position. Actions beyond the last slot, and those whose slot is null, stay as they
    // are.
    void fill(const AnimateList& list) const {
        for (size_t i = 0; i < std::min(list.size(), slots.size()); ++i) {
            if (list[i])
                list[i]->initWithAnimation(slots[i]);
        }
    }

    int uses = 0;
    /// Null where the file lacks an animation.
    std::vector<Ref<BSAnimation>> slots;

    /// Only while the file is loading.
    std::unique_ptr<BSPriteReader> reader;
    /// Where the picture lies in the shared pages; no page for a picture too large for them.
    engine::TexturePages::Place place;
};

AnimationCache* AnimationCache::getInstance() {
    return &singleton<AnimationCache>();
}

AnimationCache::AnimationCache() = default;
AnimationCache::~AnimationCache() {
    // The decoder goes first, before the entries that its results would be matched with.
    decoder_.reset();
    givePicturesBack();
}

void AnimationCache::createDefList(int count, AnimateList& list, bool) {
    for (int i = 0; i < count; ++i)
        list.push_back(BSAnimate::create());
}

void AnimationCache::releaseDefList(AnimateList& list) {
    list.clear();
}

AnimateList AnimationCache::takeAnims(const AnimsUsed& use, int count) {
    AnimateList list;
    createDefList(count, list);
    getAnims(use.kind, use.name, list);
    return list;
}

bool AnimationCache::getAnims(eAnimsType kind, const std::string& name, const AnimateList& list) {
    if (!ensure(static_cast<size_t>(kind) < kKinds.size()))
        return false;
    // The entry is made even when the file turns out to be missing, so later requests find it and
    // do not read the file again until it is dropped.
    const auto [place, isNew] = files_.try_emplace({kind, name});
    if (isNew) {
        place->second = std::make_unique<Animations>();
        createAnisFromFile(place->first, *place->second);
    }
    Animations& file = *place->second;
    ++file.uses;
    // A reader means that the picture is still awaited. Without one, the slots are final, and
    // empty slots mean that loading failed.
    if (!file.reader) {
        file.fill(list);
        return !file.slots.empty();
    }

    // Sets the durations now and keeps the list, so that finishFile can fill the same actions
    // later.
    file.reader->addAnimatList(list, idsTaken(kind, *file.reader));
    return false;
}

void AnimationCache::createAnisFromFile(const Key& key, Animations& entry) {
    const auto& [kind, name] = key;
    auto reader = std::make_unique<BSPriteReader>(artPath(kKinds[kind].folderKey, name + ".bsprite"));
    Bytes sheet = reader->takeSheet();
    // Leaves the entry with neither reader nor slots, which getAnims reports as not filled.
    if (sheet.empty())
        return;
    if (!decoder_)
        decoder_ = std::make_unique<SheetDecoder>();
    decoder_->request({kind, name}, std::move(sheet));
    // The reader is stored only after a decoder exists and has the request; finishLoading relies
    // on this when it uses the decoder without a check.
    entry.reader = std::move(reader);
}

void AnimationCache::finishFile(DecodedSheet sheet) {
    const auto place = files_.find({sheet.file.kind, sheet.file.name});
    if (!ensure(place != files_.end() && place->second->reader))
        return;
    Animations& file = *place->second;
    // Taking the reader out ends the loading state on every path below. If a failed picture left
    // it in place, isLoading would stay true and finishLoading would never return.
    const std::unique_ptr<BSPriteReader> reader = std::move(file.reader);
    if (!ensure(sheet.image.has_value()))
        return;

    // Figures drawn over each other in depth order share a draw call only when their pictures share a texture. For a
    // new context the picture is read again from its file.
    file.place = engine::TexturePages::shared().add(*sheet.image, [path = reader->path()] {
        // Works from a copy of the path, because the reader is gone once finishFile returns.
        BSPriteReader again(path);
        const Bytes picture = again.takeSheet();
        return picture.empty() ? std::nullopt : engine::Image::decode(picture, path);
    });
    Ref<engine::Texture> texture = file.place.page;
    const Vec2 origin(file.place.pixels.x, file.place.pixels.y);
    // No page means that the picture was too large to share, so it gets its own texture. The image
    // is moved only here, after the pages have had their chance to take it.
    if (!texture) {
        texture = engine::Texture::create(std::move(*sheet.image));
        if (!ensure(texture))
            return;
        engine::TextureCache::instance().add(textureKey(sheet.file.name), texture);
    }
    // Uses the same ids in the same order as getAnims did, so slot i belongs to action i of each
    // waiting list. A null result is stored too, or the later slots would shift.
    for (const uint16_t id : idsTaken(sheet.file.kind, *reader))
        file.slots.push_back(reader->buildAnimation(id, *texture, origin, kKinds[sheet.file.kind].order));
    for (const AnimateList& list : reader->waitingLists())
        file.fill(list);
}

void AnimationCache::releaseAnims(eAnimsType kind, const std::string& name) {
    const auto file = files_.find({kind, name});
    if (file != files_.end() && ensure(file->second->uses > 0))
        --file->second->uses;
}

void AnimationCache::releaseAnims(std::vector<AnimsUsed>& uses) {
    // The list is emptied before the releases, so a second call with it releases nothing twice.
    for (const AnimsUsed& use : std::exchange(uses, {}))
        releaseAnims(use.kind, use.name);
}

void AnimationCache::releaseUnUsedAnims() {
    // A call during a running countdown starts it again from 10.
    releaseCountdown_ = kCountdownStart;
}

void AnimationCache::update(float) {
    if (releaseCountdown_ > 0)
        countDownRelease();
    if (std::optional<DecodedSheet> sheet = decoder_ ? decoder_->takeResult() : std::nullopt)
        finishFile(std::move(*sheet));
}

void AnimationCache::countDownRelease() {
    if (releaseCountdown_ == kDropAnimationsAt)
        dropUnused();
    else if (releaseCountdown_ == kDropTexturesAt)
        dropPictures();
    --releaseCountdown_;
}

void AnimationCache::dropUnused() {
    std::erase_if(files_, [this](const auto& entry) {
        const Animations& file = *entry.second;
        // A file that is still loading stays even with no uses, because finishFile looks up its
        // entry and reader when the picture arrives.
        if (file.uses > 0 || file.reader)
            return false;
        // With no uses left, the slot should hold the only reference to its animation; a higher
        // count means that something still plays it after its release.
        ensure(std::ranges::none_of(file.slots, [](BSAnimation* slot) { return slot && slot->referenceCount() > 1; }));
        // The entry and its animations go now, but the area in the page is only noted here and is
        // given back by dropPictures.
        if (file.place.page)
            unusedPlaces_.push_back(file.place);
        return true;
    });
}

void AnimationCache::dropPictures() {
    for (const engine::TexturePages::Place& place : std::exchange(unusedPlaces_, {}))
        engine::TexturePages::shared().remove(place);
    engine::TextureCache::instance().purgeUnused();
}

void AnimationCache::close() {
    // The next request makes a new decoder, so the cache can be used again after this.
    decoder_.reset();
    givePicturesBack();
}

void AnimationCache::givePicturesBack() {
    for (const auto& [key, file] : files_)
        engine::TexturePages::shared().remove(file->place);
    files_.clear();
    // Covers areas whose entries are already gone but whose countdown had not reached
    // dropPictures.
    for (const engine::TexturePages::Place& place : std::exchange(unusedPlaces_, {}))
        engine::TexturePages::shared().remove(place);
}

size_t AnimationCache::pictureCount() const {
    // Counts dropped files too, as long as their areas have not been given back.
    return std::ranges::count_if(files_, [](const auto& entry) { return entry.second->place.page != nullptr; }) +
           unusedPlaces_.size();
}

std::string AnimationCache::deleteAnimsFromName(const std::string& name) const {
    return textureKey(name);
}

int AnimationCache::useCount(eAnimsType kind, const std::string& name) const {
    const auto file = files_.find({kind, name});
    return file == files_.end() ? -1 : file->second->uses;
}

bool AnimationCache::isLoading() const {
    return std::ranges::any_of(files_, [](const auto& entry) { return entry.second->reader != nullptr; });
}

void AnimationCache::finishLoading() {
    // Has no time limit. The sheets are finished on the calling thread, and it yields while no
    // result is ready.
    while (isLoading()) {
        if (std::optional<DecodedSheet> sheet = decoder_->takeResult())
            finishFile(std::move(*sheet));
        else
            c_thread::yield();
    }
}
