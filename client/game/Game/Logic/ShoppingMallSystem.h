#pragma once

namespace VeyGame {

// The store's configuration as the server sends it; made and deleted with the player.
class ShoppingMallSystem {
public:
    ShoppingMallSystem() = default;
    virtual ~ShoppingMallSystem() = default;
    ShoppingMallSystem(const ShoppingMallSystem&) = delete;
    ShoppingMallSystem& operator=(const ShoppingMallSystem&) = delete;
};

}  // namespace VeyGame
