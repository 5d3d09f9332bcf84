#pragma once

// The empty root of the engine's value types and classes; it adds no bytes to them.
class ZoBase {
public:
    constexpr ZoBase() {}
};
