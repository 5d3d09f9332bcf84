#pragma once

namespace PkgCS {
struct CSPetBatchSummonRes;
struct CSPetChangeNtf;
struct CSPetColConfigNtf;
struct CSPetColumnNtf;
struct CSPetConfigListNtf;
struct CSPetLevelConfigListNtf;
struct CSPetListNtf;
}  // namespace PkgCS

namespace VeyGame {

// What the request hub hands the pet model: request results and pet notifications. A failure's
// code is the reply's nonzero result or the transport's error (10001: the request timed out).
class PetProtocolCallBack {
public:
    virtual void OnSummonPetSuccess(int petId) = 0;
    virtual void OnSummonPetFailure(int code, unsigned reqId) = 0;
    // The reply is valid during the call.
    virtual void OnSummonBatchPetSuccess(PkgCS::CSPetBatchSummonRes* reply) = 0;
    virtual void OnSummonBatchPetFailure(int code, unsigned reqId) = 0;
    virtual void OnPetTypeListNtf(PkgCS::CSPetConfigListNtf* ntf) = 0;
    virtual void OnPetListNtf(PkgCS::CSPetListNtf* ntf) = 0;
    virtual void OnPetTypeLevelConfigNtf(PkgCS::CSPetLevelConfigListNtf* ntf) = 0;
    virtual void OnPetChangeNotify(PkgCS::CSPetChangeNtf* ntf) = 0;
    virtual void OnPetColumnNtf(PkgCS::CSPetColumnNtf* ntf) = 0;
    virtual void OnPetColumnConfNtf(PkgCS::CSPetColConfigNtf* ntf) = 0;
    virtual void OnAttackQueueSetSuccess() = 0;
    virtual void OnAttackQueueSetFailure(int code, unsigned reqId) = 0;
    virtual void OnPetSynthesisSucess(unsigned reqId) = 0;
    virtual void OnPetSynthesisFailure(int code, unsigned reqId) = 0;
    // No request of the client leads to the six below; they stay for the server's replies.
    virtual void OnPetRenameSuccess(int value) = 0;
    virtual void OnPetRenameFailure(int code, unsigned reqId) = 0;
    virtual void OnAQSlotUnlockSuccess(int value) = 0;
    virtual void OnAQSlotUnlockFailure(int code, unsigned reqId) = 0;
    virtual void OnBackPackLevelUpSuccess() = 0;
    virtual void OnBackPackLevelUpFailure(int code, unsigned reqId) = 0;
    virtual ~PetProtocolCallBack() = default;
};

}  // namespace VeyGame
