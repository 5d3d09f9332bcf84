// Timed-mode props, random props and stage random props.
#include "ConfigCenter.h"
#include "VeyGameTableRead.h"

namespace VeyGame {

void VeyGameConfig::LoadPropConfig() {
    props.clear();
    ReadTable<PropUnit>("ItemConfig", [this](const PropUnit& unit) {
        // Only the value 1 sets the flag; 0, 2 or a negative number all read as false.
        props.push_back(PropData{unit.propId, unit.nameText, unit.shortInfoText, unit.maxNum, unit.flag == 1});
    });
}

void VeyGameConfig::LoadShopConfig() { LoadRows("ShopConfig", shopItems); }

void VeyGameConfig::LoadRandomItemConfig() { LoadRows("RandomItemConfig", randomProps); }

void VeyGameConfig::LoadRandomItemTypeConfig() { LoadRows("RandomItemTypeConfig", randomPropTypes); }

// Fills four single values from two one-record tables. Each table is independent: if one has no
// record, its two members keep what they held, which is zero after construction or the earlier
// values on a reload.
void VeyGameConfig::LoadRandomItemPropertyConfig() {
    RandomItemPropertyUnit property{randomPropNameText, randomPropUnlockLevel};
    if (ReadSingle("RandomItemPropertyConfig", property)) {
        randomPropNameText = property.nameText;
        randomPropUnlockLevel = property.unlockLevel;
    }
    RandomItemPriceUnit price{randomPropCutPrice, randomPropPrice};
    if (ReadSingle("RandomItemPriceConfig", price)) {
        randomPropCutPrice = price.cutPrice;
        randomPropPrice = price.price;
    }
}

void VeyGameConfig::LoadStageRandomItemConfig() { LoadRows("StageRandomItemData", stageRandomProps); }

// The pointer refers into props, so it must not be kept across a reload. The same holds for the
// other Find methods here and their tables.
const VeyGameConfig::PropData* VeyGameConfig::FindProp(int propId) const {
    return FindFirst(props, [propId](const PropData& prop) { return prop.propId == propId; });
}

const VeyGameConfig::ShopItemData* VeyGameConfig::FindShopItem(int propId) const {
    return FindFirst(shopItems, [propId](const ShopItemData& item) { return item.propId == propId; });
}

// Rows hold text ids, and the translation is looked up on each call, so the result follows
// whatever translations are loaded at that moment.
std::string VeyGameConfig::GetPropName(int propId) const {
    const PropData* prop = FindProp(propId);
    return prop != nullptr ? VeyGameText(prop->nameText) : std::string();
}

std::string VeyGameConfig::GetPropShortInfo(int propId) const {
    const PropData* prop = FindProp(propId);
    return prop != nullptr ? VeyGameText(prop->shortInfoText) : std::string();
}

int VeyGameConfig::GetPropMaxNum(int propId) const {
    const PropData* prop = FindProp(propId);
    return prop != nullptr ? prop->maxNum : 0;
}

int VeyGameConfig::GetPropPrice(int propId, int column) const {
    const ShopItemData* item = FindShopItem(propId);
    // The column is checked against the nine prices before indexing. A caller can't tell the 0 for
    // a bad argument from a price that really is 0.
    if (item == nullptr || column < 0 || column > 8) {
        return 0;
    }
    return item->prices[column];
}

int VeyGameConfig::GetPropUnlockValue(int propId, int column) const {
    const ShopItemData* item = FindShopItem(propId);
    if (item == nullptr || column < 0 || column > 1) {
        return 0;
    }
    return item->unlockValues[column];
}

// Matches the level exactly: a prop unlocked at 5 is found for 5 but not for 6. The answer is -1
// when no prop unlocks at that very level.
int VeyGameConfig::GetUnlockPropIDOfLevel(int level) const {
    const ShopItemData* item =
        FindFirst(shopItems, [level](const ShopItemData& row) { return row.unlockValues[0] == level; });
    return item != nullptr ? item->propId : -1;
}

// The shop table only decides whether the prop has a slot at all; the slot itself is computed from
// the type, so row order doesn't matter. The mode value picks the layout: negative gives none,
// positive the PvP one, and 0 the normal one.
int VeyGameConfig::GetPropIndex(int propType) const {
    // An unset callback counts as nobody logged in.
    const int pvp = ConfigCenter::sPlayerPvp != nullptr ? ConfigCenter::sPlayerPvp() : -1;
    for (const ShopItemData& item : shopItems) {
        if (item.propId != propType) {
            continue;
        }
        if (pvp < 0) {
            return -1;
        }
        if (pvp > 0) {
            // PvP shows its own two props first.
            if (propType == 6) {
                return 0;
            }
            if (propType == 7) {
                return 1;
            }
            // Slots 0 and 1 are taken by types 6 and 7, so types 1 to 5 move to slots 2 to 6.
            return propType + 1;
        }
        // Outside PvP types 1 to 5 use slots 0 to 4. Another type, such as 6, falls through and
        // ends at -1 even though the shop lists it.
        if (propType >= 1 && propType <= 5) {
            return propType - 1;
        }
    }
    return -1;
}

const VeyGameConfig::RandomPropData* VeyGameConfig::FindRandomProp(int propId) const {
    return FindFirst(randomProps, [propId](const RandomPropData& prop) { return prop.propId == propId; });
}

// Goes from position to id, and GetRandomPropIndex goes back. They fail differently: a bad
// position gives 0 here, an unknown id gives -1 there.
int VeyGameConfig::GetRandomPropID(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= randomProps.size()) {
        return 0;
    }
    return randomProps[static_cast<std::size_t>(index)].propId;
}

int VeyGameConfig::GetRandomPropIndex(int propId) const {
    for (std::size_t i = 0; i < randomProps.size(); ++i) {
        if (randomProps[i].propId == propId) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

std::string VeyGameConfig::GetRandomPropInfo(int propId) const {
    const RandomPropData* prop = FindRandomProp(propId);
    return prop != nullptr ? VeyGameText(prop->infoText) : std::string();
}

std::string VeyGameConfig::GetRandomPropTypeName(int propId) const {
    const RandomPropData* prop = FindRandomProp(propId);
    // The name takes two lookups, prop to type id and type id to text. An unknown prop continues
    // with type 0, so it gets an empty text unless the type table has a row 0.
    const std::int32_t typeId = prop != nullptr ? prop->typeId : 0;
    for (const RandomPropTypeData& type : randomPropTypes) {
        if (type.typeId == typeId) {
            return VeyGameText(type.typeNameText);
        }
    }
    return std::string();
}

std::string VeyGameConfig::GetRandomPropName() const { return VeyGameText(randomPropNameText); }

const VeyGameConfig::StageRandomPropData* VeyGameConfig::FindStageRandomProp(int id) const {
    return FindFirst(stageRandomProps, [id](const StageRandomPropData& prop) { return prop.id == id; });
}

// Unknown ids give -1 here, so a stored value of 0 stays distinguishable.
int VeyGameConfig::GetStageRandomItemValue(int id) const {
    const StageRandomPropData* prop = FindStageRandomProp(id);
    return prop != nullptr ? prop->value : -1;
}

int VeyGameConfig::GetStageRandomItemCost(int id) const {
    const StageRandomPropData* prop = FindStageRandomProp(id);
    if (prop != nullptr) {
        return prop->cost;
    }
    // Id 0 without a row of its own asks for the first cost, which is read from the first row
    // whatever that row's id is. If that row holds firstCost 5 and cost 8, id 0 gives 5 and the
    // row's own id gives 8. A row with id 0 would win, since it is looked up before this. With an
    // empty table the result is -1.
    if (id == 0 && !stageRandomProps.empty()) {
        return stageRandomProps.front().firstCost;
    }
    return -1;
}

std::string VeyGameConfig::GetStageRandomPropTypeName(int id) const {
    const StageRandomPropData* prop = FindStageRandomProp(id);
    return prop != nullptr ? VeyGameText(prop->typeNameText) : std::string();
}

std::string VeyGameConfig::GetStageRandomPropDes(int id) const {
    const StageRandomPropData* prop = FindStageRandomProp(id);
    return prop != nullptr ? VeyGameText(prop->desText) : std::string();
}

}  // namespace VeyGame
