// Hands out the interface's sprites by name (see SpriteLibrary.h).
#include "content/assets/SpriteLibrary.h"

#include "content/assets/Sprites.h"

namespace content {

namespace {

using SpriteMaker = platform::SpriteHandle (*)();

// The table holds functions, not sprites, so building it on the first call draws nothing. A sprite
// can be asked for by name only if it has an entry here.
const std::map<std::string, SpriteMaker>& makers() {
    static const std::map<std::string, SpriteMaker> table{
        {"sunny", makeSunnyIcon},
        {"cloudy", makeCloudyIcon},
        {"rainy", makeRainyIcon},
        {"button", makeButton},
        {"button_pressed", makePressedButton},
        {"round_button", makeRoundButton},
        {"power_bar_frame", makePowerBarFrame},
        {"power_bar_fill", makePowerBarFill},
        {"panel", makePanel},
        {"window", makeWindow},
        {"arrow", makeAimArrow},
        {"flag", makeFlag},
        {"frame", makeFrame},
        {"frame_wide", makeWideFrame},
        {"ball", makeBallIcon},
        {"speaker_on", makeSpeakerOnIcon},
        {"speaker_off", makeSpeakerOffIcon},
        {"star", makeStar},
    };
    return table;
}

}  // namespace

SpriteLibrary& SpriteLibrary::shared() {
    static SpriteLibrary library;
    return library;
}

platform::SpriteHandle SpriteLibrary::get(const std::string& name) {
    if (auto found = drawn_.find(name); found != drawn_.end()) return found->second;
    const auto maker = makers().find(name);
    if (maker == makers().end()) return nullptr;
    // The makers hand out sprites they have just made. Drawing is deterministic, so the pixels
    // go until a renderer uploads them (a scene makes more sprites than it shows at first), and
    // the renderer gives them back once they are on the graphics card.
    auto sprite = std::const_pointer_cast<platform::Sprite>(maker->second());
    sprite->drawPixels = [make = maker->second] { return make()->pixels; };
    decltype(sprite->pixels)().swap(sprite->pixels);
    return drawn_[name] = sprite;
}

std::vector<std::string> SpriteLibrary::names() {
    std::vector<std::string> result;
    // The map iterates in key order, so "arrow" comes first although "sunny" heads the table.
    for (const auto& entry : makers())
        result.push_back(entry.first);
    return result;
}

}  // namespace content
