#pragma once

// A scene's sound component in the whole game, headless (its audio on OpenAL's null driver), on an
// entity of its own: the effects it is asked to play are listed in order, and its music can be
// compared with the channel a music id takes.

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Entity/Entity.h"
#include "Entity/EntityManager.h"
#include "Event/Event.h"
#include "PageHarness.h"
#include "SoundConfig.h"
#include "ZoAudioManager.h"
#include "ZoBGMManagerNew.h"

namespace PageTest {

// A scene sound that lists the effects it is asked to play, in order.
template <class Audio>
class Heard : public Audio {
public:
    explicit Heard(std::vector<int>* played) : mPlayed(played) {}
    int SFXControl(int id) override {
        mPlayed->push_back(id);
        return 0;
    }

private:
    std::vector<int>* mPlayed;
};

class SceneSound : public PageHarness {
protected:
    template <class Audio>
    Heard<Audio>* Enter(std::uint32_t id) {
        auto* entity = new Talum::Entity(id, "Scene" + std::to_string(id), nullptr);
        auto* sound = new Heard<Audio>(&mPlayed);
        entity->AddComponent(sound);
        EXPECT_TRUE(Talum::EntityManager::self->AddEntity(entity));
        mEntity = entity;
        return sound;
    }
    void PostTo(std::int32_t id, void* data = nullptr, std::uint32_t kind = Talum::kEventTypeEntity) {
        Talum::Event event(kind, id, data);
        mEntity->OnEvent(&event);
    }
    void PostWord(std::int32_t id, std::int32_t word, std::uint32_t kind = Talum::kEventTypeEntity) {
        PostTo(id, reinterpret_cast<void*>(std::intptr_t(word)), kind);
    }
    // The channel music id would take: the one the component plays when it is that music.
    static int MusicChannel(int id) {
        return ZoAudioManager::sInstance->mBGMManager->AddBGM(VeyGame::SoundConfig::GetBgmSound(id), 1);
    }
    std::vector<int> Take() {
        std::vector<int> played;
        played.swap(mPlayed);
        return played;
    }

    Talum::Entity* mEntity = nullptr;
    std::vector<int> mPlayed;
};

}  // namespace PageTest
