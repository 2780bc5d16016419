// Loads animation files, their pictures in the background, and shares their animations by kind and name.
#pragma once

#include "render/TexturePages.h"
#include "world/animation/AnimationTypes.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class BSAnimation;
class SheetDecoder;
struct DecodedSheet;

/// To play an animation, make empty actions with createDefList() and pass them to a get function. They have their
/// durations when it returns, so they can run at once; their pictures may follow some frames later. Every get counts
/// one use, also of a file that is missing or still loading, and wants one release of the same kind and name.
class AnimationCache {
public:
    static AnimationCache* getInstance();

    AnimationCache();
    ~AnimationCache();

    /// Appends `count` empty actions. The list holds them whatever the flag says.
    void createDefList(int count, AnimateList& list, bool noRetain = false);
    void releaseDefList(AnimateList& list);

    /// Pairs the actions with the file's animations. True when they are filled at once.
    bool getAnims(eAnimsType kind, const std::string& name, const AnimateList& list);

    /// createDefList() and getAnims() in one step.
    AnimateList takeAnims(const AnimsUsed& use, int count = 1);

    // getAnims() for each kind.
    bool addPlayerAni(const std::string& name, const AnimateList& list) { return getAnims(kAnimsPlayer, name, list); }
    bool addWeaponAni(const std::string& name, const AnimateList& list) { return getAnims(kAnimsWeapon, name, list); }
    bool addWingAni(const std::string& name, const AnimateList& list) { return getAnims(kAnimsWing, name, list); }
    bool addNPCAni(const std::string& name, const AnimateList& list) { return getAnims(kAnimsNpc, name, list); }
    bool addMonsterAni(const std::string& name, const AnimateList& list) { return getAnims(kAnimsMonster, name, list); }
    bool addSinEffect(const std::string& name, const AnimateList& list) {
        return getAnims(kAnimsSinEffect, name, list);
    }
    bool addOctEffect(const std::string& name, const AnimateList& list) {
        return getAnims(kAnimsOctEffect, name, list);
    }
    bool addSpecialEffect(const std::string& name, const AnimateList& list) {
        return getAnims(kAnimsSpecialEffect, name, list);
    }

    // The same again. The first argument is the caller's own id for the file, and is not used.
    bool getPlayerAnis(int, const std::string& name, const AnimateList& list) { return addPlayerAni(name, list); }
    bool getWeaponAnis(int, const std::string& name, const AnimateList& list) { return addWeaponAni(name, list); }
    bool getWingAnis(int, const std::string& name, const AnimateList& list) { return addWingAni(name, list); }
    bool getNPCAni(int, const std::string& name, const AnimateList& list) { return addNPCAni(name, list); }
    bool getMonsterAni(int, const std::string& name, const AnimateList& list) { return addMonsterAni(name, list); }
    bool getSinEffect(int, const std::string& name, const AnimateList& list) { return addSinEffect(name, list); }
    bool getOctEffect(int, const std::string& name, const AnimateList& list) { return addOctEffect(name, list); }
    bool getSpecialEffect(int, const std::string& name, const AnimateList& list) {
        return addSpecialEffect(name, list);
    }

    void releaseAnims(eAnimsType kind, const std::string& name);

    /// Releases every use and empties the list.
    void releaseAnims(std::vector<AnimsUsed>& uses);

    void releasePlayerAnis(const std::string& name) { releaseAnims(kAnimsPlayer, name); }
    void releaseWeaponAnis(const std::string& name) { releaseAnims(kAnimsWeapon, name); }
    void releaseWingAnis(const std::string& name) { releaseAnims(kAnimsWing, name); }
    void releaseNPCAnis(const std::string& name) { releaseAnims(kAnimsNpc, name); }
    void releaseMonsterAnis(const std::string& name) { releaseAnims(kAnimsMonster, name); }
    void releaseSinEffect(const std::string& name) { releaseAnims(kAnimsSinEffect, name); }
    void releaseOctEffect(const std::string& name) { releaseAnims(kAnimsOctEffect, name); }
    void releaseSpecislEffect(const std::string& name) { releaseAnims(kAnimsSpecialEffect, name); }

    /// Drops the files that nobody uses five frames from now, and their textures five frames after that.
    void releaseUnUsedAnims();

    /// Finishes at most one file, so that a crowd of new figures does not stall a frame.
    void update(float seconds);

    /// Stops the decoding thread and forgets every file.
    void close();

    /// Removes nothing: a file leaves only through releaseUnUsedAnims(). Returns the key of the file's texture.
    std::string deleteAnimsFromName(const std::string& name) const;

    /// How often the file is in use; -1 when the cache does not know it.
    int useCount(eAnimsType kind, const std::string& name) const;

    /// How many files have their pictures in the shared pages.
    size_t pictureCount() const;

    /// Whether any file still waits for its picture.
    bool isLoading() const;

    /// Waits until no file does, for a rig whose frames must not depend on the pace of the decoding thread.
    void finishLoading();

private:
    struct Animations;
    using Key = std::pair<eAnimsType, std::string>;

    void createAnisFromFile(const Key& key, Animations& entry);
    void finishFile(DecodedSheet sheet);
    void countDownRelease();
    void dropUnused();
    void dropPictures();
    void givePicturesBack();

    std::map<Key, std::unique_ptr<Animations>> files_;
    int releaseCountdown_ = 0;
    std::unique_ptr<SheetDecoder> decoder_;
    /// The areas of dropped files, given back with the textures of the others.
    std::vector<engine::TexturePages::Place> unusedPlaces_;
};
