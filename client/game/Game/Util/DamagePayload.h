#pragma once

#include <cstdint>

namespace VeyGame {

// The payload of the damage events BossDamage (465) and PetAttackHit (473). The level boss fight
// sends a damage with its sequence number; the timed round's attack layers send a plain amount
// (465) or hand their pending damage to an actor (473), which keeps what it can absorb and writes
// the rest back. The events travel through the AI manager, so one event may reach handlers of
// both kinds: every handler reads the payload only when it carries its own kind.
struct DamagePayload {
    enum Kind : std::int32_t {
        kAmount = 1,     // amount
        kSequenced = 2,  // amount and sequence
        kPending = 3,    // pending (the receiver writes back what it leaves)
    };

    Kind kind;
    std::int32_t amount;
    std::int32_t sequence;
    std::int32_t* pending;  // not owned; the poster's variable

    static DamagePayload Amount(std::int32_t value) { return {kAmount, value, 0, nullptr}; }
    static DamagePayload Sequenced(std::int32_t value, std::int32_t seq) { return {kSequenced, value, seq, nullptr}; }
    static DamagePayload Pending(std::int32_t* value) { return {kPending, 0, 0, value}; }

    // The payload when data is a damage payload of that kind, else null. A pending payload
    // without its variable counts as none.
    static const DamagePayload* Of(const void* data, Kind wanted) {
        const DamagePayload* payload = static_cast<const DamagePayload*>(data);
        if (!payload || payload->kind != wanted) {
            return nullptr;
        }
        if (wanted == kPending && !payload->pending) {
            return nullptr;
        }
        return payload;
    }
};

}  // namespace VeyGame
