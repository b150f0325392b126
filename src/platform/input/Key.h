// Keys the game and the script know by name.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

enum class Key {
    Escape,
    Space,
    LeftShift,
    Return,
    F11,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Alpha0,
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    Alpha6,
    Alpha7,
    Alpha8,
    Alpha9,
    Count
};

// "Escape", "Space", "LeftShift", "Return", "F11", "A".."Z", "0".."9".
std::optional<Key> keyFromName(std::string_view name);
std::string keyName(Key key);

}  // namespace platform
