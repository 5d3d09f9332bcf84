#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// The game's own sample tables (tools/gen_tables/sample), read as the fake server prices from
// them: the rows the pages show their prices from are the rows the server charges by, so that what
// a page shows and what the ledger takes have one source.
struct SampleTables {
    // One extra-moves or extra-time offer (VG_PuzzleBuyLastStep.csv): entry n of a kind is the
    // offer made after n purchases in the same stage.
    struct StepOffer {
        std::int32_t currency = 0;  // 1 diamonds, else gold
        std::int32_t price = 0;
        std::int32_t amount = 0;
    };
    // One of a stage item's packs bought inside a stage: so many items at a price.
    struct ShopPack {
        std::uint32_t count = 0;
        std::int32_t price = 0;
    };
    // A stage item's shop row (VG_PuzzleShopProp.csv).
    struct ShopProp {
        std::int32_t propId = 0;
        std::int32_t currency = 0;  // 0 gold, 1 diamonds; another value cannot be paid
        std::int32_t price = 0;
        // The gold price when the item was chosen at the last start.
        std::int32_t repeatPrice = 0;
        // The packs in the row's order (a count of 0 offers none).
        std::vector<ShopPack> packs;
        // The pack of that many items; null when the row offers none.
        const ShopPack* PackOf(std::uint32_t count) const;
    };

    // The numbered constants (VG_Kernel.csv): key to value.
    std::map<std::int32_t, std::int32_t> kernel;
    // The extra-step offers by kind (kind 2 is kept as kind 0, as the game keeps it).
    std::map<std::int32_t, std::vector<StepOffer>> stepOffers;
    std::vector<ShopProp> shopProps;
    // The timed round's item prices by item id (VG_Shop.csv): the normal and the discounted one.
    struct RoundProp {
        std::int32_t price = 0;
        std::int32_t discounted = 0;
    };
    std::map<std::int32_t, RoundProp> roundProps;

    // The kernel constants that price the pets' requests.
    static constexpr std::int32_t kCoinEggPrice = 28;
    static constexpr std::int32_t kDiamondEggPrice = 27;
    static constexpr std::int32_t kTenPetsPrice = 32;
    static constexpr std::int32_t kSkillLearnPrice = 31;
    // The extra-step offer kinds: after the moves ran out, after the time ran out.
    static constexpr std::int32_t kMovesOffer = 0;
    static constexpr std::int32_t kTimeOffer = 3;

    // Reads the tables of a folder; false, with the file and the line, when one does not read.
    bool Load(const std::string& folder, std::string* error);
    // The kernel constant of a key; -1 when the table lacks it.
    std::int32_t Kernel(std::int32_t key) const;
    const ShopProp* Prop(std::int32_t propId) const;
    // A timed round's item; null when the table has no such item.
    const RoundProp* RoundItem(std::int32_t propId) const;
    // The offer after `bought` purchases of a kind; null when none is left.
    const StepOffer* Offer(std::int32_t kind, std::uint32_t bought) const;

    // The build's sample tables, read once (empty, told on standard error, when they do not read).
    static const SampleTables& Game();
};
