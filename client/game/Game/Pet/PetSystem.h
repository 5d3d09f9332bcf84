#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "PetAttackQueue.h"
#include "PetAttr.h"
#include "PetInfo.h"
#include "PetProtocolCallBack.h"

class ZoGUIControl;

namespace VeyGame {

// Pet tutorial stages, from the pet flag bits.
enum NEWBIESTAGE : std::int32_t { kNewbieStageNone = 0, kNewbieStage1 = 1, kNewbieStage2 = 2, kNewbieStage3 = 3 };

// 0 one gold egg, 1 one diamond egg, 2 ten diamond eggs, 3 a free gold egg, 4 a free diamond egg.
using SummonPetType = std::int32_t;

// The signed-in player's pets: the species table, the owned pets, the level table, the attack
// queue, the pet flags and the species ever owned. The player model owns it; the request hub
// hands it the pet notifications and results. Every change reaches the pages as a game event.
class PetSystem : public PetProtocolCallBack {
public:
    PetSystem() = default;
    PetSystem(const PetSystem&) = delete;
    PetSystem& operator=(const PetSystem&) = delete;

    // ---- Look-ups (null or 0 for what is unknown) ----
    PetInfo* FindPetInfo(std::int32_t petId);
    PetSpecies* FindPetSpecies(PetTypeID type);
    // The species of the pet in slot 0 of the attack queue (the pet in front); 0 when the slot holds
    // no pet or one the list does not know.
    PetTypeID GetFrontPetType() const;
    // The i-th owned pet by ascending pet id.
    PetInfo* GetPetInfoByIndex(std::int32_t i);
    // The i-th species by ascending type id.
    PetSpecies* GetPetSpeciesByIndex(std::int32_t i);
    std::int32_t GetPetCount() const { return static_cast<std::int32_t>(mPets.size()); }
    std::int32_t GetPetSpeciesCount() const { return static_cast<std::int32_t>(mSpecies.size()); }
    // False when no pet has that id.
    bool RemoveBackpackPet(std::int32_t petId);
    // -1 when the pet or its species is unknown.
    std::int32_t GetPetAvatarIndex(std::int32_t petId) const;
    std::int32_t GetPetLevel(std::int32_t petId) const;
    // Experience needed to rise from level; 0 without a row.
    std::int32_t GetLevelUpExp(std::int32_t level) const;
    // Base attack + (level - 1) x growth.
    std::int32_t GetPetAttackPower(PetTypeID type, std::int32_t level) const;
    std::int32_t GetPetAttackPower(std::int32_t petId) const;
    std::int32_t GetPetAttackGrow(PetTypeID type) const;
    // The species' bonus plus the level row's (per mille); a missing row adds 0.
    std::int32_t GetSpeciesLevelMoneyAdd(PetTypeID type, std::int32_t level) const;
    std::int32_t GetSpeciesLevelScoreAdd(PetTypeID type, std::int32_t level) const;
    std::int32_t GetPetMoneyAdd(std::int32_t petId) const;
    std::int32_t GetPetScoreAdd(std::int32_t petId) const;
    // Experience the pet gives when consumed: the species' share plus its level row's.
    std::int32_t GetPetProvidExp(std::int32_t petId) const;
    std::int32_t GetPetStarLevel(PetTypeID type) const;
    NEWBIESTAGE GetNewbieStage() const;
    bool IsSentNewbiePet() const { return (mAttr.flags & 0x8u) != 0; }
    bool HaveGiftPetByDiamond() const { return (mAttr.flags & 0x4u) != 0; }
    // Whether the player ever owned the species; false outside 0 to 319.
    bool IsEverHavePet(PetTypeID type) const;
    // Stages 2 and 3 ask the lobby page, when it exists, to run its start-up prompts again.
    void CompletePetNewbieStage(NEWBIESTAGE stage);

    PetAttackQueue& GetAttackQueue() { return mQueue; }
    const PetAttackQueue& GetAttackQueue() const { return mQueue; }
    // The player model's copy of the pet attribute record.
    void SetPetAttr(const PkgCS::petattr& record) { mAttr = PetAttr::From(record); }
    const PetAttr& GetPetAttr() const { return mAttr; }

    // ---- Requests (the pet pages check prices and currencies first) ----
    // The price in gold (type 0) or diamonds (1, 2) from the kernel constants; 0 otherwise.
    std::int32_t GetSummonPrice(SummonPetType type) const;
    // Request ids of the hub.
    std::uint32_t SummonPet(SummonPetType type);
    std::uint32_t SummonBatchPet(SummonPetType type);
    // 0 and nothing sent when the slot is locked or unknown.
    std::uint32_t EquiptPet(std::int32_t slotId, std::int32_t petId);
    // 0 and nothing sent for more than 20 materials.
    std::uint32_t PetSynthesis(std::int32_t hostPetId, std::vector<std::int32_t>& materials);
    // A newly hatched pet is shown: GameEvent_NewPetShown with the species' voice index.
    virtual void OnNewPetBeBorn(PetTypeID type);

    // ---- Hub callbacks ----
    void OnSummonPetSuccess(int petId) override;
    void OnSummonPetFailure(int code, unsigned reqId) override;
    void OnSummonBatchPetSuccess(PkgCS::CSPetBatchSummonRes* reply) override;
    void OnSummonBatchPetFailure(int code, unsigned reqId) override;
    void OnPetTypeListNtf(PkgCS::CSPetConfigListNtf* ntf) override;
    void OnPetListNtf(PkgCS::CSPetListNtf* ntf) override;
    void OnPetTypeLevelConfigNtf(PkgCS::CSPetLevelConfigListNtf* ntf) override;
    void OnPetChangeNotify(PkgCS::CSPetChangeNtf* ntf) override;
    void OnPetColumnNtf(PkgCS::CSPetColumnNtf* ntf) override;
    void OnPetColumnConfNtf(PkgCS::CSPetColConfigNtf* ntf) override;
    void OnAttackQueueSetSuccess() override;
    void OnAttackQueueSetFailure(int code, unsigned reqId) override;
    void OnPetSynthesisSucess(unsigned reqId) override;
    void OnPetSynthesisFailure(int code, unsigned reqId) override;
    void OnPetRenameSuccess(int value) override;
    void OnPetRenameFailure(int code, unsigned reqId) override;
    void OnAQSlotUnlockSuccess(int value) override;
    void OnAQSlotUnlockFailure(int code, unsigned reqId) override;
    void OnBackPackLevelUpSuccess() override;
    void OnBackPackLevelUpFailure(int code, unsigned reqId) override;

    // Stores a page of species; the table is complete (event 402) once the pages reach the total.
    void AddPetTypePage(const PkgCS::CSPetConfigListNtf& ntf);
    // Stores a page of the owned-pet list; the pets are replaced (event 403) once it is complete.
    void AddTmpPetListPage(const PkgCS::CSPetListNtf& ntf);
    void AddTmpPetInfo(std::int32_t petId, PetTypeID type, std::int32_t level, std::int32_t exp, std::string& name);
    void AddPetInfo(std::int32_t petId, PetTypeID type, std::int32_t level, std::int32_t exp, std::string& name);
    // Stores a page of the level table; complete (event 406) once the pages reach the total.
    void AddPetLevelConfPage(const PkgCS::CSPetLevelConfigListNtf& ntf);

    // ---- Pictures (menu sprite files; nothing for a null control, an unknown species or frame) ----
    // Puts the species' avatar index over the two characters at position 4 of frameTemplate (the
    // caller's string changes) and sets that frame of "PET01" as the control's picture.
    void SetPicWithPetPicThroughTemplate(ZoGUIControl* control, PetTypeID type, std::string& frameTemplate);
    void SetPicWithPetAvatar(ZoGUIControl* control, PetTypeID type);
    void SetPicWithPetAvatarShadow(ZoGUIControl* control, PetTypeID type);
    // The head frame of "pet07".
    void SetPicWithPetHeadAvatar(ZoGUIControl* control, PetTypeID type);
    // Animation frames: the frame shown in frameSlot of the control's fire animation.
    void SetAnimationWithPetAvatar(ZoGUIControl* control, std::int32_t frameSlot, PetTypeID type, float scale);
    void SetAnimationWithPetHeadAvatar(ZoGUIControl* control, std::int32_t frameSlot, PetTypeID type);
    // The star-level frame "xing" + n of "PET".
    void SetAnimationWithPetStartLevel(ZoGUIControl* control, std::int32_t frameSlot, std::int32_t n);
    // The first species, by ascending type, with that avatar index; nothing when its type is 0.
    void SetAnimationByAvatarIndex(ZoGUIControl* control, std::int32_t frameSlot, std::int32_t avatarIndex,
                                   float scale);
    void SetBossHeadByAvatarIndex(ZoGUIControl* control, std::int32_t avatarIndex);
    // Replaces the control's fire animations by the named actor of actorFile (folder
    // "UI/Action/Menu/"), playing, in place of its picture; false for a null control or a file that
    // cannot be loaded. The control owns the new actor.
    static bool ChangeAnimToPictureCtrl(ZoGUIControl* control, const std::string& actorFile,
                                        const std::string& actorName);

    // The serial of the summon in flight (0: none); see RequestSerial.
    std::uint32_t mSummonSerial = 0;
    std::uint32_t mRenameMark = 0;
    std::uint32_t mSlotUnlockMark = 0;
    std::uint32_t mPackLevelUpMark = 0;
    // The owned-pet list's header, stored as it comes.
    std::uint32_t mHeaderB = 0;
    std::uint32_t mPackCapacity = 0;
    std::uint32_t mHeaderC = 0;
    std::uint32_t mHeaderE = 0;
    std::uint32_t mHeaderD = 0;
    // The request id of the synthesis in flight (0: none) and the pets it consumes.
    std::uint32_t mSynthesisRequest = 0;
    std::vector<std::int32_t> mSynthesisMaterials;

private:
    std::uint32_t TakeSummonSerial();
    // 0 when no species has that avatar index.
    PetTypeID FindTypeByAvatarIndex(std::int32_t avatarIndex) const;

    std::map<PetTypeID, PetSpecies> mSpecies;
    std::map<std::int32_t, PetInfo> mPets;
    std::map<std::int32_t, PetInfo> mIncomingPets;
    std::map<std::int32_t, PetLevelConfigInfo> mLevels;
    PetAttackQueue mQueue;
    std::int32_t mSpeciesReceived = 0;
    std::int32_t mPetsReceived = 0;
    std::int32_t mLevelsReceived = 0;
    PetAttr mAttr;
};

}  // namespace VeyGame
